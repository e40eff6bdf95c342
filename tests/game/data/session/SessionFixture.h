/*
 * Test data flows one way through these helpers: the builders make JSON shaped like the backend's
 * answer, the fake transport hands it to the session, and the manager under test reads that
 * session and the same preferences the test can inspect. Success and Fail give callbacks that
 * count outcomes, so a test can check which one ran and how often.
 */
#pragma once
// A session wired to a scripted backend and fresh preferences, and small builders of the
// backend's catalog answers.

#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"

#include "support/TempFolder.h"
#include "tests/game/data/backend/FakeBackendTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_session {

using nlohmann::json;

// One "Heroes" item; `skins` is the custom data's skin list.
inline json HeroItem(const std::string& itemId, const std::string& rarity, json prices = {{"CO", 100}},
                     json skins = json::array(), json stats = {{"Atk", 20}, {"Hp", 100.5}, {"Def", 10}}) {
    // The custom data travels as JSON text inside the JSON item, hence the dump below; the reader
    // has to parse it a second time.
    const json custom = {{"Stats", stats}, {"Skins", skins}, {"Settings", {{"Rarity", rarity}}}};
    return {{"ItemId", itemId},
            {"ItemClass", "Hero"},
            {"DisplayName", "Hero " + itemId},
            {"VirtualCurrencyPrices", prices},
            {"CustomData", custom.dump()}};
}

inline json SkinJson(const std::string& id, const std::string& currency, int price) {
    return {{"Id", id}, {"Currency", currency}, {"Price", price}, {"IsBought", false}};
}

// The attack, defence and health differ from HeroItem's defaults (30, 12 and 140 against 20, 10
// and 100.5), so a test can tell the player's own stats from the catalog's.
inline json Bought(const std::string& id, json skins = json::array(), int level = 3) {
    return {{"Id", id},
            {"Stats", {{"Level", level}, {"Exp", 7}, {"Atk", 30}, {"Def", 12}, {"Hp", 140}}},
            {"Skins", skins}};
}

inline json CatalogAnswer(json heroes, json boughtHeroes, json boughtPortraits = json::array()) {
    return {{"Heroes", heroes}, {"BoughtHeroes", boughtHeroes}, {"BoughtPortraits", boughtPortraits}};
}

class SessionTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. Each one is handed those above it,
    // so moving a line up would pass on an object not yet constructed.
    testing_backend::FakeBackendTransport backend;
    support::TempFolder folder;
    PlayerPrefsManager prefs{folder.path, engine::ProtectedStore::Backend::File};
    Halvane::PlayFabManager playFab{backend, nullptr, Halvane::DeviceInfo{"device-1", "m", "os"}};
    SessionData session{playFab, prefs};
    Halvane::SessionDataManager manager{session, prefs};

    int successes = 0;
    int failures = 0;
    Halvane::PlayFabError lastError;

    // The callback captures the fixture, so it must not run after the test has ended.
    SessionData::Callback Success() {
        return [this] { ++successes; };
    }
    SessionData::FailCallback Fail() {
        return [this](const Halvane::PlayFabError& error) {
            ++failures;
            lastError = error;
        };
    }

    // Loads the catalog answer and, as the loading sequence does, the team inside its success.
    void LoadCatalogAndTeam(const json& answer) {
        // The answer is scripted before the request is made, and delivered last. If the load
        // fails, the team is not loaded and only the failure count rises.
        backend.OnFunction("getHeroesCatalog", answer);
        session.LoadHeroesCatalog(
            "HeroesCatalog",
            [this] {
                session.LoadTeamMembers();
                ++successes;
            },
            Fail());
        backend.DeliverAll();
    }

    // Each entry reads like "corvo@NotAssigned", so comparing one list checks the members, their
    // places and their order.
    std::vector<std::string> TeamIds() {
        std::vector<std::string> ids;
        for (const auto& member : manager.GetTeamMembers()) {
            ids.push_back(member.Id + "@" + member.TeamIndex);
        }
        return ids;
    }
};

} // namespace testing_session
