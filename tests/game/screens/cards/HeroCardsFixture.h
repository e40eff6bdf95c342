#pragma once
// The home screen's scene with a small hero catalog in the session data: four bought heroes in
// the team (corvo level 1 with 3 experience, brina level 99, tobbe level 10, ferro level 2), a
// fifth bought one on the bench (vesk), and three not bought: lumi (250 gems), gaspo (1,200 coins)
// and a hero of a rarity the game does not know (mystic). 1,000 coins and 100 gems; one level
// from level L costs round(1.06^L x 100 / 5) x 5 coins; stats grow 5 % per level.

#include "tests/game/screens/home/HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/session/TeamBuilder.h"
#include "game/screens/cards/CardsManager.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/cards/TeamHeroPrefab.h"

#include <string>
#include <vector>

class HeroCardsTest : public HomeSceneTest {
protected:
    struct HeroRow {
        const char* id;
        const char* rarity;
        bool bought;
        int level;
        int exp;
        const char* currency;
        int price;
    };

    void SetUp() override {
        HomeSceneTest::SetUp();
        Global::InstallApplicationStrings(
            {{"Catalog",
              {{"LblCatalogTitle", "Heroes"}, {"Common", "Common"}, {"Uncommon", "Uncommon"}, {"Rare", "Rare"},
               {"Epic", "Epic"}, {"Legendary", "Legendary"}, {"Unlock", "Unlock"}}},
             {"Team", {{"LblCurrentTeam", "Current team"}, {"Change", "Change"}, {"Title", "Team"}}},
             {"Customize", {{"Title", "Hero"}}}});
        const std::vector<HeroRow> rows = {
            {"corvo", "Common", true, 1, 3, "CO", 800},     {"brina", "Uncommon", true, 99, 800000, "CO", 2500},
            {"tobbe", "Rare", true, 10, 900, "GE", 150},    {"ferro", "Epic", true, 2, 6, "GE", 350},
            {"vesk", "Common", true, 5, 100, "CO", 900},    {"lumi", "Legendary", false, 1, 0, "GE", 250},
            {"gaspo", "Common", false, 1, 0, "CO", 1200},   {"mystic", "Mythic", false, 1, 0, "CO", 10},
        };
        std::vector<CatalogHeroElement> heroes;
        for (const HeroRow& row : rows) {
            CatalogHeroElement hero;
            hero.Id = row.id;
            hero.Name = "Hero " + std::string(row.id);
            hero.Settings->Rarity = row.rarity;
            hero.IsBought = row.bought;
            hero.Currency = row.currency;
            hero.Price = row.price;
            *hero.Stats = {row.level, row.exp, 100 + 5 * (row.level - 1) * 5, 1000.0f, 20};
            hero.Skins = {{row.id, "", 0, row.bought}, {std::string(row.id) + "_xmas", "GE", 40, false}};
            heroes.push_back(hero);
        }
        sessionData->HeroesCatalogs.LoadCatalog(heroes);
        std::vector<TeamHeroElement> team;
        const auto& slots = CustomEnums::TeamMembers::Slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            team.push_back(TeamBuilder::MakeMember(*session().GetHero(rows[i].id), slots[i]));
        }
        sessionData->TeamMembers.LoadMembers(team);
        sessionData->UserCurrencies.Coins = 1000;
        sessionData->UserCurrencies.Gems = 100;
        sessionData->PurchaseSettings.BasePriceCoinsPerLevelUp = 100;
        sessionData->PurchaseSettings.MultiplierCoinsPerLevelUp = 1.06f;
        sessionData->HeroStatsVariants.IncreaseHeroStatsPerLevelPercentage = 5;
        session().SetHasToShowCatalogTutorial(false);
    }

    CardsManager& cards() { return *GameManager::_cardsManager; }

    template <class Prefab> Prefab* Widget(const std::string& path) {
        engine::Object* object = world.FindUnique(path);
        return object != nullptr ? object->GetComponent<Prefab>() : nullptr;
    }
    static bool Shown(const engine::Component* widget) {
        return widget != nullptr && widget->object()->activeInHierarchy();
    }
    static int StarsShown(const std::vector<engine::Image*>& stars) {
        int shown = 0;
        for (engine::Image* star : stars) {
            shown += star->object()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // The active widgets of that kind in the container, in order (those being destroyed left out).
    template <class Prefab> std::vector<Prefab*> WidgetsIn(engine::Object* container) {
        std::vector<Prefab*> found;
        for (std::size_t i = 0; container != nullptr && i < container->childCount(); ++i) {
            engine::Object* child = container->GetChild(i);
            if (child->activeSelf() && !child->isBeingDestroyed()) {
                if (auto* widget = child->GetComponent<Prefab>()) {
                    found.push_back(widget);
                }
            }
        }
        return found;
    }
};
