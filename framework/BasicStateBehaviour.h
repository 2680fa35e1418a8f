#pragma once
// What a state does on entering and leaving it. Behaviours belong to their state; the runner
// that enters a state hands each of its behaviours itself, so a behaviour can move the machine
// on. Derived behaviours run the base enter or exit first.
namespace framework {

class StateAsset;
class StateMachineRunner;

class BasicStateBehaviour {
public:
    virtual ~BasicStateBehaviour() = default;

    virtual void OnEnterState(StateAsset& parentState);
    virtual void OnExitState(StateAsset& parentState);

    // The runner that entered this behaviour's state last, or null.
    StateMachineRunner* Runner() const { return runner_; }

private:
    friend class StateMachineRunner;
    StateMachineRunner* runner_ = nullptr;
};

}  // namespace framework
