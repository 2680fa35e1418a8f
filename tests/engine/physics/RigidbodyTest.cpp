/*
 * Steps bodies through the world and compares their motion with values worked out by hand:
 * falling, flight, drag, teleporting and spin. It then covers what a body keeps or loses when it
 * leaves the world or the world goes away. Settings and velocities go in through the Rigidbody,
 * the scene is stepped, and the results are read from both the transform and the body, which must
 * agree with the simulation.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

// The box must already be on its object; adding the body then takes that collider out of the
// static set and into the body.
Rigidbody* Body(BoxCollider* box, float mass = 1) {
    auto* rb = box->gameObject().AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
}

}  // namespace

TEST_F(PhysicsFixture, DroppedBodyComesToRestOnTheGround) {
    Ground();
    BoxCollider* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    Rigidbody* rb = Body(crate);
    // Free fall for 0.2 s covers about 0.2 units and reaches about -1.96, so both limits below
    // leave room for stepping error.
    Run(0.2f);
    EXPECT_LT(crate->transform().position().y, 3 - 0.1f) << "it falls";
    EXPECT_LT(rb->velocity().y, -1);
    Run(3);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->transform().position().x, 0, 0.02f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    // The absolute value also accepts a crate lying upside down; only a tilt fails.
    EXPECT_GT(std::abs(glm::dot(crate->transform().up(), Vec3(0, 1, 0))), 0.99f) << "lands flat";
}

// The thrown case should reach y = 10 + 6 - 4.905 = 11.095. Height gets a slack of about 0.197 for
// the stepping, while velocity is held to 1e-3, since adding g * step fifty times gives the exact
// sum.
TEST_F(PhysicsFixture, ThrownBodyFollowsGravity) {
    struct Case {
        const char* name;
        bool useGravity;
        Vec3 velocity;
    };
    const Case cases[] = {
        {"thrown up and sideways", true, {2, 6, -1}},
        {"dropped", true, {0, 0, 0}},
        {"without gravity it flies straight", false, {1, 2, 3}},
    };
    const Vec3 start{0, 10, 0};
    const float seconds = 1.0f;
    for (const Case& c : cases) {
        GameObject* go = scene.Create(c.name);
        go->transform().SetPosition(start);
        go->AddComponent<SphereCollider>()->SetRadius(0.1f);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetUseGravity(c.useGravity);
        rb->SetVelocity(c.velocity);
        float g = c.useGravity ? -9.81f : 0.0f;
        Run(seconds);
        Vec3 expected = start + c.velocity * seconds + Vec3(0, 0.5f * g * seconds * seconds, 0);
        // Stepped integration runs ahead of the exact curve by at most g * t * step.
        float slack = std::abs(g) * seconds * kStep + 1e-3f;
        Vec3 at = go->transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, expected.y, slack) << c.name;
        EXPECT_NEAR(at.z, expected.z, 1e-3f) << c.name;
        EXPECT_NEAR(rb->velocity().y, c.velocity.y + g * seconds, 1e-3f) << c.name;
        // The next case starts at the same point, so the old ball has to be gone before it is
        // created.
        scene.Destroy(go);
        scene.Step(kStep);
    }
}

// The expected speed is about 1.472. Losing 2% in each of the 50 steps would give about 1.457,
// which the tolerance allows. Without the kinematic flag the second box would drop nearly 5 units.
TEST_F(PhysicsFixture, DragSlowsABodyAndKinematicBodiesIgnoreGravity) {
    BoxCollider* a = Box("a", {0, 10, 0}, {1, 1, 1});
    Rigidbody* dragged = Body(a);
    dragged->SetUseGravity(false);
    dragged->SetDrag(1);
    dragged->SetVelocity({4, 0, 0});
    BoxCollider* k = Box("k", {10, 10, 0}, {1, 1, 1});
    Rigidbody* kinematic = Body(k);
    kinematic->SetKinematic(true);
    Run(1);
    EXPECT_NEAR(dragged->velocity().x, 4 * std::exp(-1.0f), 0.05f) << "drag 1 keeps e^-1 of the speed after a second";
    EXPECT_NEAR(k->transform().position().y, 10, 1e-5f);
}

TEST_F(PhysicsFixture, MovingATransformTeleportsTheBodyAndKeepsItsVelocity) {
    BoxCollider* box = Box("box", {0, 10, 0}, {1, 1, 1});
    Rigidbody* rb = Body(box);
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Run(0.5f);
    // Written straight to the transform between steps. The body must continue from there: -20 + 1
    // * 0.5 = -19.5. Had it ignored the move, it would end at x = 1, y = 10.
    box->transform().SetPosition({-20, 5, 0});
    Run(0.5f);
    EXPECT_NEAR(box->transform().position().x, -19.5f, 0.01f);
    EXPECT_NEAR(box->transform().position().y, 5, 0.01f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

// The clamp is checked before any step, so it applies when the spin is set. Deactivating takes the
// body out of the world, and reactivating must not bring back the upward speed it had.
TEST_F(PhysicsFixture, SpinIsClampedAndAPooledBodyComesBackAtRest) {
    BoxCollider* box = Box("coin", {0, 10, 0}, {1, 0.1f, 1});
    Rigidbody* rb = Body(box);
    rb->SetAngularVelocity({360, 0, 0});
    EXPECT_NEAR(glm::length(rb->angularVelocity()), rb->maxAngularVelocity(), 1e-3f);
    rb->SetVelocity({0, 6, 0});
    Run(0.1f);
    box->gameObject().SetActive(false);
    EXPECT_FALSE(rb->inWorld());
    EXPECT_EQ(world->bodyCount(), 0);
    box->transform().SetPosition({0, 1, 0});
    box->gameObject().SetActive(true);
    EXPECT_TRUE(rb->inWorld());
    EXPECT_EQ(rb->velocity(), Vec3(0));
    EXPECT_EQ(world->colliderCount(), 0) << "the collider went back into the body, not the static set";
}

// Without a world the components must still accept calls and scene steps. The velocity set here is
// kept by the component itself and comes back unchanged.
TEST_F(PhysicsFixture, WorldDestroyedFirstLeavesComponentsSafe) {
    BoxCollider* box = Box("box", {0, 0, 0}, {1, 1, 1});
    Rigidbody* rb = Body(box);
    world.reset();
    EXPECT_FALSE(rb->inWorld());
    EXPECT_FALSE(box->inWorld());
    box->SetEnabled(false);
    rb->SetVelocity({1, 0, 0});
    scene.Step(kStep);
    EXPECT_EQ(rb->velocity(), Vec3(1, 0, 0));
}
