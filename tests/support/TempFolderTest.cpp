/*
 * Checks the life of a TempFolder on the real file system: a distinct folder made on construction,
 * removed with its contents at the end of the scope, placed under TMPDIR for memory folders, and
 * false with an empty path when it cannot be made.
 */
#include "support/TempFolder.h"
#include "tests/support/FolderNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

TEST(TempFolder, EachIsNewAndGoesWithEverythingInIt) {
    std::filesystem::path kept;
    {
        support::TempFolder first("halvane-temp-test");
        support::TempFolder second("halvane-temp-test");
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_NE(first.path, second.path);
        EXPECT_EQ(first.path.filename().string().rfind("halvane-temp-test-", 0), 0u) << first.path;
        EXPECT_TRUE(support::FolderNames(first.path).empty());
        std::filesystem::create_directories(first.path / "sub");
        std::ofstream(first.path / "sub" / "file.txt") << "x";
        std::ofstream(first.path / "a.txt") << "x";
        EXPECT_EQ(support::FolderNames(first.path), (std::vector<std::string>{"a.txt", "sub"}));
        // Copied out because the path is checked after the object that owns the folder is gone.
        kept = first.path;
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(TempFolder, MemoryFoldersGoWhereTmpdirSaysWhenItIsSet) {
    support::TempFolder outer("halvane-temp-test");
    ASSERT_TRUE(outer);
    const char* before = std::getenv("TMPDIR");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = before != nullptr ? before : "";
    setenv("TMPDIR", outer.path.c_str(), 1);
    {
        support::TempFolder inner("inner", support::TempFolder::Place::Memory);
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner.path.parent_path(), outer.path);
    }
    // Unset and empty are different states, so a TMPDIR that was not there before is removed
    // again.
    if (before != nullptr) {
        setenv("TMPDIR", saved.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_TRUE(support::FolderNames(outer.path).empty());
}

TEST(TempFolder, AFolderThatCannotBeMadeIsEmptyAndFalse) {
    support::TempFolder missing("no-such-parent/child");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.path.empty());
}

} // namespace
