#pragma once
// The scene-component side of a state machine: the component owns the machine, enters the
// starting state on its first frame and runs the current state's update every frame.
//
//   class MySceneFSM : public GameFSM<MyState> {
//       MyState startingState() const override { return MyState::Login; }
//   };
//
// The machine exists from construction, so handlers can be bound in Awake before Start enters
// the starting state.

#include "engine/core/Component.h"
#include "engine/fsm/StateMachine.h"

#include <memory>
#include <string>
#include <vector>

class RunnableFSM : public engine::Component {
public:
    void Update() override { RunUpdate(); }

protected:
    virtual void RunUpdate() = 0;
};

template <class TState> class BaseFSM : public RunnableFSM {
public:
    explicit BaseFSM(TState initialState, std::vector<std::string> stateNames = {})
        : m_Fsm(std::make_unique<engine::StateMachine<TState>>(initialState, std::move(stateNames))) {}

    engine::StateMachine<TState>& fsm() { return *m_Fsm; }
    const engine::StateMachine<TState>& fsm() const { return *m_Fsm; }

    void Start() override {
        m_Fsm->ChangeState(startingState());
        OnFSMStarted();
    }

protected:
    virtual TState startingState() const = 0;
    virtual void OnFSMStarted() {}
    virtual void OnFSMReturn() {}
    void RunUpdate() override { m_Fsm->Update(); }

    std::unique_ptr<engine::StateMachine<TState>> m_Fsm;
};

template <class TState> class GameFSM : public BaseFSM<TState> {
public:
    using BaseFSM<TState>::BaseFSM;
};
