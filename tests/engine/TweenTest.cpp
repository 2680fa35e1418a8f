/*
 * Drives the scene's tween system one Scene::Step at a time and checks what the tweens write, when
 * they complete and what their handles report. Tests start tweens on a fresh scene, step it by
 * fixed frame lengths, then compare the value or transform with the number that the elapsed time
 * must give. Float tweens write into a shared sink through a setter, transform tweens move the
 * fixture's object, and completions are counted. Since each expectation follows from the time
 * stepped so far, adding, dropping or resizing a step changes the numbers after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

// The scene is declared first because t is made by a call on it, and members are initialised in
// declaration order. The sink starts at -1, a value outside the tweened ranges, so a test can tell
// "nothing written yet" from "0 was written".
struct TweenTest : ::testing::Test {
    Scene scene;
    Transform& t = scene.Create("t")->transform();
    float value = -1;
    int completions = 0;
    // The setter and the counter below hold a pointer to the fixture, so the tweens using them
    // must not be stepped after it is gone. The scene that steps them is a member, which keeps the
    // two lifetimes together.
    std::function<void(float)> Setter() {
        return [this](float v) { value = v; };
    }
    std::function<void()> CountCompletion() {
        return [this] { ++completions; };
    }
    void SetUp() override {
        // Tests take frames of up to 0.5 s and count on the whole frame reaching the tweens, so
        // both time limits are set well above that.
        scene.time.fixedDeltaTime = 1.0f;
        scene.time.maximumDeltaTime = 1.0f;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
};

}  // namespace

TEST_F(TweenTest, KilledTweenNeverCompletesKillWithCompleteEndsAtTheEnd) {
    Tween plain = scene.tweens.Float(0, 10, 1, Setter()).SetEase(Ease::Linear).OnComplete(CountCompletion());
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5);
    plain.Kill();
    EXPECT_FALSE(plain.IsActive());
    // Eight more frames add 2 s to a tween of 1 s, so one that was still running would have moved
    // the value off 5 and counted a completion.
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completions, 0);

    // With a 5 s delay and endless loops this tween has no end of its own to run to. A completing
    // kill has to write the end value 10 itself and run the completion, without waiting for a
    // step.
    Tween completed = scene.tweens.Float(0, 10, 1, Setter()).SetDelay(5).SetLoops(-1).OnComplete(CountCompletion());
    completed.Kill(true);
    EXPECT_EQ(value, 10) << "even before its delay ran out";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());
    completed.Kill(true);
    EXPECT_EQ(completions, 1) << "a dead handle is inert";
}

// The first tween is over after 0.1 s, so the second may take its place in storage. If the old
// handle still reached it, Kill would end it, or the delay of 100 would hold the value back.
// Reading 0.5 after half a second rules out both.
TEST_F(TweenTest, StaleHandleDoesNotTouchTheTweenThatReusesItsSlot) {
    Tween first = scene.tweens.Float(0, 1, 0.1f, Setter());
    Frames(2, 0.1f);
    EXPECT_FALSE(first.IsActive());
    Tween second = scene.tweens.Float(0, 1, 1, Setter()).SetEase(Ease::Linear);
    first.Kill();
    first.SetDelay(100);
    EXPECT_TRUE(second.IsActive());
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, PunchOscillatesAroundTheStartAndEndsExactlyThere) {
    struct Case { const char* name; bool scale; float elasticity; };
    const Case cases[] = {{"position", false, 1}, {"scale", true, 1}, {"position, no elasticity", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These components have no exact binary form, so adding and subtracting an offset could
        // leave a rounding error. The exact comparison after the loop therefore demands that the
        // last step lands on the start itself.
        const Vec3 start(0.3f, 1.7f, -2.9f);
        if (c.scale) t.SetLocalScale(start);
        else t.SetLocalPosition(start);
        const Vec3 punch(0, 1, 0);
        if (c.scale) scene.tweens.PunchScale(t, punch, 1, 10, c.elasticity);
        else scene.tweens.PunchPosition(t, punch, 1, 10, c.elasticity);
        float lowest = 0, highest = 0;
        int crossings = 0;
        float previous = 0;
        // 110 steps of 0.01 s make 1.1 s, past the duration of 1 s, so the final step has run even
        // if the summed time rounds a little low.
        for (int i = 0; i < 110; ++i) {
            scene.Step(0.01f);
            float offset = (c.scale ? t.localScale() : t.localPosition()).y - start.y;
            lowest = std::min(lowest, offset);
            highest = std::max(highest, offset);
            if ((previous > 0 && offset < 0) || (previous < 0 && offset > 0)) ++crossings;
            // Only offsets other than zero are remembered, so a sample that falls exactly on the
            // start does not hide a crossing: 0.2, 0, -0.2 still counts as one.
            if (offset != 0) previous = offset;
        }
        EXPECT_EQ(c.scale ? t.localScale() : t.localPosition(), start);
        EXPECT_GT(highest, 0.5f);
        if (c.elasticity > 0) {
            EXPECT_LT(lowest, -0.3f) << "swings back past the start";
            EXPECT_GE(crossings, 8);
        } else {
            EXPECT_GE(lowest, 0.0f) << "without elasticity it stays on the punch side";
        }
        // The cases share one transform, so each must leave no tween behind that would go on
        // moving it in the next case.
        EXPECT_EQ(scene.tweens.activeCount(), 0);
    }
}

// Two arcs in 1 s take 0.5 s each, so the first peaks at 0.25 s. There the straight line is at y =
// 0.3 - 0.2 * 0.25 = 0.25 and the full height of 2 comes on top, giving 2.25. At 0.5 s the arc
// adds nothing and y is 0.2.
TEST_F(TweenTest, JumpArcsAndEndsExactlyAtItsEnd) {
    const Vec3 start(0.1f, 0.3f, 0.7f), end(0.7f, 0.1f, -0.3f);
    t.SetPosition(start);
    scene.tweens.Jump(t, end, 2, 2, 1).OnComplete(CountCompletion());
    scene.Step(0.25f);
    EXPECT_NEAR(t.position().y, glm::mix(start.y, end.y, 0.25f) + 2, 1e-4f) << "top of the first arc";
    scene.Step(0.25f);
    EXPECT_NEAR(t.position().y, glm::mix(start.y, end.y, 0.5f), 1e-4f) << "lands between the arcs";
    Frames(3, 0.25f);
    EXPECT_EQ(t.position(), end);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TransformTweensReachTheirEnd) {
    Transform& parent = scene.Create("parent")->transform();
    parent.SetLocalPosition({5, 0, 0});
    // Passing false keeps the local position of zero, so the object's world position becomes the
    // parent's, (5, 0, 0). Halfway from x = 5 to x = 1 is 3.
    t.SetParent(&parent, false);
    scene.tweens.Move(t, {1, 2, 3}, 1).SetEase(Ease::Linear);
    scene.Step(0.5f);
    EXPECT_NEAR(t.position().x, 3, 1e-4f) << "world move from (5,0,0) halfway to (1,2,3)";
    scene.Step(0.5f);
    EXPECT_NEAR(glm::distance(t.position(), Vec3(1, 2, 3)), 0, 1e-5f);

    // Three tweens run on one transform together, each on its own property, so none may overwrite
    // another's result. The turn of 90 degrees about y takes forward from +z to +x.
    scene.tweens.LocalMove(t, {0, 0, 2}, 1);
    scene.tweens.Scale(t, Vec3(3), 1);
    scene.tweens.LocalRotate(t, {0, 90, 0}, 1);
    Frames(2, 0.5f);
    EXPECT_EQ(t.localPosition(), Vec3(0, 0, 2));
    EXPECT_EQ(t.localScale(), Vec3(3));
    EXPECT_NEAR(glm::distance(t.forward(), Vec3(1, 0, 0)), 0, 1e-5f);
}

TEST_F(TweenTest, DelayedCallsOnScaledAndUnscaledTime) {
    int scaled = 0, unscaled = 0;
    scene.tweens.DelayedCall(0.5f, [&scaled] { ++scaled; });
    scene.tweens.DelayedCall(0.5f, [&unscaled] { ++unscaled; }).SetUpdate(TweenClock::Realtime);
    scene.time.timeScale = 0;
    scene.Step(0.25f);
    EXPECT_EQ(unscaled, 0);
    scene.Step(0.25f);
    EXPECT_EQ(unscaled, 1);
    // Ten more frames add 2.5 s of real time. The scaled call must not gather any of it, which the
    // two frames it still needs at time scale 1 confirm.
    Frames(10, 0.25f);
    EXPECT_EQ(scaled, 0) << "scaled time stands still at time scale 0";
    scene.time.timeScale = 1;
    scene.Step(0.25f);
    EXPECT_EQ(scaled, 0);
    scene.Step(0.25f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, StartDelayWaitsOnTheTweensOwnClock) {
    // The clock is chosen after the delay is set, and the delay still follows it. At time scale 0
    // the two steps give 0.75 s of real time; 0.5 s goes to the delay and 0.25 s to the tween.
    scene.tweens.Float(0, 1, 1, Setter()).SetEase(Ease::Linear).SetDelay(0.5f).SetUpdate(TweenClock::Realtime);
    scene.time.timeScale = 0;
    scene.Step(0.25f);
    EXPECT_EQ(value, -1) << "nothing applied during the delay";
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f) << "the delay's remainder carries into the tween";
}

// The third number is a speed here, not a time. Both distances are 10, the move's being the length
// of (0, 6, 8), so at 100 units per second each lasts 0.1 s, and a step of 0.05 s is half way.
TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistance) {
    Tween f = scene.tweens.Float(0, 10, 100, Setter()).SetEase(Ease::Linear).SetSpeedBased().OnComplete(CountCompletion());
    t.SetPosition({0, 0, 0});
    Tween m = scene.tweens.Move(t, {0, 6, 8}, 100).SetEase(Ease::Linear).SetSpeedBased().OnComplete(CountCompletion());
    scene.Step(0.05f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(f.Duration(), 0.1f);
    EXPECT_FLOAT_EQ(m.Duration(), 0.1f);
    EXPECT_NEAR(t.position().z, 4, 1e-4f);
    scene.Step(0.05f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(t.position(), Vec3(0, 6, 8));
    EXPECT_EQ(completions, 2);
}

// The fourth frame shows the difference: at 1.2 s a restart reads 0.2, a yoyo is on its way back
// at 1 - 0.2 = 0.8, and an incremental loop adds to the first loop's end for 1.2. The third yoyo
// loop runs forward again, so it also finishes at 1. The eleventh frame shows that the end value
// holds and the completion runs once.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case { const char* name; LoopType type; std::vector<float> values; };
    // Frames of 0.3 s over 1 s loops: the overshoot carries into the next loop.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.3f, 0.6f, 0.9f, 0.2f, 0.5f, 0.8f, 0.1f, 0.4f, 0.7f, 1.0f, 1.0f}},
        {"yoyo", LoopType::Yoyo, {0.3f, 0.6f, 0.9f, 0.8f, 0.5f, 0.2f, 0.1f, 0.4f, 0.7f, 1.0f, 1.0f}},
        {"incremental", LoopType::Incremental, {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        Tween tw = scene.tweens.Float(0, 1, 1, Setter()).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete(CountCompletion());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            scene.Step(0.3f);
            EXPECT_NEAR(value, c.values[i], 1e-4f) << "frame " << i;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tw.IsActive());
    }
    Tween forever = scene.tweens.Float(0, 1, 1, Setter()).SetEase(Ease::Linear).SetLoops(-1).OnComplete(CountCompletion());
    // 101 frames of 0.3 s make 30.3 s, which is 30 whole loops and 0.3 of the next. The wider
    // tolerance leaves room for the rounding that many additions gather.
    Frames(101, 0.3f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(value, 0.3f, 1e-3f);
    forever.Kill(true);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    Transform& other = scene.Create("other")->transform();
    // Only the address of this variable matters, as a target that is not a transform.
    int ownerTag = 0;
    Tween move = scene.tweens.Move(t, {1, 0, 0}, 1).OnComplete(CountCompletion());
    Tween scale = scene.tweens.Scale(t, Vec3(2), 1);
    // Move and Scale count t as their target without being told, whereas a float tween has to be
    // given one. Together they make the three that the kill must find.
    Tween tagged = scene.tweens.Float(0, 1, 1, Setter()).SetTarget(&t);
    Tween otherMove = scene.tweens.Move(other, {1, 0, 0}, 1);
    Tween otherTagged = scene.tweens.Float(0, 1, 1, Setter()).SetTarget(&ownerTag);
    Tween untagged = scene.tweens.DelayedCall(1, [] {});
    EXPECT_EQ(scene.tweens.Kill(&t), 3);
    EXPECT_FALSE(move.IsActive() || scale.IsActive() || tagged.IsActive());
    EXPECT_TRUE(otherMove.IsActive() && otherTagged.IsActive() && untagged.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(scene.tweens.Kill(nullptr), 0) << "null is no target, not every untagged tween";
    EXPECT_TRUE(untagged.IsActive());
    // No step has run since the move began, so the end position can only come from the completing
    // kill.
    EXPECT_EQ(scene.tweens.Kill(&other, true), 1);
    EXPECT_EQ(other.position(), Vec3(1, 0, 0));
}

// The completion starts a tween on the very target being killed. A kill that kept searching until
// the target had no tweens left would take the new one too, so the count must be 1 and the chained
// move must still reach x = 2.
TEST_F(TweenTest, KillByTargetWithCompleteLeavesTweensStartedByTheCompletion) {
    Tween chained;
    scene.tweens.Move(t, {1, 0, 0}, 1).OnComplete([this, &chained] { chained = scene.tweens.Move(t, {2, 0, 0}, 1); });
    EXPECT_EQ(scene.tweens.Kill(&t, true), 1);
    EXPECT_TRUE(chained.IsActive()) << "the completion's new tween is not one of those killed";
    Frames(2, 0.5f);
    EXPECT_EQ(t.position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, DestroyingAnObjectKillsTheTweensOfItsTransform) {
    GameObject* parent = scene.Create("parent");
    GameObject* child = scene.Create("child", &parent->transform());
    int tag = 0;
    Tween own = scene.tweens.Move(parent->transform(), {1, 0, 0}, 1).OnComplete(CountCompletion());
    // Changing the target alters which Kill call finds the tween, not which transform it writes
    // to. The child goes down with its parent, so this tween must end as well.
    Tween retargeted = scene.tweens.Scale(child->transform(), Vec3(2), 1).SetTarget(&tag).OnComplete(CountCompletion());
    Tween survivor = scene.tweens.Move(t, {1, 0, 0}, 1);
    scene.Step(0.25f);
    scene.Destroy(parent);
    scene.Step(0.25f);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(retargeted.IsActive()) << "a tween that moves a destroyed transform dies with it, whatever its target";
    EXPECT_TRUE(survivor.IsActive());
    // These frames carry the time well past 1 s, by when a tween that had survived would have
    // counted its completion.
    Frames(4, 0.25f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletionCanStartTheNextTweenWhichStepsFromTheNextFrame) {
    std::vector<float> second;
    Tween next;
    // The new tween must not take up time in the step that completes its maker. Its first step is
    // then a full 0.25 s, giving 10 + 10 * 0.25 = 12.5, and three more reach 20.
    scene.tweens.Float(0, 1, 0.5f, Setter()).OnComplete([this, &second, &next] {
        next = scene.tweens.Float(10, 20, 1, [&second](float v) { second.push_back(v); }).SetEase(Ease::Linear);
    });
    scene.Step(0.25f);
    scene.Step(0.25f);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(next.IsActive());
    EXPECT_TRUE(second.empty()) << "not stepped in the frame its maker ran";
    scene.Step(0.25f);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0], 12.5f) << "its first step is a whole frame";
    Frames(3, 0.25f);
    EXPECT_EQ(second.back(), 20);
    EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, TweenStartedFromAnUpdateCallbackStepsFromTheNextFrame) {
    std::vector<float> inner;
    bool started = false;
    scene.tweens.Float(0, 1, 1, Setter()).OnUpdate([&] {
        // OnUpdate runs at each step, so without this guard every frame would start another tween
        // and the list would hold more than the single 0.25 expected.
        if (started) return;
        started = true;
        scene.tweens.Float(0, 1, 1, [&inner](float v) { inner.push_back(v); }).SetEase(Ease::Linear);
    });
    scene.Step(0.25f);
    EXPECT_TRUE(inner.empty());
    scene.Step(0.25f);
    EXPECT_EQ(inner, std::vector<float>{0.25f});
}

// Unlike a tween started inside the tween pass, one started in a component's Update exists before
// that pass begins, so it gets this frame's 0.25 s.
TEST_F(TweenTest, TweenStartedInAComponentUpdateStepsThatFrame) {
    struct Starter : Component {
        float* value;
        explicit Starter(float* v) : value(v) {}
        void Update() override {
            if (scene().time.frameCount == 1) scene().tweens.Float(0, 1, 1, [this](float v) { *value = v; }).SetEase(Ease::Linear);
        }
    };
    scene.Create("starter")->AddComponent<Starter>(&value);
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f) << "the tween phase comes after Update";
}

TEST_F(TweenTest, OnUpdateRunsEveryStepAndSettersChain) {
    int updates = 0;
    Tween tw = scene.tweens.Float(0, 1, 1, Setter()).SetEase(Ease::InQuad).OnUpdate([&updates] { ++updates; });
    // Half a second in, InQuad gives 0.5 * 0.5 = 0.25 while the elapsed time reads 0.5, so the
    // easing shapes the value and leaves the clock alone.
    Frames(2, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(tw.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(tw.Duration(), 1);
}

// The middle tween's callback kills one tween that has already stepped in this pass and one still
// to come, and starts a third. After the first frame the counts are 1, 1, 0, 0: the one ahead
// loses its turn and the new one waits. Two tweens remain active, the middle one and the new one.
TEST_F(TweenTest, CallbacksMayKillTweensOnEitherSideOfTheUpdatePass) {
    std::vector<int> steps(4, 0);
    auto counter = [&steps](int i) { return [&steps, i](float) { ++steps[static_cast<std::size_t>(i)]; }; };
    Tween behind = scene.tweens.Float(0, 1, 1, counter(0));
    Tween ahead;
    Tween started;
    bool once = false;
    scene.tweens.Float(0, 1, 1, counter(1)).OnUpdate([&] {
        if (once) return;
        once = true;
        behind.Kill();
        ahead.Kill();
        started = scene.tweens.Float(0, 1, 1, counter(3));
    });
    // This is assigned after the callback has captured it by reference. The callback first runs
    // inside Step, so it sees the finished handle.
    ahead = scene.tweens.Float(0, 1, 1, counter(2));
    scene.Step(0.25f);
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(scene.tweens.activeCount(), 2);
    scene.Step(0.25f);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 0, 1}));
    // It shares counter 0 with the killed tween, so that count rises again from 1 to 2, while the
    // old handle must stay inactive even if its storage is reused.
    Tween reuser = scene.tweens.Float(0, 1, 1, counter(0));
    scene.Step(0.25f);
    EXPECT_EQ(steps, (std::vector<int>{2, 3, 0, 2}));
    EXPECT_FALSE(behind.IsActive() || ahead.IsActive());
    EXPECT_TRUE(started.IsActive() && reuser.IsActive());
}
