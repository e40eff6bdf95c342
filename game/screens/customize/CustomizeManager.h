#pragma once
// The controller of the hero customize panel: browses the hero's skins, equips one (a local
// preference), and buys the hero, a level or a skin through the backend. Nothing is shown as
// bought unless the backend's answer says it was: an answer that cannot be read, a refusal or a
// failed call change nothing and tell the player so. Each purchase button stays disabled from
// its call until its answer, and every answer recomputes what the new balances can buy. Opened and
// closed through the screen kit (MenuScreenManager), which wires its back button.

#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Button;
} // namespace engine
namespace Halvane {
struct ExecuteCloudScriptResult;
} // namespace Halvane

class GameManager::CustomizeManager : public MenuScreenManager {
public:
    // The panel opens only for a hero (below); the kit's own opening has nothing to show.
    void Init() override;
    void Init(CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants);
    void Dispose() override;

    void LoadNextSkin();
    void LoadPrevSkin();
    void SetSelectedSkin();
    void BuySkin();
    void LevelUp(std::int32_t levelsToAdd);
    void BuyHero();

    // The hero's equipped skin; a stored skin the hero no longer has reads as its base skin.
    std::string GetSelectedSkinId(const std::string& heroId);
    void ShowHeroSkinSprite();

    // The hero being customized (shared with the session data), or nullptr when none is.
    CatalogHeroElement* SelectedHero();
    const std::string& ShowingSkinId() const { return showingSkinId; }
    const LevelUpVariants& SelectedHeroLevelUpVariants() const { return selectedHeroLevelUpVariants; }
    bool AnswerPending() const { return buyingHero || levellingUp || buyingSkin; }

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    void ShowSkin(std::int32_t position);
    void RefreshLevelUpVariants();
    void ShowHeroPurchaseButtons();
    void ShowOwnedSkins();
    // Sends a purchase (PurchaseCall) and refreshes the panel with its answer.
    void Purchase(engine::Button* button, bool& inFlight, const std::string& function, nlohmann::json arguments,
                  std::function<bool(const Halvane::ExecuteCloudScriptResult&)> apply);
    void TellNothingChanged();

    std::string heroId;
    std::string showingSkinId;
    LevelUpVariants selectedHeroLevelUpVariants;
    bool buyingHero = false;
    bool levellingUp = false;
    bool buyingSkin = false;
    // Counts openings and closings, so an answer arriving after its panel was closed changes the
    // session (the backend did charge) but not the widgets of a panel no longer shown.
    std::uint64_t visit = 0;
};
