#pragma once
// A backend for tests of the game scene: it answers the logins and the loading chain (internal
// data, settings, a catalog of four bought heroes, levels, the shop) from canned JSON, one frame
// later through the world's dispatcher, as the HTTP client would; or, made `immediate`, inside
// the call itself, so a tap logs in and loads within its frame (tests of screen flows that do not
// look at the waits). A test changes an answer with On(...), or makes a route fail.
//
//   auto backend = std::make_unique<testing_backend::CannedGameBackend>();
//   backend->On("POST /v1/functions/getLevels", testing_backend::Unreachable());

#include "engine/core/Dispatcher.h"
#include "engine/core/World.h"
#include "tests/game/data/backend/FakeBackendTransport.h"

#include <map>
#include <string>
#include <vector>

namespace testing_backend {

class CannedGameBackend : public Halvane::BackendTransport {
public:
    explicit CannedGameBackend(bool immediate = false) : immediate(immediate) {
        using nlohmann::json;
        const json session = {
            {"player_id", "p1"}, {"session_token", "canned-session"}, {"newly_created", false}};
        for (const char* login : {"POST /v1/auth/device", "POST /v1/auth/email", "POST /v1/auth/register"}) {
            On(login, Ok(session));
        }
        On("GET /v1/profile", Ok({{"player_id", "p1"}, {"display_name", "player-1"}}));
        OnFunction("initUserInternalData", json::object());
        OnFunction("getGameSettings", {{"UserCurrencies", {{"Coins", 1500}, {"Gems", 50}}},
                                       {"PurchaseSettings", {{"BasePriceCoinsPerLevelUp", 100}}},
                                       {"HeroStatsVariants", {{"IncreaseHeroStatsPerLevelPercentage", 10}}},
                                       {"ApplicationStrings", json::object()}});
        json heroes = json::array();
        json bought = json::array();
        for (const char* id : {"corvo", "brina", "tobbe", "ferro", "lupa"}) {
            const json custom = {{"Stats", {{"Atk", 20}, {"Hp", 100}, {"Def", 10}}},
                                 {"Skins", json::array()},
                                 {"Settings", {{"Rarity", "Common"}}}};
            heroes.push_back({{"ItemId", id},
                              {"DisplayName", id},
                              {"VirtualCurrencyPrices", {{"CO", 100}}},
                              {"CustomData", custom.dump()}});
            if (std::string(id) != "lupa") {
                bought.push_back(
                    {{"Id", id}, {"Stats", {{"Level", 1}, {"Atk", 20}, {"Hp", 100}, {"Def", 10}}}});
            }
        }
        OnFunction("getHeroesCatalog",
                   {{"Heroes", heroes}, {"BoughtHeroes", bought}, {"BoughtPortraits", {"corvo"}}});
        const json level = {
            {"LevelName", "One"}, {"Enemies", {"corvo", "brina", "tobbe", "ferro"}}, {"EnemyLevel", 1}};
        OnFunction("getLevels", {{"Stage1Levels", {level}},
                                 {"Stage2Levels", json::array()},
                                 {"Stage3Levels", json::array()},
                                 {"Stage1", 1}});
        OnFunction("getShopCatalog", {{"ShopCatalog", json::array()}});
        // The menu dialogs that load their lists as they open.
        json week = json::array();
        for (int day = 0; day < 7; ++day) {
            week.push_back({{"Coins", 100}, {"Gems", 0}, {"Type", day == 0 ? "Current" : "Future"}});
        }
        OnFunction("getDailyLoginRewardsList", {{"RewardsList", week}});
        OnFunction("getDailyQuestsList",
                   {{"RemainingTime", 3600},
                    {"DailyQuestsList",
                     {{{"Type", "WinStoryModeMatch"}, {"Goal", 3}, {"CurrentProgress", 0}, {"Claimed", false},
                       {"Coins", 300}, {"Gems", 0}}}}});
        OnFunction("getWheelRewardsList",
                   {{"PrizeWonId", "1WheelReward"}, {"MissingTime", 0}, {"WheelRewardsList", json::array()}});
        OnFunction("getLeaderboardCompleteData",
                   {{"LeaderboardUser", {{"Position", 0}, {"PortraitId", "corvo"}, {"Name", "player-1"}, {"Score", 0}}},
                    {"LeaderboardUserList", json::array()},
                    {"LeaderboardRankRewardList", json::array()},
                    {"RemainingTime", 3600}});
        OnFunction("getUserLeaderboardPrizeToClaim", {{"CoinsReward", 0}, {"GemsReward", 0}});
    }

    // The latest answer given for a route ("POST /v1/functions/getLevels") wins.
    void On(const std::string& route, Halvane::BackendResponse response) {
        routes[route] = std::move(response);
    }
    void OnFunction(const std::string& name, const nlohmann::json& result) {
        On("POST /v1/functions/" + name, FunctionAnswers(result));
    }

    void Send(Halvane::BackendRequest request, Completion onDone) override {
        const std::string route = request.method + " " + request.path;
        sent.push_back(route);
        auto found = routes.find(route);
        Halvane::BackendResponse answer =
            found != routes.end()
                ? found->second
                : Fails(404, R"({"code":1400,"error":"NotFound","message":"no such route"})");
        if (immediate) {
            onDone(answer);
            return;
        }
        engine::World::Current()->dispatcher().Post(
            [answer = std::move(answer), onDone = std::move(onDone)] { onDone(answer); });
    }

    // A retry's pause takes a frame here, not its time.
    void After(std::chrono::milliseconds, std::function<void()> job) override {
        if (immediate) {
            job();
            return;
        }
        engine::World::Current()->dispatcher().Post(std::move(job));
    }

    // Every route sent, in order.
    std::vector<std::string> sent;

private:
    bool immediate;
    std::map<std::string, Halvane::BackendResponse> routes;
};

} // namespace testing_backend
