#pragma once
// The player's side of `halvane-sim play`: a throwaway folder for its files and a guest account on
// the embedded backend with the game's loading chain run, its heroes put back as they started
// before every match.
//
//   TempFolder folder;
//   SimPlayer player(world, folder.path / "player", backend->url());
//   if (!player.Load(why)) ...

#include "engine/core/World.h"
#include "game/data/backend/HttpBackendTransport.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/rules/HeroRules.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvanesim {

constexpr double BACKEND_TIMEOUT_SECONDS = 20.0;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (Root() / "halvane-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    // $TMPDIR when set; otherwise memory-backed /dev/shm where there is one, because the
    // preferences and the database sync every change to disk, which would set the pace.
    static std::filesystem::path Root() {
        std::error_code ignored;
        if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ignored)) {
            return "/dev/shm";
        }
        return std::filesystem::temp_directory_path();
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ignored);
        }
    }
    std::filesystem::path path;
};

// A copy of the server content in `folder` whose new player starts with coins and gems enough to
// buy any team; an empty path when it could not be made.
inline std::filesystem::path RichNewPlayerContent(const std::filesystem::path& content,
                                                  const std::filesystem::path& folder) {
    constexpr int PLENTY = 1000000;
    const std::filesystem::path copy = folder / "content";
    std::error_code error;
    std::filesystem::copy(content, copy, std::filesystem::copy_options::recursive, error);
    if (error) {
        return {};
    }
    const std::filesystem::path file = copy / "new_player.json";
    std::ifstream in(file);
    nlohmann::json player = nlohmann::json::parse(in, nullptr, false);
    if (player.is_discarded() || !player.is_object()) {
        return {};
    }
    player["Coins"] = PLENTY;
    player["Gems"] = PLENTY;
    std::ofstream out(file, std::ios::trunc);
    out << player.dump(2);
    return out ? copy : std::filesystem::path{};
}

// The player's side of one simulation: a guest account on the embedded backend with its data loaded.
class SimPlayer {
public:
    SimPlayer(engine::World& world, const std::filesystem::path& folder, const std::string& url)
        : world(world), prefs(folder, engine::ProtectedStore::Backend::File), transport(url),
          playFab(transport, nullptr,
                  Halvane::DeviceInfo{"halvane-sim-" + folder.filename().string(), "sim", "sim"}),
          data(playFab, prefs), session(data, prefs) {}

    // Runs frames until `done` holds; false on time-out.
    bool Pump(const std::function<bool()>& done) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(BACKEND_TIMEOUT_SECONDS);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            world.Step(0.0f);
            std::this_thread::yield();
        }
        return true;
    }

    // Login and the loading chain of the game's start.
    bool Load(std::string& why) {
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
            startingStats.emplace(member.Id, *member.Stats);
        }
        return true;
    }

    // Buys the catalog heroes the player lacks (the backend refuses what it cannot afford) and makes
    // them the team, slot by slot in the given order; their level-1 stats become the starting ones.
    bool UseTeam(const std::vector<std::string>& heroIds, std::string& why) {
        for (const std::string& id : heroIds) {
            const CatalogHeroElement* hero = session.GetHero(id);
            if (hero == nullptr) {
                why = "no hero \"" + id + "\" in the catalog";
                return false;
            }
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

    // Every match is played with the heroes as they started, whatever the wins taught them,
    // levelled up to `heroLevel` as the backend's level-up would.
    void RestoreStartingHeroes(int heroLevel) {
        const std::int32_t percent = data.HeroStatsVariants.IncreaseHeroStatsPerLevelPercentage;
        for (TeamHeroElement& member : session.GetTeamMembers()) {
            if (auto found = startingStats.find(member.Id); found != startingStats.end()) {
                Stats stats = found->second;
                if (heroLevel > stats.Level) {
                    stats.Level = heroLevel;
                    stats.Atk = HeroRules::GetHeroStatAtLevel(found->second.Atk, percent, heroLevel);
                    stats.Def = HeroRules::GetHeroStatAtLevel(found->second.Def, percent, heroLevel);
                    stats.Hp =
                        std::round(HeroRules::GetHeroStatAtLevel(found->second.Hp, percent, heroLevel));
                }
                *member.Stats = stats;
                if (CatalogHeroElement* hero = session.GetHero(member.Id)) {
                    *hero->Stats = stats;
                }
            }
        }
    }

    engine::World& world;
    PlayerPrefsManager prefs;
    Halvane::HttpBackendTransport transport;
    Halvane::PlayFabManager playFab;
    SessionData data;
    Halvane::SessionDataManager session;
    std::map<std::string, Stats> startingStats;
};

} // namespace halvanesim
