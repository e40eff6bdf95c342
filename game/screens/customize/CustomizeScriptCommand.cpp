/*
 * Lets automation scripts open the customize panel for a hero and wait for purchase answers. Both
 * functions return nullopt for a command that is not theirs, so a caller can offer it elsewhere.
 * Opening checks the scene, the game state and the hero in that order, and returns the first
 * problem as text or an empty string on success.
 */
#include "game/screens/customize/CustomizeScriptCommand.h"

#include "game/data/session/SessionDataManager.h"
#include "game/screens/customize/CustomizeManager.h"
#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/shell/hub/GameManager.h"
#include "game/screens/portraitselection/PortraitSelectionManager.h"
#include "game/shell/panels/CustomPanels.h"

std::optional<std::string> RunCustomizeScriptCommand(const std::string& command) {
    constexpr std::string_view prefix = "customize open ";
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (command.rfind("customize ", 0) != 0) {
        return std::nullopt;
    }
    if (command.rfind(prefix, 0) != 0) {
        return "unknown customize command: " + command + " (known: customize open HERO)";
    }
    Halvane::SessionDataManager* session = GameManager::_sessionDataManager;
    if (session == nullptr || GameManager::_customPanels == nullptr || GameManager::_customPanels->CustomizePanel == nullptr) {
        return std::string("the game scene is not built");
    }
    if (GameManager::_gameState == nullptr ||
        GameManager::_gameState->currentState() != GameSpecificGameSceneFSMState::Catalog) {
        return std::string("the customize panel opens over the catalog, and the catalog is not open");
    }
    const std::string heroId = command.substr(prefix.size());
    CatalogHeroElement* hero = session->GetHero(heroId);
    // The record's own id must equal the one asked for, so a record returned under another id
    // counts as not found.
    if (hero == nullptr || hero->Id != heroId) {
        return "no hero " + heroId + " in the catalog";
    }
    // Priced from the hero's current level, since the panel shows the cost of the next one.
    const LevelUpVariants variants = HeroPurchaseRules::GetLevelUpVariants(*session, hero->Id, hero->Stats->Level);
    GameManager::_customPanels->CustomizePanel->InitPanel(nullptr, GameManager::_panelsManager, *hero, variants);
    return std::string();
}

std::optional<engine::GameWait> RunPurchasesScriptWait(const std::string& command) {
    if (command != "purchases answered") {
        return std::nullopt;
    }
    engine::GameWait wait;
    wait.timeoutSeconds = 10;
    const bool customizeWaits = GameManager::Customize() != nullptr && GameManager::Customize()->AnswerPending();
    const bool portraitsWait =
        GameManager::PortraitSelection() != nullptr && GameManager::PortraitSelection()->AnswerPending();
    // Satisfied only when neither screen waits; a screen without a controller counts as not
    // waiting.
    wait.satisfied = !customizeWaits && !portraitsWait;
    wait.seen = customizeWaits ? "the customize panel waits for an answer" : "the portrait screen waits for an answer";
    return wait;
}
