#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/Parameters.h"
#include "framework/StateMachineDescription.h"
#include "framework/StateMachineRunner.h"
#include "tests/engine/Support.h"

namespace {

using testsupport::LogCapture;

// With the check on, a value equal to its type's default is refused with one error line
// naming the key and leaves the key absent; the same value is stored with the check off.
TEST(Parameters, DefaultValueCheckRefusesZeroAndNone) {
    LogCapture log;
    framework::Parameters p;
    struct Case {
        const char* key;
        std::function<bool(framework::Parameters&, bool check)> reg;
        bool isDefault;
    };
    const Case cases[] = {
        {"zero", [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("zero", 0, false, check); }, true},
        {"none", [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("none", std::function<void()>(), false, check); },
         true},
        {"five", [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("five", 5, false, check); }, false},
        {"callback",
         [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("callback", std::function<void()>([] {}), false, check); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.errors.clear();
        EXPECT_EQ(c.reg(p, true), !c.isDefault);
        EXPECT_EQ(p.Contains(c.key), !c.isDefault);
        ASSERT_EQ(log.errors.size(), c.isDefault ? 1u : 0u);
        if (c.isDefault) {
            EXPECT_NE(log.errors[0].find(c.key), std::string::npos);
        }
        framework::Parameters unchecked;
        log.errors.clear();
        EXPECT_TRUE(c.reg(unchecked, false));
        EXPECT_TRUE(unchecked.Contains(c.key));
        EXPECT_TRUE(log.errors.empty());
    }
    // A key is replaced only when asked; a value of another type reads as absent.
    EXPECT_FALSE(p.RegisterKeyValue("five", 6, false, true));
    EXPECT_TRUE(p.RegisterKeyValue("five", 7, true, true));
    int five = 0;
    EXPECT_TRUE(p.GetValue("five", five));
    EXPECT_EQ(five, 7);
    float wrong = 0;
    EXPECT_FALSE(p.GetValue("five", wrong));
}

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
