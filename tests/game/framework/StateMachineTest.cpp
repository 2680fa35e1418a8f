#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/StateMachineDescription.h"
#include "framework/StateMachineRunner.h"
#include "tests/engine/Support.h"

namespace {

class Recorder : public framework::BasicStateBehaviour {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> onEnter;
    void OnEnterState(framework::StateAsset& state) override {
        BasicStateBehaviour::OnEnterState(state);
        log_.push_back("enter " + name_);
        if (onEnter) onEnter();
    }
    void OnExitState(framework::StateAsset& state) override {
        BasicStateBehaviour::OnExitState(state);
        log_.push_back("exit " + name_);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// The runner enters its initial state at start; a transition runs every exit action of the
// old state before any enter action of the new one, and one asked for from inside an enter
// action runs once the current transition is done. Without a running runner nothing happens.
TEST(StateMachineRunner, ExitsTheOldStateBeforeEnteringTheNew) {
    std::vector<std::string> log;
    auto machine = std::make_shared<framework::StateMachineDescription>();
    framework::StateAsset& a = machine->AddState("A");
    framework::StateAsset& b = machine->AddState("B");
    framework::StateAsset& c = machine->AddState("C");
    for (framework::StateAsset* s : {&a, &b, &c})
        for (const char* part : {"1", "2"}) s->AddBehaviour(std::make_unique<Recorder>(log, s->name() + part));
    machine->StartTransition(b);
    EXPECT_TRUE(log.empty());

    engine::Scene scene;
    auto* runner = scene.Create("Machine")->AddComponent<framework::StateMachineRunner>();
    runner->description = machine;
    runner->initialState = &a;
    scene.Step(testsupport::kExactFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A1", "enter A2"}));
    EXPECT_EQ(machine->runner(), runner);

    log.clear();
    b.Behaviour<Recorder>()->onEnter = [&] { machine->StartTransition(c); };
    machine->StartTransition(b);
    EXPECT_EQ(log, (std::vector<std::string>{"exit A1", "exit A2", "enter B1", "enter B2", "exit B1", "exit B2", "enter C1", "enter C2"}));
    EXPECT_EQ(runner->CurrentState(), &c);
    EXPECT_EQ(b.Behaviour<Recorder>()->Runner(), runner);

    scene.Destroy(&runner->gameObject());
    scene.Step(testsupport::kExactFrame);
    EXPECT_EQ(machine->runner(), nullptr);
    log.clear();
    machine->StartTransition(a);
    EXPECT_TRUE(log.empty());
}

}  // namespace
