/*
 * Checks the listener lists behind events: adding, removing by token, and calling. The harder
 * cases change the list while it is being called, down to a listener that frees the event itself.
 * Copies of an event are expected to start empty.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::Listener;

TEST(EventTest, RemoveListenerTakesOutOnlyThatHandler) {
    Event<int> e;
    std::vector<std::string> calls;
    Listener a = e.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_TRUE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(a)) << "a token works once";
    // A default token belongs to no listener, so removing it reports false and changes nothing.
    EXPECT_FALSE(e.RemoveListener(Listener{}));
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    e.RemoveAllListeners();
    e.Invoke(3);
    EXPECT_EQ(calls.size(), 3u);
    // An empty handler is refused at once with an invalid token, so Invoke never meets it.
    EXPECT_FALSE(e.AddListener(nullptr).valid());
}

TEST(EventTest, ListenersMayRemoveThemselvesOrOthersDuringInvoke) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared before the handlers, which capture them by reference and read the tokens only when
    // called, after AddListener has filled them in.
    Listener self, later;
    self = e.AddListener([&] {
        calls.push_back("self");
        e.RemoveListener(self);
    });
    e.AddListener([&] {
        calls.push_back("remover");
        e.RemoveListener(later);
        e.AddListener([&] { calls.push_back("added"); });
    });
    later = e.AddListener([&] { calls.push_back("later"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}))
        << "a removed listener is skipped, an added one waits for the next Invoke";
    calls.clear();
    // Only the remover and the "added" listener of the first round are left. The remover adds
    // another one now, which again has to wait.
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(EventTest, AListenerMayFreeTheEventItIsCalledFrom) {
    auto owner = std::make_unique<Event<>>();
    int after = 0;
    // This destroys the event, and with it the stored handlers, in the middle of Invoke, so Invoke
    // must not touch the event's own members once the handler returns.
    owner->AddListener([&] { owner.reset(); });
    owner->AddListener([&] { ++after; });
    owner->Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0) << "the second listener went with its event";
}

TEST(EventTest, ACopyStartsWithoutListeners) {
    Event<> original;
    int calls = 0;
    original.AddListener([&] { ++calls; });
    Event<> copy = original;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.listenerCount(), 0u);
    original.Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
