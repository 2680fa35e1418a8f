/*
 * Checks how the scheduler starts, resumes, stops and moves coroutines owned by a component. Start
 * runs a routine up to its first co_await at once, and each later Step resumes it when its wait is
 * over, so a routine that waits with NextFrame has run k + 1 times after k frames; the expected
 * counts below follow from that. Routines report through pointers to the test's own variables.
 * They end by returning, by Stop or StopAll, or when their object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

struct Host : Component {};

// Sets its flag when the routine's frame is destroyed, so a test sees the routine really ended.
struct EndFlag {
    bool* ended;
    ~EndFlag() { *ended = true; }
};

Routine AfterScaled(float seconds, bool* done) {
    co_await WaitScaled{seconds};
    *done = true;
}

Routine AfterRealtime(float seconds, bool* done) {
    co_await WaitRealtime{seconds};
    *done = true;
}

// Counts its steps, one a frame, until its frame is destroyed.
Routine Ticker(int* ticks, bool* ended) {
    // A local of the coroutine lives in its frame, so its destructor runs when the frame is
    // dropped, even though the loop never returns.
    EndFlag flag{ended};
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

Routine RecordFrames(const Scene* scene, std::vector<std::int64_t>* frames) {
    for (;;) {
        // The first entry is the frame in which Start was called, since this runs before the first
        // wait.
        frames->push_back(scene->time.frameCount);
        co_await NextFrame{};
    }
}

// Its first step starts the routine it then waits for, as a fade waits for its interpolation.
Routine WaitsForOneItStarts(Scene* scene, Component* owner, int* ticks, bool* innerEnded, bool* done) {
    RoutineHandle inner = scene->routines.Start(*owner, Ticker(ticks, innerEnded));
    while (*ticks < 3) co_await NextFrame{};
    // The ticker would never end by itself, so its flag is set only through this Stop.
    scene->routines.Stop(inner);
    *done = true;
}

struct RoutineTest : ::testing::Test {
    // Declared first, since the members below are created in it.
    Scene scene;
    GameObject* go = scene.Create("host");
    Host* host = go->AddComponent<Host>();
    int ticks = 0;
    bool ended = false;
    void SetUp() override { scene.time.fixedDeltaTime = 1.0f; }
};

}  // namespace

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealtimeWaitsGoOn) {
    bool scaledDone = false, realDone = false;
    scene.time.timeScale = 0;
    scene.routines.Start(*host, AfterScaled(0.5f, &scaledDone));
    scene.routines.Start(*host, AfterRealtime(0.5f, &realDone));
    scene.Step(0.25f);
    EXPECT_FALSE(realDone);
    // Unscaled time reaches 0.25 + 0.25 = 0.5 s, exactly the wait, and that is enough to end it.
    scene.Step(0.25f);
    EXPECT_TRUE(realDone);
    for (int i = 0; i < 10; ++i) scene.Step(0.25f);
    EXPECT_FALSE(scaledDone);
    scene.time.timeScale = 2;
    scene.Step(0.125f);
    // One frame gives 0.125 * 2 = 0.25 s, half the wait, so the frozen frames before it added
    // nothing.
    EXPECT_FALSE(scaledDone);
    scene.Step(0.125f);
    EXPECT_TRUE(scaledDone) << "two frames of 0.125 s at time scale 2 are 0.5 s of game time";
    EXPECT_EQ(scene.routines.count(), 0u);
}

TEST_F(RoutineTest, NextFrameResumesOnTheFollowingFrameWhereverItStarted) {
    struct StartsInUpdate : Component {
        std::vector<std::int64_t>* frames;
        explicit StartsInUpdate(std::vector<std::int64_t>* f) : frames(f) {}
        void Update() override {
            if (scene().time.frameCount == 2) scene().routines.Start(*this, RecordFrames(&scene(), frames));
        }
    };
    std::vector<std::int64_t> fromOutside, fromUpdate;
    scene.routines.Start(*host, RecordFrames(&scene, &fromOutside));
    go->AddComponent<StartsInUpdate>(&fromUpdate);
    for (int i = 0; i < 4; ++i) scene.Step(0.1f);
    EXPECT_EQ(fromOutside, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(fromUpdate, (std::vector<std::int64_t>{2, 3, 4})) << "runs to its first wait at once, then once a frame";
}

TEST_F(RoutineTest, RoutineStartedByARoutineWaitsForTheNextFrame) {
    struct Chain {
        // A static function with parameters keeps what it needs in the coroutine frame; the
        // captures of a lambda would stay in the lambda object.
        static Routine Outer(Scene* scene, Host* host, std::vector<std::int64_t>* frames) {
            co_await NextFrame{};
            scene->routines.Start(*host, RecordFrames(scene, frames));
        }
    };
    std::vector<std::int64_t> frames;
    scene.routines.Start(*host, Chain::Outer(&scene, host, &frames));
    scene.Step(0.1f);
    scene.Step(0.1f);
    // Frame 1 appears once: the new routine takes its first step inside Start and is not resumed
    // again in the same frame.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    scene.routines.Start(*host, Ticker(&ticks, &ended));
    host->SetEnabled(false);
    scene.Step(0.1f);
    scene.Step(0.1f);
    // One step in Start and one in each of two frames: the component's enabled flag does not
    // matter.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(ended);
}

TEST_F(RoutineTest, DeactivatingTheObjectOrAParentEndsItsRoutinesAndOnlyThose) {
    enum class Via { Object, Parent, MovedUnderInactive };
    struct Case { const char* name; Via via; };
    for (Case c : {Case{"object", Via::Object}, Case{"parent", Via::Parent},
                   Case{"moved under an inactive parent", Via::MovedUnderInactive}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        GameObject* parent = s.Create("parent");
        GameObject* child = s.Create("child", &parent->transform());
        GameObject* asleep = s.Create("asleep");
        asleep->SetActive(false);
        Host* h = child->AddComponent<Host>();
        Host* bystander = s.Create("bystander")->AddComponent<Host>();
        int n = 0, bystanderTicks = 0;
        bool gone = false, bystanderGone = false;
        RoutineHandle handle = s.routines.Start(*h, Ticker(&n, &gone));
        RoutineHandle other = s.routines.Start(*bystander, Ticker(&bystanderTicks, &bystanderGone));
        // Brings both counters to 2, one from Start and one from this frame.
        s.Step(0.1f);
        switch (c.via) {
            // Switched off and on again before the next frame, so the routine has to end at the
            // switch itself, not at a check in the next Step.
            case Via::Object: child->SetActive(false); child->SetActive(true); break;
            case Via::Parent: parent->SetActive(false); parent->SetActive(true); break;
            case Via::MovedUnderInactive:
                // The child's own flag stays on; it becomes inactive only through its new parent,
                // then active again on the way back.
                child->transform().SetParent(&asleep->transform());
                child->transform().SetParent(&parent->transform());
                break;
        }
        EXPECT_FALSE(s.routines.IsRunning(handle)) << "reactivation does not bring a routine back";
        s.Step(0.1f);
        s.Step(0.1f);
        // Still 2 from before the switch, while the bystander goes on to 1 + 3 = 4.
        EXPECT_EQ(n, 2);
        EXPECT_TRUE(gone);
        EXPECT_TRUE(s.routines.IsRunning(other));
        EXPECT_EQ(bystanderTicks, 4);
        EXPECT_FALSE(bystanderGone);
        EXPECT_EQ(s.routines.count(), 1u);
        // A routine started after the switch-off runs.
        RoutineHandle again = s.routines.Start(*h, Ticker(&n, &gone));
        s.Step(0.1f);
        EXPECT_TRUE(s.routines.IsRunning(again));
        // From 2, the new routine adds one in Start and one in the frame.
        EXPECT_EQ(n, 4);
    }
}

TEST_F(RoutineTest, RoutineStartedOnAnInactiveObjectNeverRuns) {
    go->SetActive(false);
    RoutineHandle handle = scene.routines.Start(*host, Ticker(&ticks, &ended));
    // An empty handle: not even the first step runs, so the ticks stay at 0.
    EXPECT_FALSE(handle);
    scene.Step(0.1f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(scene.routines.count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheObjectOrComponentEndsItsRoutinesAtTheEndOfTheFrame) {
    struct Case { const char* name; bool componentOnly; };
    for (Case c : {Case{"object", false}, Case{"component", true}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        GameObject* g = s.Create("host");
        Host* h = g->AddComponent<Host>();
        int n = 0;
        bool gone = false;
        s.routines.Start(*h, Ticker(&n, &gone));
        if (c.componentOnly) s.Destroy(h);
        else s.Destroy(g);
        s.Step(0.1f);
        // 1 from Start and 1 from this frame, because the object or component is freed only when
        // the frame ends.
        EXPECT_EQ(n, 2) << "still runs in the frame of the Destroy call";
        s.Step(0.1f);
        EXPECT_EQ(n, 2);
        EXPECT_TRUE(gone);
        EXPECT_EQ(s.routines.count(), 0u);
    }
}

TEST_F(RoutineTest, StopByHandleAndStopAllOfAComponent) {
    Host* other = go->AddComponent<Host>();
    int otherTicks = 0;
    bool otherEnded = false, thirdEnded = false;
    int thirdTicks = 0;
    RoutineHandle first = scene.routines.Start(*host, Ticker(&ticks, &ended));
    // The second routine counts in thirdTicks and thirdEnded, the third one in otherTicks and
    // otherEnded.
    RoutineHandle second = scene.routines.Start(*host, Ticker(&thirdTicks, &thirdEnded));
    RoutineHandle third = scene.routines.Start(*other, Ticker(&otherTicks, &otherEnded));
    scene.Step(0.1f);

    scene.routines.Stop(first);
    EXPECT_FALSE(scene.routines.IsRunning(first));
    EXPECT_TRUE(scene.routines.IsRunning(second));
    scene.Step(0.1f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(ended);
    scene.routines.Stop(first);  // stale: harmless

    scene.routines.StopAll(*host);
    scene.Step(0.1f);
    // One from Start and two from the frames before StopAll; the frame after it adds nothing.
    EXPECT_EQ(thirdTicks, 3);
    EXPECT_TRUE(thirdEnded);
    EXPECT_TRUE(scene.routines.IsRunning(third)) << "another component's routine goes on";
    EXPECT_EQ(otherTicks, 4);
    EXPECT_FALSE(otherEnded);

    // A stop from outside ends the routine at once: its frame (and what it holds) goes now.
    scene.routines.Stop(third);
    EXPECT_TRUE(otherEnded);
    EXPECT_FALSE(scene.routines.IsRunning(third));
}

TEST_F(RoutineTest, RoutineCanStopItselfAndFinishedRoutinesAreGone) {
    struct Self {
        // Takes the handle by pointer because its value is assigned only after Start returns, by
        // which time the first step has run. It is read in the third step.
        static Routine StopsOnThird(RoutineScheduler* routines, const RoutineHandle* self, int* ticks, bool* ended) {
            EndFlag flag{ended};
            for (;;) {
                // The routine is running here, so its frame cannot go until it suspends; the count
                // stays at 3 afterwards.
                if (++*ticks == 3) routines->Stop(*self);
                co_await NextFrame{};
            }
        }
        static Routine Finishes(int* ticks) {
            ++*ticks;
            co_await NextFrame{};
            ++*ticks;
        }
    };
    RoutineHandle self;
    self = scene.routines.Start(*host, Self::StopsOnThird(&scene.routines, &self, &ticks, &ended));
    int finished = 0;
    RoutineHandle once = scene.routines.Start(*host, Self::Finishes(&finished));
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(scene.routines.IsRunning(self));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(scene.routines.IsRunning(once));
    EXPECT_EQ(scene.routines.count(), 0u);
}

TEST(Routine, WaitsCountOnTheirOwnScenesClock) {
    Scene first;
    Host* host = first.Create("host")->AddComponent<Host>();
    Scene second;  // made later: the current scene between frames
    // Lifts the cap on a frame's length so that the 10 s step counts in full.
    second.time.maximumDeltaTime = 10;
    second.Step(10);
    bool scaledDone = false, realDone = false;
    // A deadline taken from the other scene's clock, at 10 s, would lie at 10.25 s and not be
    // reached by the single frame below.
    first.routines.Start(*host, AfterScaled(0.25f, &scaledDone));
    first.routines.Start(*host, AfterRealtime(0.25f, &realDone));
    first.Step(0.25f);
    EXPECT_TRUE(scaledDone);
    EXPECT_TRUE(realDone);
}

// A routine that starts another in its first step and waits for it (as a loading sequence waits
// for its fade) sees it running until it ends, and stopping either by handle finds the right one.
TEST_F(RoutineTest, ARoutineStartedInsideAnotherFirstStepIsFoundByItsHandle) {
    struct Nest {
        static Routine Waits(RoutineScheduler* routines, Host* host, RoutineHandle* inner, bool* innerDone, bool* done) {
            *inner = routines->Start(*host, AfterScaled(0.25f, innerDone));
            while (routines->IsRunning(*inner)) co_await NextFrame{};
            *done = true;
        }
    };
    RoutineHandle inner;
    bool innerDone = false, done = false;
    RoutineHandle outer = scene.routines.Start(*host, Nest::Waits(&scene.routines, host, &inner, &innerDone, &done));
    EXPECT_TRUE(scene.routines.IsRunning(inner));
    EXPECT_TRUE(scene.routines.IsRunning(outer));
    // Two frames make 0.2 s, short of the inner 0.25 s wait; the three further ones pass it and
    // let the outer routine see the end.
    for (int i = 0; i < 2; ++i) scene.Step(0.1f);
    EXPECT_FALSE(done) << "the inner wait is not over";
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_TRUE(innerDone);
    EXPECT_TRUE(done);

    bool again = false;
    RoutineHandle second = scene.routines.Start(*host, Nest::Waits(&scene.routines, host, &inner, &innerDone, &again));
    // The outer routine learns of the stop only when it resumes and asks IsRunning, so it still
    // runs right after this.
    scene.routines.Stop(inner);
    EXPECT_TRUE(scene.routines.IsRunning(second));
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_TRUE(again) << "the stopped inner routine no longer holds the outer one";
}

// Whether started outside a frame or during one, a routine whose first step starts another is
// found as running by its handle until it really ends.
TEST_F(RoutineTest, ARoutineThatStartsAnotherInItsFirstStepIsStillFoundRunning) {
    for (bool duringAFrame : {false, true}) {
        SCOPED_TRACE(duringAFrame ? "started during a frame" : "started between frames");
        ticks = 0;
        ended = false;
        bool done = false;
        RoutineHandle outer;
        // outer gets its value only when this Start returns, after the nested Start has already
        // run.
        auto start = [&] { outer = scene.routines.Start(*host, WaitsForOneItStarts(&scene, host, &ticks, &ended, &done)); };
        if (duringAFrame) {
            bool started = false;
            // The lambda captures nothing: the function and the flag are parameters kept in the
            // coroutine frame, since the lambda object is gone after this statement.
            scene.routines.Start(*host, [](std::function<void()> begin, bool* flag) -> Routine {
                co_await NextFrame{};
                begin();
                *flag = true;
            }(start, &started));
            // The resumed starter calls start inside this Step, so two routines are added while
            // the scheduler is resuming others.
            scene.Step(0.1f);
            ASSERT_TRUE(started);
        } else {
            start();
        }
        EXPECT_TRUE(scene.routines.IsRunning(outer));
        for (int i = 0; i < 5 && !done; ++i) {
            EXPECT_TRUE(scene.routines.IsRunning(outer)) << "frame " << i;
            scene.Step(0.1f);
        }
        EXPECT_TRUE(done);
        EXPECT_TRUE(ended);
        EXPECT_FALSE(scene.routines.IsRunning(outer));
    }
}

namespace {
// Makes room for many routines from inside its own step, as a wave spawning soldiers does.
Routine ReservesWhileRunning(Scene* scene, int* ticks) {
    for (;;) {
        // Asks for 1000, then 2000, then 3000 places, so each call wants more room than the last
        // and comes while this routine is still running.
        scene->routines.Reserve(static_cast<std::size_t>(1000 + *ticks * 1000));
        ++*ticks;
        co_await NextFrame{};
    }
}
}  // namespace

TEST_F(RoutineTest, RoomMadeFromInsideAStepLeavesTheRunningRoutinesIntact) {
    int reserving = 0;
    scene.routines.Start(*host, ReservesWhileRunning(&scene, &reserving));
    scene.routines.Start(*host, Ticker(&ticks, &ended));
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    // One step in Start and three in frames for both routines, so none was lost or resumed twice.
    EXPECT_EQ(reserving, 4);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(scene.routines.count(), 2u);
}

// A load carries a survivor's routines into a scene that started its own since: both kinds are
// still found by their handles there, and stopping one ends only that one.
TEST(RoutineMove, RoutinesBroughtByALoadAreFoundBesideTheNewScenesOwn) {
    Scene before, after;
    GameObject* survivor = before.Create("survivor");
    survivor->dontDestroyOnLoad = true;
    Host* carried = survivor->AddComponent<Host>();
    Host* native = after.Create("native")->AddComponent<Host>();
    int oldTicks = 0, newTicks = 0, lateTicks = 0;
    bool oldEnded = false, newEnded = false, lateEnded = false;
    // Started in turn across the two scenes, so once merged the native routine lies between the
    // carried ones by age, and lookup cannot count on the arrivals being newer.
    RoutineHandle old = before.routines.Start(*carried, Ticker(&oldTicks, &oldEnded));
    RoutineHandle own = after.routines.Start(*native, Ticker(&newTicks, &newEnded));
    RoutineHandle late = before.routines.Start(*carried, Ticker(&lateTicks, &lateEnded));
    before.MoveSurvivorsTo(after);
    before.Unload();

    for (RoutineHandle h : {old, own, late}) EXPECT_TRUE(after.routines.IsRunning(h)) << h.id;
    after.routines.Stop(old);
    after.Step(0.1f);
    EXPECT_TRUE(oldEnded);
    EXPECT_FALSE(newEnded);
    EXPECT_FALSE(lateEnded);
    EXPECT_FALSE(after.routines.IsRunning(old));
    EXPECT_TRUE(after.routines.IsRunning(own));
    EXPECT_TRUE(after.routines.IsRunning(late));
}
