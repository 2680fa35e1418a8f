/*
 * Steps a PlayerController through whole scene frames and checks the target velocity it derives
 * from stick and camera yaw, the facing it holds, the speed it gives the animator and the values
 * it publishes. The fixture keeps shared pointers to the stick, position and transform values it
 * hands the controller, so a test writes input and reads output through the same objects. A push
 * is set before a frame is stepped, and the results are read after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shell/PlayerController.h"
#include "tests/engine/Support.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// A character floating in a physics world (no ground, no gravity: only its drag slows it), a main
// camera and the controller's shared values.
class PlayerControllerTest : public ::testing::Test {
protected:
    static constexpr float kStep = testsupport::kFixedFrame;
    static constexpr float kDrag = 2;

    PlayerControllerTest() {
        // Matches the length of one Frame(), so a frame carries one physics step; the per-frame
        // drag check depends on that.
        scene.time.fixedDeltaTime = kStep;
        world = std::make_unique<engine::PhysicsWorld>(scene);
        engine::GameObject* cam = scene.Create("Camera");
        cam->tag = engine::Camera::kMainTag;
        camera = cam->AddComponent<engine::Camera>();

        // Wired while inactive, as a scene is: set-up sees the fields.
        engine::GameObject* player = scene.Create("Player");
        player->SetActive(false);
        player->AddComponent<engine::CapsuleCollider>();
        body = player->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
        body->SetDrag(kDrag);
        animator = player->AddComponent<engine::Animator>();
        controller = player->AddComponent<PlayerController>();
        controller->joystickData = stick;
        controller->playerPosition = position;
        controller->playerTransform = transform;
        controller->animator = animator;
        player->SetActive(true);
    }

    // The camera keeps a 20 degree pitch at each yaw. The expected targets are still flat and 100
    // long, so the pitch must not leak in: a forward merely cut down to the ground plane would
    // give about 94 (100 * cos 20).
    void Yaw(float degrees) { camera->transform().SetEulerAngles({20, degrees, 0}); }
    void Push(Vec2 deflection) { stick->SetValue({deflection}); }
    void Frame() { scene.Step(kStep); }
    float AnimatorVelocity() const { return animator->GetFloat(PlayerController::Velocity); }

    engine::Scene scene;
    // Declared after the scene it refers to, so it is destroyed first.
    std::unique_ptr<engine::PhysicsWorld> world;
    std::shared_ptr<framework::JoystickData> stick = std::make_shared<framework::JoystickData>();
    std::shared_ptr<framework::Vector3Value> position = std::make_shared<framework::Vector3Value>();
    std::shared_ptr<framework::TransformValue> transform = std::make_shared<framework::TransformValue>();
    engine::Camera* camera = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    PlayerController* controller = nullptr;
};

// Compares each axis on its own; a tolerance of 0 asks for equal values.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << name;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << name;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << name;
}

}  // namespace

TEST_F(PlayerControllerTest, StickTurnsWithTheCameraYaw) {
    struct Case {
        const char* name;
        float yaw;
        Vec2 stick;
        Vec3 expected;
    };
    // Full deflection means a speed of 100. A yaw of 90 turns the camera's forward from +z to +x
    // and its right from +x to -z, so stick up gives (100, 0, 0) and stick right gives (0, 0,
    // -100).
    const Case cases[] = {
        {"camera along +z, up", 0, {0, 1}, {0, 0, 100}},
        {"camera along +z, right", 0, {1, 0}, {100, 0, 0}},
        {"camera yawed 90, up runs along +x", 90, {0, 1}, {100, 0, 0}},
        {"camera yawed 90, right runs along -z", 90, {1, 0}, {0, 0, -100}},
        {"camera turned round, up", 180, {0, 1}, {0, 0, -100}},
    };
    for (const Case& c : cases) {
        Yaw(c.yaw);
        Push(c.stick);
        Frame();
        ExpectNear(controller->targetVelocity(), c.expected, 1e-3f, c.name);
    }
}

TEST_F(PlayerControllerTest, NormalisedHalfPushEqualsAFullPush) {
    struct Case {
        const char* name;
        bool normalized;
        Vec2 stick;
        float expectedZ;
    };
    // Raw input scales the speed, 0.5 * 100 = 50, while normalised input keeps just the direction,
    // 0.5 / 0.5 * 100 = 100. The row at rest covers the zero vector, which has no length to divide
    // by and must stay zero.
    const Case cases[] = {
        {"normalised, full", true, {0, 1}, 100},
        {"normalised, half", true, {0, 0.5f}, 100},
        {"normalised, at rest", true, {0, 0}, 0},
        {"raw, full", false, {0, 1}, 100},
        {"raw, half", false, {0, 0.5f}, 50},
    };
    for (const Case& c : cases) {
        controller->normalized = c.normalized;
        Push(c.stick);
        Frame();
        ExpectNear(controller->targetVelocity(), {0, 0, c.expectedZ}, 1e-3f, c.name);
    }
}

TEST_F(PlayerControllerTest, FacesItsWayAndKeepsTheFacingForSlowTargets) {
    Frame();
    EXPECT_EQ(body->rotation(), engine::Quat(1, 0, 0, 0)) << "identity before the first move";

    Push({1, 0});
    for (int i = 0; i < 50; ++i) Frame();
    ExpectNear(controller->transform().forward(), {1, 0, 0}, 1e-3f, "turned to run along +x");
    EXPECT_GT(body->velocity().x, 1);

    // Takes the target rotation, not the body's, so the exact comparisons below don't depend on
    // how far the body has turned.
    const engine::Quat facing = controller->targetRotation();
    // 0.001 * 100 lands on the limit itself, which must still count as too slow: the facing stays
    // at +x instead of swinging to +z.
    Push({0, 0.001f});  // a target of exactly 0.1
    Frame();
    EXPECT_EQ(controller->targetRotation(), facing);
    Push({0, 0});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(controller->targetRotation(), facing);
    ExpectNear(controller->transform().forward(), {1, 0, 0}, 1e-3f, "still facing +x");
}

TEST_F(PlayerControllerTest, InactiveStopsForcesAndTheAnimatorFollowsTheCoast) {
    Push({0, 1});
    for (int i = 0; i < 25; ++i) Frame();
    float running = glm::length(body->velocity());
    ASSERT_GT(running, 5);
    EXPECT_NEAR(AnimatorVelocity(), running, 1e-4f);

    // Changed only after the check above has seen the unscaled speed, so the factor's effect
    // shows: a body at speed 6 must now read 3.
    controller->animationVelocityFactor = 0.5f;
    // This switches off the controller's pushing but leaves the component enabled, so it goes on
    // publishing its values and stays subscribed to the stick, as the checks after the loop show.
    controller->SetActive(false);
    for (int i = 0; i < 20; ++i) {
        float before = glm::length(body->velocity());
        Frame();
        float after = glm::length(body->velocity());
        // Drag of 2 shrinks the speed by exp(-2 * kStep) a step. The start speed is sampled anew
        // each time, so rounding does not add up over the 20 steps, and a leftover push would show
        // in the step where it acts.
        EXPECT_NEAR(after, before * std::exp(-kDrag * kStep), 1e-3f) << "only drag acts, step " << i;
        EXPECT_NEAR(AnimatorVelocity(), after * 0.5f, 1e-4f) << "step " << i;
    }
    ExpectNear(controller->targetVelocity(), {0, 0, 0}, 0, "target cleared");
    ExpectNear(position->Value(), controller->transform().position(), 0, "position still published");
    EXPECT_EQ(transform->Value(), &controller->transform());
    EXPECT_EQ(stick->Changed.listenerCount(), 1) << "subscribed while enabled";
    controller->SetEnabled(false);
    EXPECT_EQ(stick->Changed.listenerCount(), 0);
    controller->SetEnabled(true);

    // The stick still holds the (0, 1) from the start of the test, so the controller must pick up
    // the held value without a new push.
    controller->SetActive(true);
    float coasting = glm::length(body->velocity());
    Frame();
    Frame();
    EXPECT_GT(glm::length(body->velocity()), coasting) << "pushes again once active";
}
