/*
 * Checks that a callback wrapped by Guard runs only during the visit that was open when it was
 * wrapped, and is a no-op before, after and beyond that visit.
 */
#include "game/shell/ui/ScreenVisit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

TEST(ScreenVisit, AnAnswerRunsOnlyWhileItsOwnVisitIsOpen) {
    ScreenVisit visit;
    std::string seen;
    std::function<void(const std::string&)> beforeAnyVisit =
        visit.Guard([&](const std::string& s) { seen += s; });
    visit.Begin();
    std::function<void(const std::string&)> first = visit.Guard([&](const std::string& s) { seen += s; });
    // Begin does not bring to life a callback that was wrapped while no visit was open.
    beforeAnyVisit("never");
    first("a");
    EXPECT_EQ(seen, "a");

    // Left, then opened again: the first visit's answers are stale for good.
    visit.End();
    first("b");
    visit.Begin();
    first("c");
    EXPECT_EQ(seen, "a");
    std::function<void(const std::string&)> second = visit.Guard([&](const std::string& s) { seen += s; });
    second("d");
    EXPECT_EQ(seen, "ad");
    EXPECT_TRUE(visit.IsOpen());
}

TEST(ScreenVisit, AnAnswerThatOutlivesItsOwnerIsDropped) {
    int calls = 0;
    std::function<void()> late;
    {
        auto visit = std::make_unique<ScreenVisit>();
        visit->Begin();
        late = visit->Guard([&calls] { ++calls; });
    }
    // The visit was destroyed while still open, without End, so the wrapper must notice on its own
    // that its owner is gone.
    late();
    EXPECT_EQ(calls, 0);
}

} // namespace
