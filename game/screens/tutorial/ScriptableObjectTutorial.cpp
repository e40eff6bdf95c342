/*
 * Reads the tutorial table from JSON and hands out a chapter's paragraphs in reading order. Load
 * and FromJson fill the table, with from_json turning each chapter's id into the enum. Lookups
 * then work on copies and leave the table as it was read.
 */
#include "game/screens/tutorial/ScriptableObjectTutorial.h"

#include "game/shell/visual/VisualTableLoad.h"

#include <algorithm>
#include <array>

namespace {

// A name's position is its enum value, so "Endless" at 2 is Endless = 2. A new chapter needs its
// name at the matching place.
constexpr std::array<std::string_view, 4> CHAPTER_NAMES{"Home", "Game", "Endless", "Catalog"};

} // namespace

void from_json(const nlohmann::json& json, TutorialChapterIdEnum& id) {
    if (json.is_string()) {
        const std::string name = json.get<std::string>();
        for (std::size_t i = 0; i < CHAPTER_NAMES.size(); ++i) {
            if (CHAPTER_NAMES[i] == name) {
                id = static_cast<TutorialChapterIdEnum>(i);
                return;
            }
        }
    }
    // A number, or a name that is none of the chapters' (then read as a number, and refused).
    std::int32_t value = -1;
    try {
        value = JsonRead::ToInt32(json);
    } catch (const RecordReadError&) {
        value = -1;
    }
    // With four names 0 to 3 pass, while 4 and the -1 of a failed read are refused with the same
    // error.
    if (value < 0 || value >= static_cast<std::int32_t>(CHAPTER_NAMES.size())) {
        throw RecordReadError("no tutorial chapter " + json.dump());
    }
    id = static_cast<TutorialChapterIdEnum>(value);
}

// Writes the name even if the id was read as a number: 0 comes back as "Home". A value outside the
// names makes at() throw.
void to_json(nlohmann::json& json, TutorialChapterIdEnum id) {
    json = std::string(CHAPTER_NAMES.at(static_cast<std::size_t>(id)));
}

std::optional<std::vector<TutorialParagraph>>
ScriptableObjectTutorial::GetTutorialParagraphsById(TutorialChapterIdEnum id) const {
    auto chapter = std::find_if(tutorialChapters.begin(), tutorialChapters.end(),
                                [id](const TutorialChapter& c) { return c.Id == id; });
    if (chapter == tutorialChapters.end()) {
        // Differs from a chapter without paragraphs, which gives an empty list.
        return std::nullopt;
    }
    std::vector<TutorialParagraph> paragraphs = chapter->TutorialParagraphs;
    std::stable_sort(
        paragraphs.begin(), paragraphs.end(),
        [](const TutorialParagraph& a, const TutorialParagraph& b) { return a.Index < b.Index; });
    return paragraphs;
}

ScriptableObjectTutorial ScriptableObjectTutorial::Load(std::string_view resourcePath) {
    return LoadVisualTable<ScriptableObjectTutorial>(resourcePath);
}

ScriptableObjectTutorial ScriptableObjectTutorial::FromJson(const nlohmann::json& json) {
    return JsonRead::Read<ScriptableObjectTutorial>(json);
}
