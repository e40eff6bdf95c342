#pragma once
// The global event messenger: named messages with listeners, for code that broadcasts without
// knowing who listens. Messages marked permanent survive Cleanup, which the start-up runs so the
// game scene starts with only those. Main thread only.

#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <string>

class Messenger {
public:
    static engine::Listener AddListener(const std::string& message, std::function<void()> handler);
    static void RemoveListener(const std::string& message, engine::Listener listener);
    static void Broadcast(const std::string& message);
    static void MarkAsPermanent(const std::string& message);
    // Removes every message with its listeners, except the permanent ones.
    static void Cleanup();
    static std::size_t messageCount();
};
