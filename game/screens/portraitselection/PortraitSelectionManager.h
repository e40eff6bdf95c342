#pragma once
// The controller of the portrait screen: one card per portrait of the session's catalog, the
// equipped one highlighted on entry (the first card when the equipped id names no portrait any
// more); touching a card highlights it; the buy and equip buttons act on the highlighted
// portrait through the backend. Nothing changes unless the backend's answer says so, each button
// stays disabled from its call until its answer, and a refused or unreadable answer tells the
// player. A bought portrait is equipped at once and shown on the top menu. Opened and closed
// through the screen kit (MenuScreenManager), which wires its back button and starts the music.

#include "game/data/records/PortraitsCatalog.h"
#include "game/screens/portraitselection/PortraitPrefab.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
} // namespace engine
namespace Halvane {
struct ExecuteCloudScriptResult;
} // namespace Halvane

class GameManager::PortraitSelectionManager : public MenuScreenManager {
public:
    struct PortraitCard {
        std::string Id;
        PortraitPrefab Prefab;
    };

    void Init() override;
    void Dispose() override;
    void LoadPortraits();
    void BuyPortrait();
    void EquipPortrait();
    void UnEquipAllPortraits();
    void BackToHome();
    void SelectCard(const std::string& portraitId);

    static bool CanUserBuyPortrait(const PortraitCatalogElement& portraitCatalogElement);

    const std::string& HighlightedId() const { return highlightedId; }
    const std::vector<PortraitCard>& Cards() const { return cards; }
    bool AnswerPending() const { return buying || equipping; }

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    PortraitCatalogElement* Highlighted();
    void ShowHighlighted();
    void TellNothingChanged(bool equip);
    // Sends a purchase or an equip (PurchaseCall) and refreshes the screen with its answer.
    void Send(engine::Button* button, bool& inFlight, const std::string& function, nlohmann::json arguments,
              std::function<bool(const Halvane::ExecuteCloudScriptResult&)> apply, bool equip);

    std::vector<PortraitCard> cards;
    std::string highlightedId;
    bool buying = false;
    bool equipping = false;
    // Counts visits, so an answer after the screen was left changes the session (the backend did
    // it) but not the widgets.
    std::uint64_t visit = 0;
};
