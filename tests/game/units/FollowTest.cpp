#include "UnitsFixture.h"

namespace unitstest {

// Follow reports arrival once per rest within range and out-of-range once per departure; the
// path is renewed only when the target has moved more than 0.15 units.
class Follow : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        Build();
        target = &scene->Create("Target")->transform();
        target->SetPosition({0, kHeight, -2});
        follower = &Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
        follower->agent->speed = 4;
        follower->Follow(*target, 3, [this] { ++arrivals; }, [this] { ++departures; });
    }
    float Speed() const { return follower->skin->animator->GetFloat("speed"); }

    engine::Transform* target = nullptr;
    Soldier* follower = nullptr;
    int arrivals = 0;
    int departures = 0;
};

TEST_F(Follow, ArrivalAndDepartureAreToldOncePerRestAndPerLeave) {
    // Already within range: arrival on the first frame the agent stands still, "speed" at 1.
    ASSERT_TRUE(StepUntil([&] { return arrivals > 0; }, 2));
    EXPECT_TRUE(follower->HasArrived());
    EXPECT_EQ(Speed(), 1);
    Step(30);
    EXPECT_EQ(arrivals, 1);

    // Small moves keep the path; a move beyond the slack renews it.
    Vec3 destination = follower->agent->destination();
    target->SetPosition(target->position() + Vec3(0.1f, 0, 0));
    Step();
    EXPECT_EQ(follower->agent->destination(), destination);
    target->SetPosition(target->position() + Vec3(0.1f, 0, 0));
    Step();
    EXPECT_NE(follower->agent->destination(), destination);

    // Walking away: the follower leaves once, walks, and is told of its next rest.
    target->SetPosition({0, kHeight, 6});
    ASSERT_TRUE(StepUntil([&] { return departures > 0; }, 2));
    EXPECT_EQ(arrivals, 1);
    Step(10);
    EXPECT_GT(Speed(), 0);  // the walk's speed drives the animation
    ASSERT_TRUE(StepUntil([&] { return arrivals == 2; }, 10));
    EXPECT_EQ(departures, 1);
    EXPECT_LE(glm::distance(follower->transform().position(), target->position()), 3.5f);
    Step(30);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(departures, 1);
}

// While arrived the unit turns towards its target by 8 x frame time each frame, so a frame of
// 1/8 s or longer turns it straight onto the target.
TEST_F(Follow, AnArrivedUnitTurnsTowardsItsTarget) {
    ASSERT_TRUE(StepUntil([&] { return arrivals > 0; }, 2));
    target->SetPosition(follower->transform().position() + Vec3(1.5f, 0, 0));
    Vec3 before = follower->transform().forward();
    Step();
    Vec3 after = follower->transform().forward();
    Vec3 expected = glm::normalize(before + (Vec3(1, 0, 0) - before) * (8 * kFrame));
    EXPECT_NEAR(glm::dot(after, expected), 1, 1e-4f);

    scene->Step(1.0f / 8);
    Vec3 toTarget = glm::normalize(target->position() - follower->transform().position());
    EXPECT_NEAR(glm::dot(follower->transform().forward(), toTarget), 1, 1e-4f);
}

}  // namespace unitstest
