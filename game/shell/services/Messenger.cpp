/*
 * Keeps one process-wide registry that maps each message name to its event. AddListener creates a
 * missing entry, while Broadcast and RemoveListener only look one up, so an unknown name does
 * nothing there. Cleanup then drops the entries not marked permanent.
 */
#include "game/shell/services/Messenger.h"

#include <map>
#include <set>

namespace {

struct Registry {
    std::map<std::string, engine::Event<>, std::less<>> messages;
    std::set<std::string, std::less<>> permanent;
};

Registry& Messages() {
    static Registry registry;
    return registry;
}

} // namespace

engine::Listener Messenger::AddListener(const std::string& message, std::function<void()> handler) {
    return Messages().messages[message].AddListener(std::move(handler));
}

void Messenger::RemoveListener(const std::string& message, engine::Listener listener) {
    auto& messages = Messages().messages;
    if (auto it = messages.find(message); it != messages.end()) {
        it->second.RemoveListener(listener);
    }
}

void Messenger::Broadcast(const std::string& message) {
    auto& messages = Messages().messages;
    if (auto it = messages.find(message); it != messages.end()) {
        // Invoke runs over its own snapshot of the listeners, so a listener may even clean up.
        it->second.Invoke();
    }
}

void Messenger::MarkAsPermanent(const std::string& message) {
    // Marks are stored apart from the events, so a message can be marked before it has a listener,
    // and the mark itself survives Cleanup.
    Messages().permanent.insert(message);
}

void Messenger::Cleanup() {
    Registry& registry = Messages();
    for (auto it = registry.messages.begin(); it != registry.messages.end();) {
        // erase returns the next valid iterator; stepping on from an erased one would be
        // undefined.
        it = registry.permanent.contains(it->first) ? std::next(it) : registry.messages.erase(it);
    }
}

std::size_t Messenger::messageCount() {
    return Messages().messages.size();
}
