#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The untyped machine behind StateMachine<TState>: states are small non-negative ids with an
// optional name each. Use StateMachine<TState> from game code; this class keeps the template thin.
class StateMachineCore {
public:
    struct Handlers {
        std::function<void()> enter = nullptr;
        std::function<void()> update = nullptr;
        std::function<void()> exit = nullptr;
    };

    explicit StateMachineCore(int initialState, std::vector<std::string> names = {});

    void Bind(int state, Handlers handlers);
    // Answers false (and logs) when no state carries that name.
    bool Bind(std::string_view name, Handlers handlers);
    void BindEnter(int state, std::function<void()> handler);
    void BindUpdate(int state, std::function<void()> handler);
    void BindExit(int state, std::function<void()> handler);

    void ChangeState(int next);
    void Update();

    int currentState() const { return current; }
    int previousState() const { return previous; }
    // The name given for the state, or its number when it has none.
    std::string stateName(int state) const;
    // -1 when no state carries that name.
    int stateId(std::string_view name) const;
    bool isInHandler() const { return handlerDepth > 0; }

private:
    Handlers* Find(int state);
    Handlers& Slot(int state);
    void Drain();
    void Run(int state, std::function<void()> Handlers::*which, const char* what);
    void Transition(int next);

    int current;
    int previous;
    std::vector<std::string> names;
    std::vector<std::pair<int, Handlers>> bound;
    std::deque<int> requested;
    int handlerDepth = 0;
};

} // namespace engine
