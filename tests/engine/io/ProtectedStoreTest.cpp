/*
 * Checks that credentials survive a restart while staying out of everything another user or a log
 * reader could see. The file store is written, reopened on the same folder and then examined from
 * outside through its permission bits, its folder listing and the captured log lines. Further
 * cases loosen or damage the file between two openings, since the repair happens when a store is
 * opened. The last one makes the session bus unreachable and expects the file store to step in.
 */
#include "engine/io/FileProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "support/TempFolder.h"
#include "tests/support/FolderNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

namespace {

mode_t ModeOf(const std::filesystem::path& p) {
    struct stat info {};
    ::stat(p.c_str(), &info);
    // The mask drops the file type bits and leaves the permissions. If stat fails, the zeroed
    // struct gives 0, which matches none of the expected modes.
    return info.st_mode & 0777;
}

const char* const SECRET = "s3cr3t-p4ss";

TEST(ProtectedStoreTest, FileStoreKeepsCredentialsPrivateAcrossRestarts) {
    support::TempFolder dir;
    engine::LogCapture log;
    {
        auto store = engine::ProtectedStore::Open(dir.path, engine::ProtectedStore::Backend::File);
        EXPECT_EQ(store->kind(), "file");
        // Get returns an optional, so a missing credential differs from one stored as an empty
        // text.
        EXPECT_FALSE(store->Get("Password").has_value());
        EXPECT_TRUE(store->Set("Password", SECRET));
        EXPECT_TRUE(store->Set("AppleTokenId", ""));
    }
    engine::FileProtectedStore again(dir.path);
    EXPECT_EQ(again.Get("Password"), SECRET);
    EXPECT_EQ(again.Get("AppleTokenId"), "") << "an empty value is a value";
    EXPECT_EQ(ModeOf(again.file()), 0600u);
    EXPECT_EQ(ModeOf(again.file().parent_path()), 0700u);
    EXPECT_EQ(support::FolderNames(dir.path / "protected"), (std::vector<std::string>{"credentials.json"}));
    EXPECT_TRUE(again.Remove("Password"));
    EXPECT_FALSE(again.Remove("Password"));
    EXPECT_FALSE(engine::FileProtectedStore(dir.path).Get("Password").has_value());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(SECRET), std::string::npos) << line.text;
    }
}

TEST(ProtectedStoreTest, AFileOthersCouldReadIsMadePrivateAndACorruptOneForgotten) {
    support::TempFolder dir;
    {
        engine::FileProtectedStore store(dir.path);
        // Saved first and loosened afterwards, so the next store finds a file and folder that
        // others may read.
        store.Set("Password", SECRET);
        ::chmod(store.file().c_str(), 0644);
        ::chmod(store.file().parent_path().c_str(), 0755);
    }
    engine::LogCapture log;
    engine::FileProtectedStore loose(dir.path);
    EXPECT_EQ(loose.Get("Password"), SECRET);
    EXPECT_EQ(ModeOf(loose.file()), 0600u);
    EXPECT_EQ(ModeOf(loose.file().parent_path()), 0700u);
    EXPECT_TRUE(log.Contains("made private"));

    // The JSON breaks off right after the secret, with string and object still open. A parse error
    // that quoted its input would put the secret into the log, which the loop below looks for.
    std::ofstream(loose.file(), std::ios::trunc) << "{\"Password\": \"" << SECRET;
    engine::FileProtectedStore corrupt(dir.path);
    EXPECT_FALSE(corrupt.Get("Password").has_value());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(SECRET), std::string::npos) << line.text;
    }
}

TEST(ProtectedStoreTest, CredentialsNeverReachThePlainPreferencesFile) {
    support::TempFolder dir;
    engine::Preferences prefs(dir.path);
    prefs.SetString("Email", "ana@example.com");
    engine::FileProtectedStore(dir.path).Set("Password", SECRET);
    // Searching the raw text finds the secret under any key.
    const auto plain = engine::ReadWholeFile(prefs.file());
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->find(SECRET), std::string::npos);
}

} // namespace

namespace {

TEST(ProtectedStoreTest, WithoutAReachableSecretServiceTheFileServes) {
    support::TempFolder dir;
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string saved = old ? old : "";
    // Both rounds share one folder, so the second also overwrites a credential that the first one
    // saved.
    for (const char* bus : {"", "unix:path=/nonexistent/halvane-test-bus"}) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
        engine::LogCapture log;
        auto store = engine::ProtectedStore::Open(dir.path);
        EXPECT_EQ(store->kind(), "file") << bus;
        EXPECT_TRUE(store->Set("AppleTokenId", SECRET));
        EXPECT_EQ(store->Get("AppleTokenId"), SECRET);
    }
    if (old) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

} // namespace
