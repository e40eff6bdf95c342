/*
 * Turns CSV rows into one id-to-text table per language and answers lookups from them. Both
 * loaders feed LoadRows, which groups cells by column and hands each group to
 * AddSupportedLanguage; SetMainLanguage then picks the table that lookups without a code use.
 * Until Initialize has run, tables are dropped and lookups find nothing. The code list and the
 * table map grow together, so a code found in the list also has a table.
 */
#include "game/text/TextManager.h"

#include <algorithm>

void TextManager::Initialize() {
    m_SupportedLanguagesCode.clear();
    m_Languages.clear();
    m_MainLanguageCode.clear();
    // Clearing the map destroyed the table this pointed to, so a second Initialize must drop the
    // pointer too.
    m_MainLanguage = nullptr;
    m_Initialized = true;
}

void TextManager::LoadCSVFile(std::string_view resourcePath) {
    // A missing resource reads as no rows, which adds no language.
    LoadRows(CSVReader::LoadAndRead(resourcePath));
}

void TextManager::LoadCSVText(std::string_view fileContent) {
    LoadRows(CSVReader::Read(fileContent));
}

void TextManager::LoadRows(const std::vector<CSVRow>& rows) {
    // Languages in the order their columns first appear, so the supported codes keep column order.
    std::vector<std::pair<std::string, Table>> tables;
    // With columns TAG, it, #note and en, a row holding MenuPlay, Gioca, x and Play stores
    // MenuPlay in the it and en tables and skips the note.
    for (const CSVRow& row : rows) {
        const std::string* id = row.Find(s_CSV_TextId);
        // A row without an id cell has nothing to be looked up by.
        if (id == nullptr) {
            continue;
        }
        for (const auto& [column, cell] : row.cells) {
            if (column == s_CSV_TextId || column.starts_with("#")) {
                continue;
            }
            auto table = std::find_if(tables.begin(), tables.end(),
                                      [&](const auto& entry) { return entry.first == column; });
            if (table == tables.end()) {
                tables.emplace_back(column, Table{});
                // emplace_back may move the vector's storage, so the iterator is taken afresh.
                table = std::prev(tables.end());
            }
            // An id that appears twice keeps the text of its later row.
            table->second[*id] = cell;
        }
    }
    for (const auto& [code, table] : tables) {
        AddSupportedLanguage(code, &table);
    }
}

void TextManager::AddSupportedLanguage(const std::string& code, const Table* table) {
    if (table == nullptr || !m_Initialized) {
        return;
    }
    auto existing = m_Languages.find(code);
    if (existing != m_Languages.end()) {
        // Updates the table in place, so the main language pointer stays valid and sees the new
        // texts at once.
        for (const auto& [id, text] : *table) {
            existing->second[id] = text;
        }
        return;
    }
    m_SupportedLanguagesCode.push_back(code);
    m_Languages.emplace(code, *table);
}

bool TextManager::IsLanguageSupported(std::string_view code) const {
    return m_Initialized && std::find(m_SupportedLanguagesCode.begin(), m_SupportedLanguagesCode.end(),
                                      code) != m_SupportedLanguagesCode.end();
}

int TextManager::supportedLanguageCount() const {
    return static_cast<int>(m_SupportedLanguagesCode.size());
}

std::string TextManager::GetSupportedLanguageCode(int index) const {
    if (!m_Initialized || index < 0 || index >= supportedLanguageCount()) {
        return {};
    }
    return m_SupportedLanguagesCode[static_cast<std::size_t>(index)];
}

void TextManager::SetMainLanguage(const std::string& code) {
    if (!m_Initialized) {
        return;
    }
    if (!IsLanguageSupported(code)) {
        const Table empty;
        // Registers the code with no texts, so the find below cannot miss; lookups in it answer
        // empty until a later load fills the table.
        AddSupportedLanguage(code, &empty);
    }
    m_MainLanguageCode = code;
    m_MainLanguage = &m_Languages.find(code)->second;
}

bool TextManager::TryFind(const Table* table, std::string_view label, std::string& text) {
    text.clear();
    if (table == nullptr) {
        return false;
    }
    auto found = table->find(std::string(label));
    if (found == table->end()) {
        return false;
    }
    text = found->second;
    return true;
}

bool TextManager::TryGetLocalizedText(std::string_view label, std::string& text) const {
    return TryFind(m_Initialized ? m_MainLanguage : nullptr, label, text);
}

bool TextManager::TryGetLocalizedText(std::string_view code, std::string_view label,
                                      std::string& text) const {
    const Table* table = nullptr;
    if (IsLanguageSupported(code)) {
        table = &m_Languages.find(code)->second;
    }
    return TryFind(table, label, text);
}

std::string TextManager::GetLocalizedText(std::string_view label) const {
    std::string text;
    // The result can be ignored because a failed lookup leaves text empty.
    TryGetLocalizedText(label, text);
    return text;
}

std::string TextManager::GetLocalizedText(std::string_view code, std::string_view label) const {
    std::string text;
    TryGetLocalizedText(code, label, text);
    return text;
}
