/*
 * Hands out listener ids from an atomic counter, starting at 1 because 0 means no listener.
 */
#include "engine/core/Listener.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextListenerId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine::detail
