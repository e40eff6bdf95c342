#pragma once
// Fills a label from the localized text table. Works with any label that has SetText(std::string)
// (engine::Label and the game's own), so the text service needs no widget library.
//
//   TextUtils::SetText(lblTitle, "MainMenuTitle");          // in the main language
//   TextUtils::SetText(lblTitle, "it", "MainMenuTitle");    // in a given one

#include "game/text/TextManager.h"

#include <string>
#include <string_view>

class TextUtils {
public:
    // An absent label is ignored.
    template <class Label> static void SetText(Label* label, std::string_view textId) {
        if (label != nullptr) {
            label->SetText(TextManager::GetLocalizedTextMain(textId));
        }
    }

    template <class Label>
    static void SetText(Label* label, std::string_view languageCode, std::string_view textId) {
        if (label != nullptr) {
            label->SetText(TextManager::GetLocalizedTextMain(languageCode, textId));
        }
    }
};
