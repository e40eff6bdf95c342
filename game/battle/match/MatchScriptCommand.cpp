/*
 * Runs one script line against the current match: it switches autoplay, checks the move hint or
 * starts a story level. The result has three forms: nullopt for a line that is not a match
 * command, an empty string for success, and a text that says what went wrong.
 */
#include "game/battle/match/MatchScriptCommand.h"

#include "game/battle/match/MoveHint.h"
#include "game/battle/match/MyGameManager.h"
#include "game/data/session/SessionDataManager.h"

#include <sstream>

namespace {
// What the level selection does for a chosen level, for scripts that play a given one.
std::string StartStoryLevel(GameManager::MyGameManager& match, int stage, int level) {
    Halvane::SessionDataManager* session = GameManager::_sessionDataManager;
    if (session == nullptr) {
        return "no session data";
    }
    std::vector<LevelListItemElement>* levels = stage == 1   ? &session->GetStage1Levels()
                                                : stage == 2 ? &session->GetStage2Levels()
                                                : stage == 3 ? &session->GetStage3Levels()
                                                             : nullptr;
    // Stages count from 1 but levels from 0, so "match story 2 0" picks the first level of stage
    // 2. The null test has to come first, as an unknown stage has no list to measure.
    if (levels == nullptr || level < 0 || level >= static_cast<int>(levels->size())) {
        return "no level " + std::to_string(level) + " in stage " + std::to_string(stage);
    }
    session->SetCurrentLevel((*levels)[static_cast<std::size_t>(level)]);
    match.SetGameTypeToStart(CustomEnums::GameType::Story);
    return {};
}
} // namespace

std::optional<std::string> RunMatchScriptCommand(const std::string& command) {
    if (command.rfind("match ", 0) != 0) {
        return std::nullopt;
    }
    GameManager::MyGameManager* match = GameManager::Game();
    if (match == nullptr) {
        return std::string("the game scene is not built");
    }
    if (command == "match autoplay on" || command == "match autoplay off") {
        match->autoplay = command == "match autoplay on";
        return std::string();
    }
    if (command == "match hint shown" || command == "match hint hidden") {
        const MoveHint* hint = match->object()->GetComponent<MoveHint>();
        const bool shown = hint != nullptr && hint->shown().has_value();
        // Passes when the actual state equals the one asked for; otherwise the text below names
        // the actual state.
        if (shown == (command == "match hint shown")) {
            return std::string();
        }
        return std::string(shown ? "the move hint is shown" : "no move hint is shown");
    }
    std::istringstream words(command);
    std::string match_, story;
    int stage = 0, level = -1;
    // A missing or non-numeric stage or level fails the read and ends as an unknown command.
    // Anything after the level is ignored.
    if (words >> match_ >> story >> stage >> level && story == "story") {
        return StartStoryLevel(*match, stage, level);
    }
    return "unknown match command: " + command;
}
