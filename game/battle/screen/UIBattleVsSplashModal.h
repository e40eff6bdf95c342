#pragma once
// The battle splash: both line-ups face each other over a "VS" until the player taps anywhere
// (the whole splash is its start button, bound by the match controller).

#include "game/shell/panels/BaseModal.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class UIBattleVsSplashModal : public BaseModal {
public:
    engine::Button* btnStartGame = nullptr;
    std::vector<engine::Image*> LstPlayerHeroes;
    std::vector<engine::Image*> LstEnemyHeroes;
    engine::Label* lblPlayerName = nullptr;
    engine::Label* lblEnemyName = nullptr;
    engine::Label* lblTapToStart = nullptr;

    static UIBattleVsSplashModal* Create(engine::Object* parent);

    // Picture i of each list in slot i of its row; slots without a picture stay hidden.
    void Show(const std::vector<std::string>& playerPictures, const std::vector<std::string>& enemyPictures);
    void Hide();
};
