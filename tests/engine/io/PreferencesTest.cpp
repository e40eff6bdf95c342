/*
 * Exercises a Preferences store on a throwaway folder, checking both what a live object answers
 * and what it has written to preferences.json. Most cases write through one store and then open
 * another on the same folder, so the second can know a value only from the file. Damaged files are
 * written by hand before the store is constructed, because loading is what they test. The last
 * case covers the choice of data folder and changes the process environment, which it puts back
 * before it ends.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "tests/support/FolderNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include <unistd.h>

namespace {

using engine::Preferences;

// Binary mode writes the bytes unchanged. The temporary stream closes at the end of the statement,
// so the file is complete before a store opens it.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

TEST(PreferencesTest, ValuesOfEachKindSurviveARestartExactly) {
    support::TempFolder dir;
    // 0.1 and 1/3 have no exact binary form, so they come back equal only if enough digits are
    // saved. The other two sit at the ends of the float range: the most negative finite value and
    // the smallest positive one.
    const float floats[] = {0.1f, 1.0f / 3.0f, -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    {
        // This store is destroyed at the end of the inner block, before the second one opens.
        Preferences prefs(dir.path);
        EXPECT_TRUE(prefs.SetString("Email", "ana@example.com"));
        EXPECT_TRUE(prefs.SetString("Quote", "say \"hi\"\n\tçà"));
        EXPECT_TRUE(prefs.SetInt("Min", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(prefs.SetInt("Max", std::numeric_limits<std::int32_t>::max()));
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(prefs.SetFloat("F" + std::to_string(i), floats[i]));
        }
    }
    Preferences again(dir.path);
    EXPECT_EQ(again.GetString("Email"), "ana@example.com");
    EXPECT_EQ(again.GetString("Quote"), "say \"hi\"\n\tçà");
    EXPECT_EQ(again.GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(again.GetFloat("F" + std::to_string(i)), floats[i]) << i;
    }
}

TEST(PreferencesTest, AbsentKeysAndKeysOfAnotherKindAnswerTheAbsentValues) {
    support::TempFolder dir;
    Preferences prefs(dir.path);
    EXPECT_EQ(prefs.GetString("Nothing"), "");
    // Absence is reported with the type's lowest value, the same number the test above stores
    // under "Min". A caller who must tell the two apart needs HasKey.
    EXPECT_EQ(prefs.GetInt("Nothing"), -2147483648LL);
    EXPECT_EQ(prefs.GetFloat("Nothing"), -3.4028235e38f);
    EXPECT_FALSE(prefs.HasKey("Nothing"));
    prefs.SetInt("Count", 3);
    // "Count" exists but holds an int, so reading it as text or float answers as if it were
    // absent, while HasKey ignores the kind.
    EXPECT_EQ(prefs.GetString("Count"), "");
    EXPECT_EQ(prefs.GetFloat("Count"), Preferences::ABSENT_FLOAT);
    EXPECT_TRUE(prefs.HasKey("Count"));
    EXPECT_TRUE(prefs.DeleteKey("Count"));
    EXPECT_FALSE(prefs.DeleteKey("Count"));
    EXPECT_EQ(Preferences(dir.path).GetInt("Count"), Preferences::ABSENT_INT) << "a deletion is saved too";
}

TEST(PreferencesTest, ANonFiniteFloatIsRefusedAndTheOldValueKept) {
    support::TempFolder dir;
    Preferences prefs(dir.path);
    engine::LogCapture log;
    prefs.SetFloat("GameTimeScale", 2.0f);
    EXPECT_FALSE(prefs.SetFloat("GameTimeScale", std::nanf("")));
    EXPECT_FALSE(prefs.SetFloat("GameTimeScale", std::numeric_limits<float>::infinity()));
    // A new store reads 2.0 from disk, which shows that the refused calls left the saved value
    // alone and not just the one in memory.
    EXPECT_EQ(Preferences(dir.path).GetFloat("GameTimeScale"), 2.0f);
    EXPECT_TRUE(log.Contains("GameTimeScale"));
}

TEST(PreferencesTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    // Among these are JSON cut off inside a string, valid JSON whose root is an array, and an
    // object that has a format but no values. Being parseable is therefore not enough to be
    // accepted.
    const std::string broken[] = {"", "{\"format\":1,\"values\":{\"Email\":{\"text\":\"a", "[1,2,3]",
                                  "{\"format\":1}", "\xff\xfe garbage"};
    for (const std::string& content : broken) {
        support::TempFolder dir;
        WriteFile(dir.path / "preferences.json", content);
        engine::LogCapture log;
        Preferences prefs(dir.path);
        EXPECT_FALSE(prefs.HasKey("Email")) << content;
        // The damaged file is kept at a path the store reports, and the next line opens it there.
        ASSERT_FALSE(prefs.setAsideFile().empty()) << content;
        EXPECT_EQ(std::ifstream(prefs.setAsideFile()).good(), true);
        EXPECT_TRUE(log.Contains("starting with empty preferences"));
        EXPECT_TRUE(prefs.SetString("Email", "b@example.com"));
        EXPECT_EQ(Preferences(dir.path).GetString("Email"), "b@example.com") << "a fresh file replaces it";
    }
}

TEST(PreferencesTest, EntriesOfAnUnknownShapeAreDroppedAndTheRestKept) {
    support::TempFolder dir;
    // "Big" has the right shape, but 4294967296 is 2^32 and does not fit a 32-bit int. "Odd" names
    // a kind the store does not know, and "Bare" has no kind at all. Each bad entry costs only
    // itself.
    WriteFile(
        dir.path / "preferences.json",
        R"({"format":1,"values":{"Ok":{"int":7},"Big":{"int":4294967296},"Odd":{"bool":true},"Bare":"x"}})");
    engine::LogCapture log;
    Preferences prefs(dir.path);
    EXPECT_EQ(prefs.GetInt("Ok"), 7);
    EXPECT_FALSE(prefs.HasKey("Big"));
    EXPECT_FALSE(prefs.HasKey("Odd"));
    EXPECT_FALSE(prefs.HasKey("Bare"));
    // Losing single entries does not count as an unreadable file, so nothing is set aside.
    EXPECT_TRUE(prefs.setAsideFile().empty());
}

TEST(PreferencesTest, SavingLeavesOnlyTheFileAndAFailedSaveKeepsTheOldOne) {
    support::TempFolder dir;
    Preferences prefs(dir.path);
    for (int i = 0; i < 20; ++i) {
        prefs.SetInt("GameStarted", i);
    }
    EXPECT_EQ(support::FolderNames(dir.path), (std::vector<std::string>{"preferences.json"}))
        << "no temporary file is left behind";
    const auto before = engine::ReadWholeFile(dir.path / "preferences.json");
    // Stand in for a full disk: the temporary file cannot be created.
    std::filesystem::create_directory(dir.path / (".preferences.json.tmp-" + std::to_string(::getpid())));
    engine::LogCapture log;
    // A directory now occupies the temporary file's name, which includes the process id, so the
    // save fails before preferences.json is touched. False reports the failed save, not a rejected
    // value.
    EXPECT_FALSE(prefs.SetInt("GameStarted", 99));
    EXPECT_EQ(prefs.GetInt("GameStarted"), 99) << "the value stays for this run";
    EXPECT_EQ(engine::ReadWholeFile(dir.path / "preferences.json"), before);
    // The loop's last successful save wrote 19, and the 99 never reached the disk.
    EXPECT_EQ(Preferences(dir.path).GetInt("GameStarted"), 19);
}

TEST(DataFolderTest, FollowsXdgDataHomeWhenAbsoluteElseHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. The pointer
    // itself is later tested only for null, to tell a variable that was unset from one that had a
    // value.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char* xdg;
        std::filesystem::path expected;
    } cases[] = {
        {"/tmp/xdg", "/tmp/xdg/halvane"},
        {"relative/dir", std::filesystem::path(home) / ".local/share/halvane"},
        {"", std::filesystem::path(home) / ".local/share/halvane"},
    };
    for (const Case& c : cases) {
        ::setenv("XDG_DATA_HOME", c.xdg, 1);
        // EXPECT lets the loop run on after a mismatch, so the restore below is still reached. An
        // ASSERT would return early and leave the changed variable to later tests.
        EXPECT_EQ(engine::DefaultDataFolder(), c.expected) << c.xdg;
    }
    if (oldXdg) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

} // namespace
