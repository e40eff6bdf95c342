/*
 * Checks that the store page opener turns down anything but an https address and reports failure
 * when no program can show the page. The captured log tells which of the two reasons ended the
 * call.
 */
#include "game/screens/ratethisapp/StorePageOpener.h"

#include "engine/core/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// A PATH with no programs in it, so nothing is ever started by these tests.
class NoOpenerOnPath {
public:
    NoOpenerOnPath() {
        // Copied into a string, as setenv may invalidate what getenv returned. If PATH was not
        // set, saved stays empty and the destructor removes the variable again.
        if (const char* path = std::getenv("PATH")) {
            saved = path;
        }
        setenv("PATH", empty.path.c_str(), 1);
    }
    ~NoOpenerOnPath() {
        if (saved) {
            setenv("PATH", saved->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }

private:
    // Destroyed after the destructor's body, so PATH is restored before the folder goes.
    support::TempFolder empty{"halvane-no-opener"};
    std::optional<std::string> saved;
};

TEST(StorePageOpener, OnlyAWebPageGoesToTheDesktopsOpener) {
    NoOpenerOnPath noOpener;
    engine::LogCapture log;
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://plain.example.org/", ""}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(StorePageOpener::OpenWithDesktop(url));
    }
    EXPECT_TRUE(log.Contains("is not an https address"));
    EXPECT_FALSE(log.Contains("could not start")) << "refused before any program was looked for";
}

TEST(StorePageOpener, WithoutAnOpenerNothingHappensButALogLine) {
    NoOpenerOnPath noOpener;
    engine::LogCapture log;
    StorePageOpener::SetOpener(nullptr);
    EXPECT_FALSE(StorePageOpener::Open());
    EXPECT_TRUE(log.Contains("xdg-open"));
    // Searching back from position 0 tests only the start of the string.
    EXPECT_EQ(std::string(StorePageOpener::STORE_PAGE_URL).rfind("https://", 0), 0u);
}

} // namespace
