#pragma once

#include <functional>
#include <map>

template <class State>
struct StateTransition {
    State mInitState;
    State mEndState;

    auto operator<=>(const StateTransition&) const = default;
};

/// A state that changes only along registered transitions; any other request is ignored.
template <class State>
class FiniteStateMachine {
public:
    using Callback = std::function<void()>;

    void Initialise(State state) { mState = state; }

    /// The first registration of a pair stays.
    void AddTransition(State init, State end, Callback callback = {})
    {
        mTransitions.emplace(StateTransition<State>{init, end}, std::move(callback));
    }

    void Advance(State nextState)
    {
        const auto transition = mTransitions.find({mState, nextState});
        if (mbLocked || transition == mTransitions.end())
            return;
        mPrevState = mState;
        mState = nextState;
        if (transition->second)
            transition->second();
    }

    void Lock() { mbLocked = true; }

    /// Also tries to go back to the state before the last transition.
    void Unlock()
    {
        mbLocked = false;
        Advance(mPrevState);
    }

    State GetState() const { return mState; }
    State GetPrevState() const { return mPrevState; }

private:
    State mState{};
    State mPrevState{};
    bool mbLocked = false;
    std::map<StateTransition<State>, Callback> mTransitions;
};
