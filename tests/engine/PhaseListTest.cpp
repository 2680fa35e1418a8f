// The frame calls each phase only on components whose class overrides it; these check that the
// calls, their order and their skips stay as if every component were visited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {

using CallLog = std::vector<std::string>;

// Overrides Update alone, so a call to any other phase leaves no trace in the log.
struct UpdateOnly : Component {
    CallLog* log;
    std::string id;
    UpdateOnly(CallLog* l, std::string i) : log(l), id(std::move(i)) {}
    void Update() override { log->push_back(id + ":Update"); }
};

// The LateUpdate counterpart, used to show that the order of phases wins over the order of adding.
struct LateOnly : Component {
    CallLog* log;
    std::string id;
    LateOnly(CallLog* l, std::string i) : log(l), id(std::move(i)) {}
    void LateUpdate() override { log->push_back(id + ":LateUpdate"); }
};

// Overrides all three frame phases, so its entries also show whether a fixed step ran.
struct EveryPhase : Component {
    CallLog* log;
    std::string id;
    EveryPhase(CallLog* l, std::string i) : log(l), id(std::move(i)) {}
    void FixedUpdate() override { log->push_back(id + ":FixedUpdate"); }
    void Update() override { log->push_back(id + ":Update"); }
    void LateUpdate() override { log->push_back(id + ":LateUpdate"); }
};

// Overrides nothing; it stands among the others to show that leaving the phases to the defaults
// does not disturb its neighbours.
struct Idle : Component {};

// Marks victim for destruction from its own Update, before the victim's turn in the same pass.
struct Destroyer : Component {
    // Borrowed and set by the test. It is cleared after use, so the component is marked once and
    // no pointer to it is kept after it is freed.
    Component* victim = nullptr;
    void Update() override {
        if (victim) scene().Destroy(victim);
        victim = nullptr;
    }
};

// Used both as the frame length and as the fixed step, which makes FixedUpdate run once in each
// Step.
constexpr float kStep = testsupport::kExactFrame;  // one fixed step a frame

}  // namespace

TEST(PhaseList, OnlyOverriddenPhasesRunInTheOrderAddedFrameAfterFrame) {
    CallLog log;
    Scene scene;
    scene.time.fixedDeltaTime = kStep;
    GameObject* go = scene.Create("a");
    go->AddComponent<Idle>();
    go->AddComponent<LateOnly>(&log, "late");
    go->AddComponent<UpdateOnly>(&log, "update");
    scene.Create("b")->AddComponent<EveryPhase>(&log, "every");
    // Each phase goes through all objects before the next one begins. "late" was added before
    // "update" but logs after it, and within a phase the order of adding decides.
    const CallLog frame{"every:FixedUpdate", "update:Update", "every:Update", "late:LateUpdate", "every:LateUpdate"};
    for (int i = 0; i < 3; ++i) {
        log.clear();
        scene.Step(kStep);
        EXPECT_EQ(log, frame) << "frame " << i;
    }
}

TEST(PhaseList, DisabledOrInactiveComponentsAreSkippedAndComeBackInTheirPlace) {
    CallLog log;
    Scene scene;
    scene.time.fixedDeltaTime = 1;  // no fixed steps
    auto* first = scene.Create("a")->AddComponent<UpdateOnly>(&log, "first");
    GameObject* second = scene.Create("b");
    second->AddComponent<UpdateOnly>(&log, "second");
    scene.Create("c")->AddComponent<UpdateOnly>(&log, "third");
    scene.Step(0.1f);
    first->SetEnabled(false);
    second->SetActive(false);
    log.clear();
    scene.Step(0.1f);
    EXPECT_EQ(log, CallLog{"third:Update"});
    first->SetEnabled(true);
    second->SetActive(true);
    log.clear();
    scene.Step(0.1f);
    // Coming back does not move a component to the end: "first" and "second" again run ahead of
    // "third", which never left.
    EXPECT_EQ(log, (CallLog{"first:Update", "second:Update", "third:Update"}));
}

TEST(PhaseList, AComponentDestroyedDuringAPhaseIsNotCalledAgain) {
    CallLog log;
    Scene scene;
    scene.time.fixedDeltaTime = 1;
    auto* destroyer = scene.Create("a")->AddComponent<Destroyer>();
    GameObject* doomed = scene.Create("b");
    auto* victim = doomed->AddComponent<EveryPhase>(&log, "victim");
    scene.Create("c")->AddComponent<EveryPhase>(&log, "other");
    // Lets all components start while no victim is set, so the next frame holds ordinary phases
    // only.
    scene.Step(0.1f);
    destroyer->victim = victim;
    log.clear();
    scene.Step(0.1f);
    // The victim comes after the destroyer in the pass, so it already misses the Update of the
    // frame in which it is marked, and its LateUpdate too.
    EXPECT_EQ(log, (CallLog{"other:Update", "other:LateUpdate"}));
    EXPECT_EQ(doomed->components().size(), 0u);
    // The replacement is marked twice, through its object here and by the destroyer during the
    // next Update. It must go only once and must not log anything.
    destroyer->victim = doomed->AddComponent<UpdateOnly>(&log, "replacement");
    scene.Destroy(doomed);
    log.clear();
    scene.Step(0.1f);
    scene.Step(0.1f);
    // Two frames of the one remaining logger. The object count of 2 is the destroyer's object and
    // "c".
    EXPECT_EQ(log, (CallLog{"other:Update", "other:LateUpdate", "other:Update", "other:LateUpdate"}));
    EXPECT_EQ(scene.objectCount(), 2u);
}

