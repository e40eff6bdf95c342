/*
 * Runs the enter, update and exit handlers of integer states and puts state changes through a
 * queue. ChangeState adds a request and drains the queue at once, unless a handler is running;
 * then the outer Drain or Update picks it up. Run keeps count of handler depth, which is how the
 * other methods know they were called from inside a handler. The initial state becomes current
 * without its enter being run.
 */
#include "engine/fsm/StateMachineCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

StateMachineCore::StateMachineCore(int initialState, std::vector<std::string> stateNames)
    : current(initialState), previous(initialState), names(std::move(stateNames)) {}

StateMachineCore::Handlers* StateMachineCore::Find(int state) {
    auto it = std::find_if(bound.begin(), bound.end(), [&](const auto& b) { return b.first == state; });
    return it == bound.end() ? nullptr : &it->second;
}

StateMachineCore::Handlers& StateMachineCore::Slot(int state) {
    if (Handlers* h = Find(state)) {
        return *h;
    }
    return bound.emplace_back(state, Handlers{}).second;
}

void StateMachineCore::Bind(int state, Handlers handlers) {
    // Replaces all three handlers, so an update set earlier through BindUpdate is lost if the new
    // set has none; the single Bind calls change just their own.
    Slot(state) = std::move(handlers);
}

bool StateMachineCore::Bind(std::string_view name, Handlers handlers) {
    const int id = stateId(name);
    if (id < 0) {
        LogWarning("StateMachine::Bind: no state is named '" + std::string(name) + "'; nothing bound");
        return false;
    }
    Bind(id, std::move(handlers));
    return true;
}

void StateMachineCore::BindEnter(int state, std::function<void()> handler) {
    Slot(state).enter = std::move(handler);
}

void StateMachineCore::BindUpdate(int state, std::function<void()> handler) {
    Slot(state).update = std::move(handler);
}

void StateMachineCore::BindExit(int state, std::function<void()> handler) {
    Slot(state).exit = std::move(handler);
}

std::string StateMachineCore::stateName(int state) const {
    // A state outside the list or with an empty name is shown as its number; the sign is checked
    // before the cast to an unsigned index.
    if (state >= 0 && static_cast<std::size_t>(state) < names.size() && !names[state].empty()) {
        return names[state];
    }
    return std::to_string(state);
}

int StateMachineCore::stateId(std::string_view name) const {
    // With duplicate names the first one wins.
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void StateMachineCore::Run(int state, std::function<void()> Handlers::*which, const char* what) {
    Handlers* h = Find(state);
    if (!h || !(h->*which)) {
        return;
    }
    // A copy, so a handler that rebinds its own state does not free the code it is running.
    const std::function<void()> handler = h->*which;
    ++handlerDepth;
    try {
        handler();
    } catch (const std::exception& e) {
        LogWarning("StateMachine: " + std::string(what) + " of state " + stateName(state) +
                   " failed: " + e.what());
    } catch (...) {
        LogWarning("StateMachine: " + std::string(what) + " of state " + stateName(state) + " failed");
    }
    // Reached after a throw as well, since both catches fall through; otherwise the depth would
    // stay above 0 and later changes would queue without running.
    --handlerDepth;
}

void StateMachineCore::Transition(int next) {
    // Compared when the request runs, not when it was made: in state 1, queued requests for 2 and
    // then 1 both take effect.
    if (next == current) {
        Log("StateMachine: already in state " + stateName(next) + "; the change is ignored");
        return;
    }
    Run(current, &Handlers::exit, "exit");
    // The exit handler still sees the old state as current; the enter handler sees the new one,
    // with the old in previous.
    previous = current;
    current = next;
    Run(current, &Handlers::enter, "enter");
}

void StateMachineCore::Drain() {
    while (!requested.empty()) {
        const int state = requested.front();
        // Removed before the transition, whose handlers may append more. If enter of 1 asks for 2
        // and 3, the loop then runs exit 1, enter 2, exit 2, enter 3.
        requested.pop_front();
        Transition(state);
    }
}

void StateMachineCore::ChangeState(int next) {
    requested.push_back(next);
    if (handlerDepth > 0) {
        return; // the outermost call (or Update) drains the queue once the handler is done
    }
    Drain();
}

void StateMachineCore::Update() {
    if (handlerDepth > 0) {
        LogWarning("StateMachine::Update called from inside a handler; skipped");
        return;
    }
    Run(current, &Handlers::update, "update");
    // Changes requested by the update handler take effect before this call returns.
    Drain();
}

} // namespace engine
