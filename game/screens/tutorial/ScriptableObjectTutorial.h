#pragma once
// The tutorial's content table: for each chapter its paragraphs, each with the picture of the
// character who speaks, an optional illustration and the text in Italian and English. Loaded from
// the design asset "Design/ScriptableObjectTutorial" (content/resources/Design/*.json); a chapter
// id is written as its name ("Home") or its number (0).
//
//   auto table = ScriptableObjectTutorial::Load();
//   auto paragraphs = table.GetTutorialParagraphsById(TutorialChapterIdEnum::Home);   // by Index

#include "game/data/records/JsonRead.h"
#include "game/screens/tutorial/TutorialChapterIdEnum.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TutorialParagraph {
    // The order within the chapter.
    std::int32_t Index = 0;
    // Picture references of the visual tables ("twemoji/1f9d9"); an empty illustration is none.
    std::string SpeakerImage;
    std::optional<std::string> TutorialImage;
    std::string TextIta;
    std::string TextEng;
};
HALVANE_RECORD_JSON(TutorialParagraph, Index, SpeakerImage, TutorialImage, TextIta, TextEng)

struct TutorialChapter {
    TutorialChapterIdEnum Id = TutorialChapterIdEnum::Home;
    std::vector<TutorialParagraph> TutorialParagraphs;
};

void from_json(const nlohmann::json& json, TutorialChapterIdEnum& id);
void to_json(nlohmann::json& json, TutorialChapterIdEnum id);
HALVANE_RECORD_JSON(TutorialChapter, Id, TutorialParagraphs)

class ScriptableObjectTutorial {
public:
    static constexpr std::string_view RESOURCE_PATH = "Design/ScriptableObjectTutorial";

    std::vector<TutorialChapter> tutorialChapters;

    // The paragraphs of the first chapter with that id, by Index ascending (equal indexes keep
    // their order in the table); none when the table has no such chapter.
    std::optional<std::vector<TutorialParagraph>> GetTutorialParagraphsById(TutorialChapterIdEnum id) const;

    // An absent or unreadable asset gives an empty table (logged): every chapter then has none.
    static ScriptableObjectTutorial Load(std::string_view resourcePath = RESOURCE_PATH);
    // Throws RecordReadError on a malformed table.
    static ScriptableObjectTutorial FromJson(const nlohmann::json& json);
};
HALVANE_RECORD_JSON(ScriptableObjectTutorial, tutorialChapters)
