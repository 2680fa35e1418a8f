#include "UnitsFixture.h"

#include "engine/KeyCode.h"
#include "units/RifleController.h"

namespace unitstest {

// The rifle view on two keys: the aim key raises the rifle, fades the look in and keeps the
// camera on the nearest enemy's head; pressed again it re-targets from where the rifle is; the
// idle key lowers the rifle, fades the look out and lets the camera be.
class Rifle : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        Build();
        engine::GameObject* viewer = scene->Create("Rifle View");
        viewer->transform().SetPosition({0, 1.5f, -8});
        controller = viewer->AddComponent<RifleController>();
        controller->aimKey = 'e';
        controller->idleKey = 'q';
        controller->aimDuration = 0.5f;
        controller->idleDuration = 0.5f;
        controller->aimEase = controller->idleEase = engine::Ease::OutQuad;
        controller->rifle = &scene->Create("Rifle", &viewer->transform())->transform();
        controller->rifleAimLocation = &scene->Create("Aim", &viewer->transform())->transform();
        controller->rifleAimLocation->SetLocalPosition({0, -0.2f, 0.5f});
        controller->rifleIdleLocation = &scene->Create("Idle", &viewer->transform())->transform();
        controller->rifleIdleLocation->SetLocalPosition({0.4f, -0.6f, 0.2f});
        controller->cam = scene->Create("View Camera", &viewer->transform())->AddComponent<engine::Camera>();
        controller->volume = scene->Create("Aim Look")->AddComponent<engine::PostProcessVolume>();
        controller->volume->weight = 0;
    }
    void Press(int key) {
        scene->input.BeginFrame();
        scene->input.KeyDown(key);
        Step();
        scene->input.BeginFrame();
        scene->input.KeyUp(key);
    }
    Vec3 LookDirection() const { return controller->cam->transform().forward(); }
    static Vec3 Towards(const engine::Transform& from, const Unit& unit) {
        return glm::normalize(unit.skin->headTarget->position() - from.position());
    }

    RifleController* controller = nullptr;
};

TEST_F(Rifle, AimFollowsTheNearestEnemysHeadUntilIdle) {
    Soldier& far = Place(Team::TEAM_RED, *basic, {3, 0, 6});
    Press('e');
    EXPECT_TRUE(controller->canAim);
    EXPECT_EQ(controller->aimTarget.get(), &far);
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(controller->rifle->position(), controller->rifleAimLocation->position()), 0, 1e-4f);
    EXPECT_FLOAT_EQ(controller->volume->weight, 1);
    EXPECT_NEAR(glm::dot(LookDirection(), Towards(controller->cam->transform(), far)), 1, 1e-4f);

    Soldier& near = Place(Team::TEAM_RED, *basic, {-2, 0, 1});
    Press('e');
    EXPECT_EQ(controller->aimTarget.get(), &near);
    Step();
    EXPECT_NEAR(glm::dot(LookDirection(), Towards(controller->cam->transform(), near)), 1, 1e-4f);
    // The first target's death no longer concerns the view.
    far.GetHit({0, 0, 1}, far.maxHealth);
    EXPECT_EQ(controller->aimTarget.get(), &near);

    Press('q');
    EXPECT_FALSE(controller->canAim);
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(controller->rifle->position(), controller->rifleIdleLocation->position()), 0, 1e-4f);
    EXPECT_FLOAT_EQ(controller->volume->weight, 0);
    Vec3 held = LookDirection();
    near.transform().SetPosition({4, kHeight, 2});
    Step(5);
    EXPECT_EQ(LookDirection(), held);

    // A target that dies while aimed at is dropped.
    Press('e');
    ASSERT_EQ(controller->aimTarget.get(), &near);
    near.GetHit({0, 0, 1}, near.maxHealth);
    EXPECT_EQ(controller->aimTarget.get(), nullptr);
}

}  // namespace unitstest
