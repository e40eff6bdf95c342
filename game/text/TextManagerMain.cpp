// The static forwarders of TextManager: each reaches the one instance, and without one (the
// program is quitting) does nothing and answers the empty value.
#include "game/text/TextManager.h"

// Comes before loading and choosing a language, since both leave the service unchanged until it is
// initialised; calling it again later empties the tables.
void TextManager::InitializeMain() {
    if (TextManager* texts = Instance()) {
        texts->Initialize();
    }
}

void TextManager::LoadCSVFileMain(std::string_view resourcePath) {
    if (TextManager* texts = Instance()) {
        texts->LoadCSVFile(resourcePath);
    }
}

void TextManager::AddSupportedLanguageMain(const std::string& code, const Table* table) {
    if (TextManager* texts = Instance()) {
        texts->AddSupportedLanguage(code, table);
    }
}

bool TextManager::IsLanguageSupportedMain(std::string_view code) {
    TextManager* texts = Instance();
    return texts != nullptr && texts->IsLanguageSupported(code);
}

int TextManager::supportedLanguageCountMain() {
    TextManager* texts = Instance();
    // Zero keeps a loop over the indices from running at all.
    return texts != nullptr ? texts->supportedLanguageCount() : 0;
}

std::string TextManager::GetSupportedLanguageCodeMain(int index) {
    TextManager* texts = Instance();
    // No instance looks the same to the caller as an index out of range.
    return texts != nullptr ? texts->GetSupportedLanguageCode(index) : std::string();
}

void TextManager::SetMainLanguageMain(const std::string& code) {
    if (TextManager* texts = Instance()) {
        texts->SetMainLanguage(code);
    }
}

// Returns a copy where the member function returns a reference, because the fallback is a
// temporary that a reference would outlive.
std::string TextManager::mainLanguageCodeMain() {
    TextManager* texts = Instance();
    return texts != nullptr ? texts->mainLanguageCode() : std::string();
}

bool TextManager::initializedMain() {
    TextManager* texts = Instance();
    return texts != nullptr && texts->initialized();
}

std::string TextManager::GetLocalizedTextMain(std::string_view label) {
    TextManager* texts = Instance();
    return texts != nullptr ? texts->GetLocalizedText(label) : std::string();
}

std::string TextManager::GetLocalizedTextMain(std::string_view code, std::string_view label) {
    TextManager* texts = Instance();
    // A code without a table gives the empty text too; there is no fallback to the main language.
    return texts != nullptr ? texts->GetLocalizedText(code, label) : std::string();
}

bool TextManager::TryGetLocalizedTextMain(std::string_view label, std::string& text) {
    // TryFind clears the text as well, but without an instance it is never reached, and the
    // caller's old text would survive a false result.
    text.clear();
    TextManager* texts = Instance();
    return texts != nullptr && texts->TryGetLocalizedText(label, text);
}

bool TextManager::TryGetLocalizedTextMain(std::string_view code, std::string_view label, std::string& text) {
    // Cleared up front for the same reason as in the overload above.
    text.clear();
    TextManager* texts = Instance();
    return texts != nullptr && texts->TryGetLocalizedText(code, label, text);
}
