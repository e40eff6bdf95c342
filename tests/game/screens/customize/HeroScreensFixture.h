/*
 * Gives the customize and portrait tests one known starting point and the helpers to reach and
 * read their screens. SetUp writes the data first; the open helpers then go through the home
 * screen into the wanted state and run a frame, so data that a screen reads on entry must be
 * changed before they are called. The query helpers look widgets up by path at the moment of the
 * call and keep nothing, so they can be asked again after each step.
 */
#pragma once
// The home screen's scene with a small hero catalog and portraits put straight into the session
// data (coins 1,000, gems 20), and the backend's purchase answers canned per test: the customize
// panel opened over the catalog, or the portrait screen.

#include "tests/game/screens/home/HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "game/screens/customize/CustomizeManager.h"
#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/screens/portraitselection/PortraitSelectionManager.h"
#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"

#include <algorithm>
#include <string>

class HeroScreensTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        // A bare pointer: the fixture keeps ownership, so the manager may be used only while
        // playFab lives.
        GameManager::_playFabManager = playFab.get();
        // The backend client's own tests retry a lost answer under its key; here a lost answer
        // is the last one, so the screens' handling of it is what is seen.
        playFab->SetRetryPauses({});
        Global::InstallApplicationStrings(
            {{"Customize", {{"PurchaseFailed", "The purchase did not go through."}, {"OwnedSkins", "Skins owned"}}},
             {"PortraitSelection",
              {{"PurchaseFailed", "The purchase did not go through."}, {"EquipFailed", "Not equipped."}}}});
        sessionData->UserCurrencies.Coins = 1000;
        sessionData->UserCurrencies.Gems = 20;
        // Base 100 with multiplier 1 keeps the level-up price at 100 on each level the tests
        // reach.
        sessionData->PurchaseSettings.BasePriceCoinsPerLevelUp = 100;
        sessionData->PurchaseSettings.MultiplierCoinsPerLevelUp = 1.0f;
        sessionData->HeroStatsVariants.IncreaseHeroStatsPerLevelPercentage = 10;
        // One owned hero, one within the 1,000 coins, one at price zero, and one whose 30 gems
        // exceed the balance of 20.
        sessionData->HeroesCatalogs.LoadCatalog({Hero("corvo", true, "CO", 800), Hero("lupa", false, "CO", 600),
                                                 Hero("free", false, "CO", 0), Hero("gemmy", false, "GE", 30)});
        // The order matters: tests reach these by index, 0 for corvo, 1 for corvo_frost and 2 for
        // lupa.
        sessionData->PortraitsCatalog.LoadCatalog({Portrait("corvo", "corvo", true, true, 2),
                                                   Portrait("corvo_frost", "corvo", false, false, 5),
                                                   Portrait("lupa", "lupa", true, false, 2)});
        // Must name the same portrait that carries the equipped flag above.
        session().SetSelectedPortraitId("corvo");
        // With a tutorial pending, entering a screen could lead to the tutorial state instead.
        session().SetHasToShowHomeTutorial(false);
        session().SetHasToShowCatalogTutorial(false);
    }

    static CatalogHeroElement Hero(const std::string& id, bool bought, const std::string& currency, int price) {
        CatalogHeroElement hero;
        hero.Id = id;
        hero.Name = "Hero " + id;
        hero.Currency = currency;
        hero.Price = price;
        hero.IsBought = bought;
        // Settings and Stats are written through pointers, which a newly made element has to hold
        // already.
        hero.Settings->Rarity = "Common";
        *hero.Stats = {1, 0, 100, 1000.0f, 50};
        // The base skin bears the hero's id and is owned exactly when the hero is. The second
        // costs 15 gems and starts unowned.
        hero.Skins = {Skin{id, "", 0, bought}, Skin{id + "_frost", "GE", 15, false}};
        return hero;
    }
    static PortraitCatalogElement Portrait(const std::string& id, const std::string& heroId, bool bought,
                                           bool equipped, int price) {
        // Follows the element's field order, where the price comes before the currency and the two
        // flags, unlike the parameters.
        return {id, heroId, price, "GE", bought, equipped};
    }

    // Opens the panel directly instead of through a card, with the level-up offer worked out for
    // the hero's present level. An unknown id ends the helper before the panel opens.
    void OpenCustomize(const std::string& heroId) {
        OpenHome();
        Enter(State::Catalog);
        Frame();
        CatalogHeroElement* hero = session().GetHero(heroId);
        ASSERT_NE(hero, nullptr);
        scene.panels->CustomizePanel->InitPanel(
            scene.hub, scene.panelsManager, *hero,
            HeroPurchaseRules::GetLevelUpVariants(session(), hero->Id, hero->Stats->Level));
        Frame();
    }
    void OpenPortraits() {
        OpenHome();
        Enter(State::PortraitSelection);
        Frame();
    }

    engine::Button* ButtonAt(const std::string& path) {
        engine::Object* object = world.FindUnique(path);
        return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    }
    // False for a path that finds nothing as well as for an object hidden by itself or by a
    // parent.
    bool Shown(const std::string& path) {
        engine::Object* object = world.FindUnique(path, false);
        return object != nullptr && object->activeInHierarchy();
    }
    // Stricter than Shown: a greyed button is shown but not clickable, and tests rely on telling
    // the two apart.
    bool Clickable(const std::string& path) {
        engine::Button* button = ButtonAt(path);
        return button != nullptr && Shown(path) && button->enabled() && button->interactable;
    }
    // Counts from the start of the test, over the exact request line.
    int Sent(const std::string& function) {
        return static_cast<int>(std::count(backend.sent.begin(), backend.sent.end(), "POST /v1/functions/" + function));
    }
};
