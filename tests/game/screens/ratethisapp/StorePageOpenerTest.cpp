#include "game/screens/ratethisapp/StorePageOpener.h"

#include "engine/core/Log.h"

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
        if (const char* path = std::getenv("PATH")) {
            saved = path;
        }
        std::filesystem::create_directories(empty);
        setenv("PATH", empty.c_str(), 1);
    }
    ~NoOpenerOnPath() {
        if (saved) {
            setenv("PATH", saved->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
        std::error_code ignored;
        std::filesystem::remove_all(empty, ignored);
    }

private:
    std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("halvane-no-opener-" + std::to_string(getpid()));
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
    EXPECT_EQ(std::string(StorePageOpener::STORE_PAGE_URL).rfind("https://", 0), 0u);
}

} // namespace
