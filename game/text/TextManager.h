#pragma once
// The localized text table service: one table per language, loaded once at start-up from the
// semicolon-separated resource "Data/Text/LocalizedTexts" (id column "TAG", one column per language
// code, columns starting with "#" are comments), answering lookups by text id.
//
//   TextManager::InitializeMain();
//   TextManager::LoadCSVFileMain("Data/Text/LocalizedTexts");
//   TextManager::SetMainLanguageMain(ApplicationSettings::SystemLanguageCode());   // "it" / "en"
//   TextManager::GetLocalizedTextMain("MainMenuPlay");
//
// Every lookup answers the empty text when the id, the language or the table is missing: a
// missing table leaves the service initialised and empty.

#include "game/shell/services/Singleton.h"
#include "game/text/CSVReader.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextManager : public Singleton<TextManager> {
public:
    using Table = std::unordered_map<std::string, std::string>;

    static inline const std::string s_CSV_TextId = "TAG";

    void Initialize();
    // Does nothing when the resource is missing.
    void LoadCSVFile(std::string_view resourcePath);
    // The same from a table's text, for tools and tests that hold it already.
    void LoadCSVText(std::string_view fileContent);
    void LoadRows(const std::vector<CSVRow>& rows);
    // Merges into the language's table when the code is already supported (new entries win).
    void AddSupportedLanguage(const std::string& code, const Table* table);
    bool IsLanguageSupported(std::string_view code) const;
    int supportedLanguageCount() const;
    std::string GetSupportedLanguageCode(int index) const;
    // A code the table has no column for gets an empty table first.
    void SetMainLanguage(const std::string& code);
    const std::string& mainLanguageCode() const { return m_MainLanguageCode; }
    bool initialized() const { return m_Initialized; }

    std::string GetLocalizedText(std::string_view label) const;
    std::string GetLocalizedText(std::string_view code, std::string_view label) const;
    bool TryGetLocalizedText(std::string_view label, std::string& text) const;
    bool TryGetLocalizedText(std::string_view code, std::string_view label, std::string& text) const;

    // The forwarders the game calls; without an instance they do nothing and answer empty.
    static void InitializeMain();
    static void LoadCSVFileMain(std::string_view resourcePath);
    static void AddSupportedLanguageMain(const std::string& code, const Table* table);
    static bool IsLanguageSupportedMain(std::string_view code);
    static int supportedLanguageCountMain();
    static std::string GetSupportedLanguageCodeMain(int index);
    static void SetMainLanguageMain(const std::string& code);
    static std::string mainLanguageCodeMain();
    static bool initializedMain();
    static std::string GetLocalizedTextMain(std::string_view label);
    static std::string GetLocalizedTextMain(std::string_view code, std::string_view label);
    static bool TryGetLocalizedTextMain(std::string_view label, std::string& text);
    static bool TryGetLocalizedTextMain(std::string_view code, std::string_view label, std::string& text);

private:
    static bool TryFind(const Table* table, std::string_view label, std::string& text);

    bool m_Initialized = false;
    std::vector<std::string> m_SupportedLanguagesCode;
    // std::map keeps each table at a stable address, which m_MainLanguage points to.
    std::map<std::string, Table, std::less<>> m_Languages;
    std::string m_MainLanguageCode;
    const Table* m_MainLanguage = nullptr;
};
