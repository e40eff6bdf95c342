/*
 * Logs a guest in, loads the session's data, replaces the team on demand and resets the heroes'
 * stats between matches. The backend calls answer through callbacks, so each is followed by a Pump
 * that steps the world until a callback has set its flag or the time-out passes. Load comes first,
 * since UseTeam looks heroes up in the catalog it loads. Both fill startingStats, from which
 * RestoreStartingHeroes rewrites the live stats.
 */
#include "sim/SimPlayer.h"

#include "game/data/records/CustomEnums.h"
#include "game/data/rules/HeroRules.h"
#include "support/FramePump.h"

#include <cmath>
#include <thread>

#include <nlohmann/json.hpp>

namespace sim {

// The members are built in the header's order, which matters: playFab takes transport, data takes
// playFab and prefs, and session takes data. The guest's device name ends in the folder's last
// part, so a folder "player" gives "halvane-sim-player".
SimPlayer::SimPlayer(engine::World& world, const std::filesystem::path& folder, const std::string& url)
    : world(world), prefs(folder, engine::ProtectedStore::Backend::File), transport(url),
      playFab(transport, nullptr,
              Halvane::DeviceInfo{"halvane-sim-" + folder.filename().string(), "sim", "sim"}),
      data(playFab, prefs), session(data, prefs) {}

bool SimPlayer::Pump(const std::function<bool()>& done) {
    return support::PumpUntil(
               done,
               [this] {
                   // A step of zero seconds lets answers be handled without adding to the game's
                   // time.
                   world.Step(0.0f);
                   std::this_thread::yield();
               },
               support::PumpLimit::Seconds(BACKEND_TIMEOUT_SECONDS))
        .done;
}

bool SimPlayer::Load(std::string& why) {
    // Counts the finished stages; each Pump below waits for its own number, so a stage starts only
    // after the one before succeeded.
    int step = 0;
    bool failed = false;
    const auto next = [&] { ++step; };
    const auto fail = [&](const Halvane::PlayFabError& error) {
        failed = true;
        why = error.ErrorMessage;
    };
    playFab.LoginAsGuest(next, fail);
    if (!Pump([&] { return step == 1 || failed; }) || failed) {
        return false;
    }
    session.InitUserInternalData(next, [&] { failed = true; });
    if (!Pump([&] { return step == 2 || failed; }) || failed) {
        // This callback brings no error text, so a fixed one names the stage, on a time-out too.
        why = "initUserInternalData failed";
        return false;
    }
    session.LoadGameSettings(next, [&] { failed = true; });
    if (!Pump([&] { return step == 3 || failed; }) || failed) {
        why = "getGameSettings failed";
        return false;
    }
    session.LoadHeroesCatalog(
        "HeroesCatalog",
        [&] {
            // The team is loaded before the stage counts as finished, because the end of Load
            // reads it.
            session.LoadTeamMembers();
            next();
        },
        fail);
    if (!Pump([&] { return step == 4 || failed; }) || failed) {
        return false;
    }
    session.LoadLevels(next, fail);
    if (!Pump([&] { return step == 5 || failed; }) || failed) {
        return false;
    }
    for (const TeamHeroElement& member : session.GetTeamMembers()) {
        // Copies the values, so later changes to the member's own Stats do not reach the starting
        // ones.
        startingStats.emplace(member.Id, *member.Stats);
    }
    return true;
}

bool SimPlayer::UseTeam(const std::vector<std::string>& heroIds, std::string& why) {
    for (const std::string& id : heroIds) {
        const CatalogHeroElement* hero = session.GetHero(id);
        if (hero == nullptr) {
            why = "no hero \"" + id + "\" in the catalog";
            return false;
        }
        // Heroes already owned cost no request.
        if (hero->IsBought) {
            continue;
        }
        bool done = false;
        bool failed = false;
        playFab.ExecuteCloudScript(
            "buyHero", nlohmann::json{{"CharacterName", id}, {"CatalogVersion", "HeroesCatalog"}},
            [&](const Halvane::ExecuteCloudScriptResult&) { done = true; },
            [&](const Halvane::PlayFabError& error) {
                failed = true;
                why = "buying \"" + id + "\" failed: " + error.ErrorMessage;
            });
        // Each purchase is answered before the next is sent; a failure leaves the earlier ones
        // bought and the team unchanged.
        if (!Pump([&] { return done || failed; }) || failed) {
            return false;
        }
    }
    bool loaded = false;
    bool failed = false;
    session.LoadHeroesCatalog(
        "HeroesCatalog", [&] { loaded = true; },
        [&](const Halvane::PlayFabError& error) {
            failed = true;
            why = error.ErrorMessage;
        });
    if (!Pump([&] { return loaded || failed; }) || failed) {
        return false;
    }
    std::vector<TeamHeroElement> team;
    // Emplace keeps an existing entry, so without this a hero from the former team would keep its
    // old starting stats.
    startingStats.clear();
    for (std::size_t slot = 0; slot < heroIds.size(); ++slot) {
        auto member = Halvane::SessionDataManager::MapCatalogHeroElementToTeamHeroElement(
            session.GetHero(heroIds[slot]));
        member->TeamIndex = std::string(CustomEnums::TeamMembers::Slots[slot]);
        startingStats.emplace(member->Id, *member->Stats);
        team.push_back(*member);
    }
    session.GetTeamMembers() = team;
    return true;
}

void SimPlayer::RestoreStartingHeroes(int heroLevel) {
    const std::int32_t percent = data.HeroStatsVariants.IncreaseHeroStatsPerLevelPercentage;
    for (TeamHeroElement& member : session.GetTeamMembers()) {
        if (auto found = startingStats.find(member.Id); found != startingStats.end()) {
            // Works from the saved stats and not the member's current ones, so repeated calls do
            // not compound the growth.
            Stats stats = found->second;
            // A level at or below the starting one changes nothing: heroes that start at level 1
            // keep their stats when heroLevel is 1.
            if (heroLevel > stats.Level) {
                stats.Level = heroLevel;
                stats.Atk = HeroRules::GetHeroStatAtLevel(found->second.Atk, percent, heroLevel);
                stats.Def = HeroRules::GetHeroStatAtLevel(found->second.Def, percent, heroLevel);
                stats.Hp = std::round(HeroRules::GetHeroStatAtLevel(found->second.Hp, percent, heroLevel));
            }
            *member.Stats = stats;
            // The catalog's entry is written as well, so that it agrees with the team member.
            if (CatalogHeroElement* hero = session.GetHero(member.Id)) {
                *hero->Stats = stats;
            }
        }
    }
}

} // namespace sim
