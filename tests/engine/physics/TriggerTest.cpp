/*
 * Checks which enter and exit calls a trigger causes, and in what order, by having both objects
 * write to one shared log. The zone spans -1 to 1 and the mover is 0.5 wide, so along x they
 * overlap while the mover's centre is within 1.25 of the zone's. Tests move one of them, step the
 * scene and compare the whole log, so a repeated or missing call fails as surely as a wrong one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

// Writes the receiver's name first, then the other's. The vector is borrowed from the fixture, and
// sharing it is what makes the order between the two objects visible.
struct TriggerLog : Component {
    std::vector<std::string>* log;
    explicit TriggerLog(std::vector<std::string>* l) : log(l) {}
    void OnTriggerEnter(Collider& other) override { log->push_back(gameObject().name + " enter " + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { log->push_back(gameObject().name + " exit " + other.gameObject().name); }
};

}  // namespace

class TriggerFixture : public PhysicsFixture {
protected:
    TriggerFixture() {
        zone = Box("zone", {0, 0, 0}, {2, 2, 2});
        zone->SetTrigger(true);
        zone->gameObject().AddComponent<TriggerLog>(&log);
        mover = Box("mover", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
        mover->gameObject().AddComponent<TriggerLog>(&log);
    }

    std::vector<std::string> log;
    BoxCollider* zone;
    BoxCollider* mover;
};

// Moving 0.1 per step, the mover spends about 25 steps inside on each crossing, yet one enter and
// one exit per side are allowed. It ends the first pass well outside, so the way back counts as a
// new crossing.
TEST_F(TriggerFixture, KinematicBodyCrossingTellsEnterAndExitOncePerCrossing) {
    auto* rb = mover->gameObject().AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    // Two crossings, moved by its transform a little every step.
    for (float x = -5; x <= 5; x += 0.1f) {
        mover->transform().SetPosition({x, 0, 0});
        scene.Step(kStep);
    }
    for (float x = 5; x >= -5; x -= 0.1f) {
        mover->transform().SetPosition({x, 0, 0});
        scene.Step(kStep);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter mover", "mover enter zone", "zone exit mover",
                                             "mover exit zone", "zone enter mover", "mover enter zone",
                                             "zone exit mover", "mover exit zone"}));
}

TEST_F(TriggerFixture, FallingBodyEntersOnceAndStaysInside) {
    // The zone now spans 0.05 to 2.05. If it reached the ground at y = 0, the ground could be
    // reported as entering too. The mover rests with its centre at 0.25, still overlapping the
    // zone, so no exit is due.
    zone->transform().SetPosition({0, 1.05f, 0});  // just clear of the ground
    mover->transform().SetPosition({0, 4, 0});
    mover->gameObject().AddComponent<Rigidbody>();
    Ground();
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter mover", "mover enter zone"}))
        << "it falls through the trigger onto the ground and rests inside";
    EXPECT_NEAR(mover->transform().position().y, 0.25f, 0.02f) << "triggers do not block";
}

// Neither object has a body here, so overlaps between two static colliders must be noticed as
// well, whichever of them moved. The second step gives the calls time to arrive and would expose a
// repeat.
TEST_F(TriggerFixture, StaticColliderMovedIntoTriggerIsSeen) {
    mover->transform().SetPosition({0.5f, 0, 0});
    scene.Step(kStep);
    scene.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter mover", "mover enter zone"}));
    log.clear();
    zone->transform().SetPosition({0, 10, 0});
    scene.Step(kStep);
    scene.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"zone exit mover", "mover exit zone"})) << "the trigger moved away";
}

// Disabling ends the overlap without an exit call, and enabling starts a new one with a fresh
// enter. Code that counts who is inside cannot rely on enters and exits pairing up.
TEST_F(TriggerFixture, DisabledColliderLeavesSilentlyAndEntersAgain) {
    mover->transform().SetPosition({0.5f, 0, 0});
    Run(0.1f);
    ASSERT_EQ(log.size(), 2u);
    log.clear();
    mover->SetEnabled(false);
    Run(0.1f);
    EXPECT_TRUE(log.empty()) << "leaving the world tells no exit";
    mover->SetEnabled(true);
    Run(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter mover", "mover enter zone"}));
}

// The zone's handler disables the mover while the enter calls are still being told. The mover must
// get its own enter all the same, and no exit follows in the remaining steps.
TEST_F(TriggerFixture, HandlerMayDisableTheOtherCollider) {
    struct Disabler : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    zone->gameObject().AddComponent<Disabler>();
    mover->transform().SetPosition({0.5f, 0, 0});
    Run(0.2f);
    EXPECT_FALSE(mover->enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter mover", "mover enter zone"}));
}
