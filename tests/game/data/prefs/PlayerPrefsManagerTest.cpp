/*
 * Checks how preferences are split between a readable JSON file and a protected store for
 * credentials, and what callers get for absent or odd values. The tests write through the manager
 * and then look behind it, into the plain file and the store's own contents, because a correct
 * read alone would not show where a secret lies. Restarts are played by making a second manager on
 * the same folder. A fake store with a refusal switch covers the case where secrets cannot be
 * written.
 */
#include "game/data/prefs/PlayerPrefsManager.h"

#include "engine/io/FileProtectedStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A distinctive text, so finding it in the plain file can only mean that the secret was written
// there.
const char* const SECRET = "hunter2-but-longer";

// A protected store that can be told to refuse writes, like a locked keyring.
class FakeProtectedStore : public engine::ProtectedStore {
public:
    std::optional<std::string> Get(std::string_view key) override {
        auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Set(std::string_view key, std::string_view value) override {
        // Only writing is refused, and nothing is changed then; reading and removing go on
        // working.
        if (refuse) {
            return false;
        }
        values[std::string(key)] = std::string(value);
        return true;
    }
    // True only if the key was there to remove.
    bool Remove(std::string_view key) override { return values.erase(std::string(key)) > 0; }
    std::string_view kind() const override { return "fake"; }

    // Open to the tests, which inspect it directly instead of asking the manager.
    std::map<std::string, std::string> values;
    bool refuse = false;
};

std::string PlainFile(const support::TempFolder& dir) {
    // A file that does not exist reads as empty text, so a search in it finds nothing.
    return engine::ReadWholeFile(dir.path / "preferences.json").value_or("");
}

TEST(PlayerPrefsManagerTest, AbsentValuesAndTruthTexts) {
    support::TempFolder dir;
    PlayerPrefsManager prefs(dir.path, engine::ProtectedStore::Backend::File);
    EXPECT_EQ(prefs.GetString("Email"), "");
    EXPECT_EQ(prefs.GetString("Password"), "");
    // The lowest int stands for an absent number. It is written as a subtraction because
    // 2147483648 does not fit an int, so negating that literal would not give one.
    EXPECT_EQ(prefs.GetInt("GameStarted"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("GameTimeScale"), -3.4028235e38f);
    EXPECT_FALSE(prefs.GetBool("HasLoggedIn"));
    EXPECT_FALSE(prefs.HasKey("HasLoggedIn"));

    struct Case {
        const char* stored;
        bool expected;
    } cases[] = {{"True", true},   {"true", false}, {"TRUE", false},
                 {"False", false}, {"", false},     {"1", false}};
    // Only the exact text "True" counts as true; other casings, "1" and the empty text are all
    // false.
    for (const Case& c : cases) {
        prefs.SetString("IsFirstTimeGameWon", c.stored);
        EXPECT_EQ(prefs.GetBool("IsFirstTimeGameWon"), c.expected) << c.stored;
    }
    prefs.SetBool("IsMusicVolumeOn", true);
    prefs.SetBool("IsSoundEffectsVolumeOn", false);
    EXPECT_EQ(prefs.GetString("IsMusicVolumeOn"), "True");
    EXPECT_EQ(prefs.GetString("IsSoundEffectsVolumeOn"), "False");
    // A stored false is still a present key, which GetBool alone cannot tell from an absent one.
    EXPECT_TRUE(prefs.HasKey("IsSoundEffectsVolumeOn"));
    prefs.DeleteKey("IsSoundEffectsVolumeOn");
    EXPECT_FALSE(prefs.HasKey("IsSoundEffectsVolumeOn"));
}

TEST(PlayerPrefsManagerTest, EveryKindSurvivesARestart) {
    support::TempFolder dir;
    {
        PlayerPrefsManager prefs(dir.path, engine::ProtectedStore::Backend::File);
        prefs.SetString("TeamMember1", "corvo");
        prefs.SetInt("GameStarted", 1);
        prefs.SetFloat("GameTimeScale", 4.0f);
        prefs.SetBool("HasLoggedIn", true);
        prefs.SetString("Password", SECRET);
    }
    // The first manager has left its scope, so each value here is read back from disk.
    PlayerPrefsManager again(dir.path, engine::ProtectedStore::Backend::File);
    EXPECT_EQ(again.GetString("TeamMember1"), "corvo");
    EXPECT_EQ(again.GetInt("GameStarted"), 1);
    EXPECT_EQ(again.GetFloat("GameTimeScale"), 4.0f);
    EXPECT_TRUE(again.GetBool("HasLoggedIn"));
    EXPECT_EQ(again.GetString("Password"), SECRET);
}

TEST(PlayerPrefsManagerTest, CredentialKeysLiveOnlyInTheProtectedStore) {
    support::TempFolder dir;
    auto store = std::make_unique<FakeProtectedStore>();
    // Ownership moves into the manager on the next line, so this reference is the way to look
    // inside the store. It is valid as long as prefs lives.
    FakeProtectedStore& secrets = *store;
    PlayerPrefsManager prefs(dir.path, std::move(store));
    prefs.credentials().SetString("Email", "ana@example.com");
    prefs.credentials().SetString("Password", SECRET);
    // Set through the manager itself and not through credentials(), yet it must reach the
    // protected store too: the key decides the place, not the way in.
    prefs.SetString("AppleTokenId", "apple-token");
    EXPECT_EQ(prefs.GetString("Password"), SECRET);
    EXPECT_TRUE(prefs.HasKey("AppleTokenId"));
    // Comparing the whole map also shows that the email was not put there; it belongs in the plain
    // file, as the next check confirms.
    EXPECT_EQ(secrets.values,
              (std::map<std::string, std::string>{{"AppleTokenId", "apple-token"}, {"Password", SECRET}}));
    EXPECT_NE(PlainFile(dir).find("ana@example.com"), std::string::npos);
    EXPECT_EQ(PlainFile(dir).find(SECRET), std::string::npos);
    EXPECT_EQ(PlainFile(dir).find("apple-token"), std::string::npos);
    prefs.DeleteKey("Password");
    EXPECT_FALSE(prefs.HasKey("Password"));
    EXPECT_EQ(secrets.values.count("Password"), 0u);
}

TEST(PlayerPrefsManagerTest, ACredentialAnOlderInstallLeftInTheClearIsReadAndMoved) {
    support::TempFolder dir;
    // Writes the password straight into the plain file, past the manager, to set up the old state.
    engine::Preferences(dir.path).SetString("Password", SECRET);
    {
        PlayerPrefsManager prefs(dir.path, engine::ProtectedStore::Backend::File);
        // Asked before any read, so the key has to be found even if it is still only in the clear
        // file.
        EXPECT_TRUE(prefs.HasKey("Password"));
        EXPECT_EQ(prefs.GetString("Password"), SECRET);
    }
    EXPECT_EQ(PlainFile(dir).find(SECRET), std::string::npos) << "the clear copy is gone";
    // Read through a separate store on the same folder, which shows that the secret was moved and
    // not merely deleted.
    EXPECT_EQ(engine::FileProtectedStore(dir.path).Get("Password"), SECRET);
    EXPECT_EQ(PlayerPrefsManager(dir.path, engine::ProtectedStore::Backend::File).GetString("Password"),
              SECRET);
}

TEST(PlayerPrefsManagerTest, WhenTheProtectedStoreRefusesTheClearCopyIsKept) {
    support::TempFolder dir;
    engine::Preferences(dir.path).SetString("Password", SECRET);
    auto store = std::make_unique<FakeProtectedStore>();
    // Set before the store is handed over, so the attempt to move the password fails from the
    // start.
    store->refuse = true;
    PlayerPrefsManager prefs(dir.path, std::move(store));
    // The clear copy is the only one left when the move fails, so it must be returned and not
    // removed.
    EXPECT_EQ(prefs.GetString("Password"), SECRET);
    EXPECT_EQ(prefs.GetString("Password"), SECRET) << "still there for the next read";
    prefs.SetString("Password", "new-secret");
    EXPECT_EQ(PlainFile(dir).find("new-secret"), std::string::npos)
        << "a new secret never goes to the clear file";
}

} // namespace
