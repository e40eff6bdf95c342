#include "game/battle/match/MatchScriptCommand.h"

#include "game/battle/match/MyGameManager.h"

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
    return "unknown match command: " + command;
}
