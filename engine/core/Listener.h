#pragma once

#include <cstdint>

namespace engine {

// The token AddListener hands back; removing by token takes out only that one handler, so a
// screen can detach what it attached without touching anyone else's listeners.
struct Listener {
    std::uint64_t id = 0;

    bool valid() const { return id != 0; }
    bool operator==(const Listener&) const = default;
};

namespace detail {
std::uint64_t NextListenerId();
} // namespace detail

} // namespace engine
