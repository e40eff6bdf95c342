/*
 * Checks how the game picks its language from the environment and how it keeps a device id on
 * disk. The language tests set the process's own locale variables and clear them afterwards, since
 * they would otherwise reach later tests. The device id tests point the settings at a temporary
 * folder, and they switch folders to stand in for a restart.
 */
#include "game/shell/services/ApplicationSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One environment and the answers expected from it. A null variable is unset, which is not the
// same as an empty one.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    const char* code;
};

TEST(ApplicationSettings, LanguageFollowsTheLocaleVariablesInPrecedenceOrder) {
    // Only the language part counts, and it must match whole: "it_CH@euro" is Italian, but "ita"
    // is not. A language other than Italian or English, such as German, falls back to English.
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, "EN", "en"},
        {nullptr, nullptr, "it_IT.UTF-8", "IT", "it"},
        {nullptr, nullptr, "it", "IT", "it"},
        {nullptr, nullptr, "it_CH@euro", "IT", "it"},
        {nullptr, nullptr, "en_US.UTF-8", "EN", "en"},
        {nullptr, nullptr, "C", "EN", "en"},
        {nullptr, nullptr, "ita", "EN", "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "EN", "en"},
        {"it_IT.UTF-8", nullptr, "en_US.UTF-8", "IT", "it"}, // LC_ALL wins over LANG
        {"en_US.UTF-8", nullptr, "it_IT.UTF-8", "EN", "en"},
        {nullptr, "it_IT.UTF-8", "en_US.UTF-8", "IT", "it"},
        {"", nullptr, "it_IT.UTF-8", "IT", "it"}, // an empty variable does not count
    };
    for (const LocaleCase& c : cases) {
        // All three variables are set or removed for every case, so neither the case before nor
        // the machine's own locale can decide the result.
        const auto set = [](const char* name, const char* value) {
            value ? setenv(name, value, 1) : unsetenv(name);
        };
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(ApplicationSettings::ApplicationLanguage(), c.language) << (c.lang ? c.lang : "-");
        EXPECT_EQ(ApplicationSettings::SystemLanguageCode(), c.code) << (c.lang ? c.lang : "-");
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
}

TEST(ApplicationSettings, LanguageSetterChangesNothing) {
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    // The locale says Italian and must still win after English is asked for.
    ApplicationSettings::SetApplicationLanguage("EN");
    EXPECT_EQ(ApplicationSettings::ApplicationLanguage(), "IT");
    unsetenv("LC_ALL");
}

class DeviceIdTest : public ::testing::Test {
protected:
    // Each test gets a folder of its own, so an id stored on the machine is neither read nor
    // replaced.
    void SetUp() override { ApplicationSettings::SetDataFolderForTesting(folder.string()); }
    void TearDown() override { ApplicationSettings::SetDataFolderForTesting(""); }
    // A folder the game makes itself on first use, inside one of the test's own.
    support::TempFolder parent{"halvane-device-id"};
    // Declared after `parent`, because members are initialised in that order and this path is
    // built from it.
    const std::filesystem::path folder = parent.path / "data";
};

TEST_F(DeviceIdTest, MadeOnceKeptPrivateAndReadBackAfterARestart) {
    const std::string id = ApplicationSettings::DeviceId();
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(ApplicationSettings::DeviceId(), id);

    const std::filesystem::path file = folder / "device-id";
    ASSERT_TRUE(std::filesystem::exists(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask keeps the permission bits only. 0600 lets the owner read and write, and nobody
    // else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second process reads the stored id instead of making a new one.
    ApplicationSettings::SetDataFolderForTesting((folder / "elsewhere").string());
    const std::string other = ApplicationSettings::DeviceId();
    EXPECT_NE(other, id);
    // The other folder's id was the last one in use, so getting the first id back shows that it
    // came from the file.
    ApplicationSettings::SetDataFolderForTesting(folder.string());
    EXPECT_EQ(ApplicationSettings::DeviceId(), id);
}

TEST_F(DeviceIdTest, AnEmptyStoredFileGetsAFreshId) {
    std::filesystem::create_directories(folder);
    // The file exists but its first line is empty, which must count as no id. The fresh one then
    // has to replace it on disk.
    std::ofstream(folder / "device-id") << "\n";
    const std::string id = ApplicationSettings::DeviceId();
    EXPECT_EQ(id.size(), 36u);
    std::ifstream in(folder / "device-id");
    std::string stored;
    std::getline(in, stored);
    EXPECT_EQ(stored, id);
}

TEST_F(DeviceIdTest, AnUnwritableFolderStillGivesOneIdForTheRun) {
    // A plain file at the folder's path keeps the folder from being created, so the id cannot be
    // stored and must be held in memory for the second call.
    std::ofstream(folder.string()) << "a file where the folder should be";
    const std::string id = ApplicationSettings::DeviceId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(ApplicationSettings::DeviceId(), id);
    std::filesystem::remove(folder);
}

} // namespace
