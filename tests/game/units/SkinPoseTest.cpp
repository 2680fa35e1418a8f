#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "units/SkinPose.h"
#include "tests/engine/Support.h"

namespace {

using engine::Vec3;

class SkinPoseFixture : public ::testing::Test {
protected:
    SkinPoseFixture() {
        engine::GameObject* root = scene.Create("soldier");
        animator = root->AddComponent<engine::Animator>();
        animator->AddState("Idle", 1.0f);
        animator->AddState("Sprint", 0.5f, true, "speed");
        animator->AddState("Shoot", 0.2f, false);
        animator->AddState("Death", 0.8f, false);
        model = &scene.Create("model", &root->transform())->transform();
        pose = root->AddComponent<SkinPose>();
        pose->animator = animator;
        pose->model = model;
    }

    // The pose the animator asks for now, blended as a cross-fade blends it.
    SkinPose::Pose Expected() const {
        auto motion = [this](int state) {
            const std::string_view names[] = {"Idle", "Sprint", "Shoot", "Death"};
            const SkinPose::Motion motions[] = {SkinPose::Motion::Rest, SkinPose::Motion::Sprint, SkinPose::Motion::Shoot,
                                                SkinPose::Motion::Death};
            for (int i = 0; i < 4; ++i)
                if (state >= 0 && animator->StateIndex(names[i]) == state) return motions[i];
            return SkinPose::Motion::Rest;
        };
        float speed = animator->GetFloat("speed");
        SkinPose::Pose to = SkinPose::Evaluate(motion(animator->currentStateIndex()), animator->normalizedTime(), speed);
        if (!animator->isInTransition()) return to;
        SkinPose::Pose from = SkinPose::Evaluate(motion(animator->previousStateIndex()), animator->previousNormalizedTime(), speed);
        float w = animator->transitionWeight();
        return {from.offset + (to.offset - from.offset) * w, from.pitch + (to.pitch - from.pitch) * w};
    }

    void ExpectModelShows(const SkinPose::Pose& p, const std::string& when) const {
        SCOPED_TRACE(when);
        EXPECT_NEAR(glm::distance(model->localPosition(), p.offset), 0, 1e-5f);
        Vec3 forward = model->localRotation() * Vec3(0, 0, 1);
        float pitch = glm::degrees(std::atan2(-forward.y, forward.z));
        EXPECT_NEAR(pitch, p.pitch, 1e-3f);
    }

    engine::Scene scene;
    engine::Animator* animator;
    engine::Transform* model;
    SkinPose* pose;
};

// Every input of the pose reaches the model at the next frame, even when the others hold still:
// a sprint that keeps its time but changes its speed, a fade whose weight alone moves, a state
// held at its end, the animator frozen while its speed float changes.
TEST_F(SkinPoseFixture, TheModelShowsTheAnimatorsPoseWheneverAnyInputChanges) {
    struct Step {
        std::string what;
        std::function<void(engine::Animator&)> change;
        int frames;
    };
    const std::vector<Step> steps = {
        {"at rest", [](engine::Animator&) {}, 3},
        {"sprinting at half speed", [](engine::Animator& a) { a.SetFloat("speed", 0.5f); a.Play("Sprint"); }, 10},
        {"sprinting at full speed", [](engine::Animator& a) { a.SetFloat("speed", 1); }, 5},
        {"frozen mid-stride", [](engine::Animator& a) { a.speed = 0; }, 3},
        {"frozen, slowed down", [](engine::Animator& a) { a.SetFloat("speed", 0.25f); }, 3},
        {"fading into a shot", [](engine::Animator& a) { a.speed = 1; a.CrossFade("Shoot", 0.1f); }, 4},
        {"slowing while the sprint fades out", [](engine::Animator& a) { a.SetFloat("speed", 0.75f); }, 4},
        {"shot held at its end", [](engine::Animator&) {}, 20},
        {"sprinting again", [](engine::Animator& a) { a.Play("Sprint"); }, 6},
        {"idle", [](engine::Animator& a) { a.Play("Idle"); }, 3},
        {"falling", [](engine::Animator& a) { a.CrossFade("Death", 0.2f); }, 60},
    };
    for (const Step& step : steps) {
        step.change(*animator);
        for (int i = 0; i < step.frames; ++i) {
            scene.Step(testsupport::kDisplayFrame);
            ExpectModelShows(Expected(), step.what + ", frame " + std::to_string(i));
        }
    }
}

// A pose that stays the same is not written again, so the model and what hangs below it keep
// their world matrices.
TEST_F(SkinPoseFixture, AHeldPoseLeavesTheModelUntouched) {
    animator->Play("Shoot");
    for (int i = 0; i < 30; ++i) scene.Step(testsupport::kDisplayFrame);
    const std::uint64_t stamp = model->changeStamp();
    for (int i = 0; i < 10; ++i) scene.Step(testsupport::kDisplayFrame);
    EXPECT_EQ(model->changeStamp(), stamp);

    animator->SetFloat("speed", 2);  // read by a sprint only
    for (int i = 0; i < 3; ++i) scene.Step(testsupport::kDisplayFrame);
    EXPECT_EQ(model->changeStamp(), stamp);
}

// States added after the first pose are found: a shot learnt late kicks the model back.
TEST(SkinPose, AStateAddedAfterTheFirstPoseMovesTheModel) {
    engine::Scene scene;
    engine::GameObject* root = scene.Create("soldier");
    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState("Sprint", 0.5f, true, "speed");
    engine::Transform& model = scene.Create("model", &root->transform())->transform();
    auto* pose = root->AddComponent<SkinPose>();
    pose->animator = animator;
    pose->model = &model;
    animator->Play("Sprint");
    scene.Step(testsupport::kDisplayFrame);

    animator->AddState("Shoot", 0.2f, false);
    animator->Play("Shoot");
    scene.Step(testsupport::kDisplayFrame);
    SkinPose::Pose kicked = SkinPose::Evaluate(SkinPose::Motion::Shoot, animator->normalizedTime(), 0);
    EXPECT_LT(kicked.offset.z, 0);
    EXPECT_NEAR(glm::distance(model.localPosition(), kicked.offset), 0, 1e-5f);
}

}  // namespace