TEST(PhaseList, SurvivorsOfALoadRunInTheNewSceneOnlyAndLeaveItWhenDestroyed) {
    CallLog log;
    Scene before, after;
    for (Scene* s : {&before, &after}) s->time.fixedDeltaTime = 1;
    GameObject* survivor = before.Create("survivor");
    survivor->dontDestroyOnLoad = true;
    survivor->AddComponent<Idle>();
    survivor->AddComponent<UpdateOnly>(&log, "survivor");
    // The child has no flag of its own and moves because its parent does; "left" has neither and
    // stays behind to be unloaded.
    before.Create("child", &survivor->transform())->AddComponent<LateOnly>(&log, "child");
    before.Create("left")->AddComponent<UpdateOnly>(&log, "left");
    after.Create("native")->AddComponent<EveryPhase>(&log, "native");
    before.Step(0.1f);  // the idle component leaves its phases here, before the move

    before.MoveSurvivorsTo(after);
    before.Unload();
    log.clear();
    before.Step(0.1f);
    EXPECT_TRUE(log.empty()) << "nothing of the survivor runs in the scene it left";
    after.Step(0.1f);
    // Survivors join behind the components the new scene already had, so "native" leads in both
    // phases although the survivor was created earlier.
    EXPECT_EQ(log, (CallLog{"native:Update", "survivor:Update", "native:LateUpdate", "child:LateUpdate"}));

    after.Destroy(survivor);
    after.Step(0.1f);
    log.clear();
    // Both scenes are stepped after the destruction, since a leftover entry in either one would
    // show up in the log.
    before.Step(0.1f);
    after.Step(0.1f);
    EXPECT_EQ(log, (CallLog{"native:Update", "native:LateUpdate"}));
}

// Pooled copies are made long before they first run; once one copy of a class has shown which
// phases it leaves to the defaults, the others must still get the phases their class overrides.
TEST(PhaseList, CopiesThatWaitedInactiveRunTheirPhasesAfterTheirClassWasSeen) {
    // These classes are local to the test, so no component of theirs has run before it and the
    // scene meets them for the first time here.
    struct PooledUpdate : UpdateOnly {
        using UpdateOnly::UpdateOnly;
    };
    struct PooledLate : LateOnly {
        using LateOnly::LateOnly;
    };
    CallLog log;
    Scene scene;
    scene.time.fixedDeltaTime = kStep;
    std::vector<GameObject*> pool;
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = scene.Create("copy");
        // Switched off before the components are added, so even Awake waits until the copy is
        // activated.
        copy->SetActive(false);
        copy->AddComponent<PooledLate>(&log, "late" + std::to_string(i));
        copy->AddComponent<PooledUpdate>(&log, "update" + std::to_string(i));
        pool.push_back(copy);
    }
    GameObject* live = scene.Create("live");
    live->AddComponent<PooledUpdate>(&log, "live");
    live->AddComponent<PooledLate>(&log, "liveLate");
    scene.Step(kStep);
    // The live object is the first of both classes to run, and the waiting copies, although added
    // earlier, stay silent.
    EXPECT_EQ(log, (CallLog{"live:Update", "liveLate:LateUpdate"}));

    for (GameObject* copy : pool) copy->SetActive(true);
    scene.Step(kStep);  // they start
    log.clear();
    scene.Step(kStep);
    // The copies run ahead of "live" because they were added first; the later activation does not
    // count. Fixed steps run too, but neither class overrides FixedUpdate.
    EXPECT_EQ(log, (CallLog{"update0:Update", "update1:Update", "live:Update", "late0:LateUpdate", "late1:LateUpdate", "liveLate:LateUpdate"}));

    GameObject* later = scene.Create("later");
    later->AddComponent<PooledLate>(&log, "laterLate");
    later->AddComponent<PooledUpdate>(&log, "later");
    scene.Step(kStep);
    log.clear();
    scene.Step(kStep);
    // Objects made after the classes are known still get their phases, and they line up behind all
    // the earlier ones.
    EXPECT_EQ(log, (CallLog{"update0:Update", "update1:Update", "live:Update", "later:Update", "late0:LateUpdate", "late1:LateUpdate",
                        "liveLate:LateUpdate", "laterLate:LateUpdate"}));
}
