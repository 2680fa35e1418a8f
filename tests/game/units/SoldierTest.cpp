#include "UnitsFixture.h"

namespace unitstest {

class SoldierFire : public UnitsFixture {
protected:
    // Frames (scene frame counts) in which a new bullet left the muzzle, over `frames` frames;
    // arrivalFrames gets the frames in which the shooter came to rest in range.
    std::vector<std::int64_t> Shots(Soldier& shooter, int frames, std::vector<std::int64_t>& arrivalFrames) {
        std::vector<std::int64_t> shots;
        engine::Transform& flying = *pools().Cluster("bullet").defualtParent;
        int before = flying.childCount();
        bool arrived = shooter.HasArrivedCalled;
        for (int i = 0; i < frames; ++i) {
            Step();
            if (flying.childCount() > before) shots.push_back(scene->time.frameCount);
            before = flying.childCount();
            if (shooter.HasArrivedCalled && !arrived) arrivalFrames.push_back(scene->time.frameCount);
            arrived = shooter.HasArrivedCalled;
        }
        return shots;
    }
};

// The first shot leaves 0.25 s after the shooter comes to rest in range, the next ones every
// 1 / fireRate s (no jitter here); leaving range stops the fire at once and the next rest
// starts it again after 0.25 s.
TEST_F(SoldierFire, ShotsFollowArrivalByAQuarterSecondThenEveryHalfSecond) {
    tuning().maxRandomShootDelay = 0;
    basic->fireRate = 2;
    Build();
    Soldier& target = Spawn(Team::TEAM_RED, *basic, {0, 0, 0});
    target.SetMaxHealth(100000);
    Soldier& shooter = Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
    shooter.Stalk(target);

    std::vector<std::int64_t> arrivals;
    std::vector<std::int64_t> shots = Shots(shooter, 200, arrivals);
    ASSERT_EQ(arrivals.size(), 1u);
    ASSERT_GE(shots.size(), 5u);
    EXPECT_EQ(shots[0], arrivals[0] + 16);  // 0.25 s at 64 frames a second
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 32) << i;

    target.transform().SetPosition({0, kHeight, 4});  // out of range: 8 units away
    arrivals.clear();
    shots = Shots(shooter, 300, arrivals);  // three units to walk at one unit a second
    ASSERT_EQ(arrivals.size(), 1u);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots[0], arrivals[0] + 16);
    EXPECT_EQ(shooter.skin->animator->currentState(), "Shoot");
}

using SoldierTargets = UnitsFixture;

// When its target dies a soldier takes the nearest remaining enemy in the same call, then the
// enemy base; a soldier that dies while stalking leaves no listener on its target.
TEST_F(SoldierTargets, ATargetsDeathTurnsTheSoldierAtOnce) {
    Build();
    Soldier& blue = Place(Team::TEAM_BLUE, *basic, {0, 0, -6});
    EXPECT_EQ(blue.currentEnemyUnit.get(), units().enemyBuilding);
    Soldier& near = Place(Team::TEAM_RED, *basic, {0, 0, 2});
    Soldier& far = Place(Team::TEAM_RED, *basic, {3, 0, 8});
    ASSERT_EQ(blue.currentEnemyUnit.get(), &near);

    near.GetHit({0, 0, 1}, near.maxHealth);
    EXPECT_EQ(blue.currentEnemyUnit.get(), &far);
    EXPECT_TRUE(far.OnKilledCallback.Contains(&blue));
    far.GetHit({0, 0, 1}, far.maxHealth);
    EXPECT_EQ(blue.currentEnemyUnit.get(), units().enemyBuilding);
    EXPECT_EQ(blue.followTransform, &units().enemyBuilding->transform());
}

TEST_F(SoldierTargets, ADeadStalkerLeavesNoListenerOnItsTarget) {
    Build();
    Soldier& red = Place(Team::TEAM_RED, *basic, {0, 0, 6});
    Soldier& blue = Place(Team::TEAM_BLUE, *basic, {0, 0, -6});
    int otherTold = 0;
    red.OnKilledCallback.Add(this, [&](Unit&) { ++otherTold; });
    ASSERT_TRUE(red.OnKilledCallback.Contains(&blue));

    blue.GetHit({0, 0, 1}, blue.maxHealth);
    EXPECT_FALSE(red.OnKilledCallback.Contains(&blue));
    EXPECT_TRUE(red.OnKilledCallback.Contains(this));
    EXPECT_EQ(red.currentEnemyUnit.get(), units().playerBuilding);  // told by its own listener
    red.GetHit({0, 0, 1}, red.maxHealth);
    EXPECT_EQ(otherTold, 1);
}

// A team other than red and blue can be left without an enemy: such a soldier gives up its
// follow and its fire and stands where it is until a newcomer draws it.
TEST_F(SoldierTargets, ASoldierWithoutAnEnemyStandsStill) {
    Build();
    Soldier& prey = Spawn(Team::TEAM_RED, *basic, {0, 0, 2});
    Soldier& gray = Spawn(Team::TEAM_GRAY, *basic, {0, 0, -2});
    gray.Stalk(prey);
    ASSERT_TRUE(StepUntil([&] { return gray.shootRoutuine && scene->routines.IsRunning(gray.shootRoutuine); }, 2));

    prey.GetHit({0, 0, 1}, prey.maxHealth);
    EXPECT_EQ(gray.currentEnemyUnit.get(), nullptr);
    EXPECT_EQ(gray.followTransform, nullptr);
    EXPECT_FALSE(gray.agent->hasPath());
    Vec3 stand = gray.transform().position();
    engine::Transform& flying = *pools().Cluster("bullet").defualtParent;
    Step(10);  // shots already fired land
    int fired = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        fired += flying.childCount();
    }
    EXPECT_EQ(fired, 0);
    EXPECT_LT(glm::distance(gray.transform().position(), stand), 0.01f);
}

// The model poses itself from the animator: it bobs while sprinting and ends flat on its back
// after the death cross-fade.
TEST_F(SoldierTargets, TheModelFollowsTheAnimatorsStates) {
    basic->speed = 2;
    Build();
    Soldier& walker = Place(Team::TEAM_BLUE, *basic, {0, 0, -6});
    engine::Transform& model = walker.skin->rend->transform();
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        highest = std::max(highest, model.localPosition().y);
    }
    EXPECT_EQ(walker.skin->animator->currentState(), "Sprint");
    EXPECT_GT(highest, 0.02f);

    walker.GetHit({0, 0, 1}, walker.maxHealth);
    EXPECT_EQ(walker.skin->animator->currentState(), "Death");
    StepSeconds(1.5f);
    Vec3 up = model.localRotation() * Vec3(0, 1, 0);
    EXPECT_NEAR(up.y, 0, 0.05f);  // lying down
    EXPECT_LT(up.z, -0.9f);        // on its back
}

}  // namespace unitstest
