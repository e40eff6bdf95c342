#pragma once

#include "engine/fsm/StateMachineCore.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A state machine with one current state and enter / update / exit handlers per state.
//
//   enum class Scene { None, Login, Home };
//   engine::StateMachine<Scene> fsm(Scene::None, {"None", "Login", "Home"});
//   fsm.Bind(Scene::Login, {.enter = [&] { OpenLogin(); }, .exit = [&] { CloseLogin(); }});
//   fsm.Bind("Home", {.enter = ..., .update = ..., .exit = ...});   // by name, same thing
//   fsm.ChangeState(Scene::Login);   // exit of the current state, then enter of Login
//   fsm.Update();                    // once per frame: update of the current state
//
// Rules:
// - ChangeState runs the current state's exit, makes the new state current, then runs its
//   enter. Missing handlers are skipped.
// - A change asked for inside a handler (enter, update or exit) waits until that handler has
//   returned and then runs; several such requests run one after another in the order asked.
//   So an enter that asks for another state still finishes before the state is left.
// - Asking for the state that is already current (once the earlier requests have run) is
//   ignored and logged: re-entering would open a screen twice.
// - A handler that throws is logged and the machine carries on in the state it had reached.
// - Binding again replaces the handlers; the names given at construction are indexed by the
//   state's underlying value.
template <class TState> class StateMachine {
    static_assert(std::is_enum_v<TState> || std::is_integral_v<TState>, "states are enums or integers");

public:
    using Handlers = StateMachineCore::Handlers;

    explicit StateMachine(TState initialState, std::vector<std::string> names = {})
        : core(Id(initialState), std::move(names)) {}

    void Bind(TState state, Handlers handlers) { core.Bind(Id(state), std::move(handlers)); }
    bool Bind(std::string_view name, Handlers handlers) { return core.Bind(name, std::move(handlers)); }
    void BindEnter(TState state, std::function<void()> handler) {
        core.BindEnter(Id(state), std::move(handler));
    }
    void BindUpdate(TState state, std::function<void()> handler) {
        core.BindUpdate(Id(state), std::move(handler));
    }
    void BindExit(TState state, std::function<void()> handler) {
        core.BindExit(Id(state), std::move(handler));
    }

    void ChangeState(TState next) { core.ChangeState(Id(next)); }
    void Update() { core.Update(); }

    TState currentState() const { return static_cast<TState>(core.currentState()); }
    TState previousState() const { return static_cast<TState>(core.previousState()); }
    std::string stateName(TState state) const { return core.stateName(Id(state)); }
    std::string currentStateName() const { return core.stateName(core.currentState()); }
    bool isInHandler() const { return core.isInHandler(); }

private:
    static int Id(TState state) { return static_cast<int>(state); }
    StateMachineCore core;
};

} // namespace engine
