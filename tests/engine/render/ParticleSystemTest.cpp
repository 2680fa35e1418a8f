/*
 * Drives a particle system inside a small scene and checks the particles it holds after emitting,
 * aging and dying. The fixture hands over an empty, stopped system with no steady rate, so what
 * lives in a test comes from that test's own Emit or Play. Time moves either by calling Simulate
 * directly or by stepping the whole scene, which also brings in the clock settings. The last test
 * runs the same cases both ways and compares the counts frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {

struct Particles : ::testing::Test {
    Scene scene;
    ParticleSystem* ps = nullptr;

    void SetUp() override {
        // Speeds and directions are drawn at random, so a fixed seed gives the same particles on
        // every run.
        Random::Seed(7);
        GameObject* go = scene.Create("blood1");
        ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        // Setting playOnAwake comes after the component was added, so the system is also stopped
        // and emptied by hand.
        ps->Stop(true);
        ps->emission.rateOverTime = 0;
    }
};

}  // namespace

TEST_F(Particles, EmitStartsAtTheTransformWithTheStartColourInsideTheCone) {
    ps->transform().SetPosition({2, 1, 3});
    ps->transform().SetForward({1, 0, 0});
    ps->main.startColor = Color{0.9f, 0.1f, 0.1f, 1};
    ps->main.startSpeed = MinMax(2, 4);
    ps->shape.angle = 20;
    ps->Emit(50);
    ASSERT_EQ(ps->particleCount(), 50);
    for (const Particle& p : ps->particles()) {
        EXPECT_EQ(p.position, Vec3(2, 1, 3));
        EXPECT_EQ(p.color, (Color{0.9f, 0.1f, 0.1f, 1}));
        float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN
        // and the comparison would fail. The clamp keeps it in range.
        float angle = glm::degrees(std::acos(std::clamp(glm::dot(p.velocity / speed, Vec3(1, 0, 0)), -1.0f, 1.0f)));
        EXPECT_LE(angle, 20.01f);
    }
    // A later burst at another place with another colour leaves the first one as it was.
    ps->transform().SetPosition({-5, 0, 0});
    ps->main.startColor = Color{0, 0, 1, 1};
    ps->Emit(1);
    // New particles are appended: the first burst keeps index 0 and the single new one is at the
    // back.
    EXPECT_EQ(ps->particles()[0].position, Vec3(2, 1, 3));
    EXPECT_EQ(ps->particles().back().position, Vec3(-5, 0, 0));
    EXPECT_EQ(ps->particles().back().color, (Color{0, 0, 1, 1}));
}

TEST_F(Particles, GravityLifetimeSizeAndColourOverLife) {
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 1;
    ps->main.startSize = 2;
    ps->main.gravityModifier = 1;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.startMultiplier = 1;
    ps->sizeOverLifetime.endMultiplier = 0;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.colorKeys = {{Color::White(), 0}, {Color::White(), 1}};
    // Keys are value first, then time, so alpha runs from 1 at birth to 0 at the end of life.
    ps->colorOverLifetime.color.alphaKeys = {{1, 0}, {0, 1}};
    ps->Emit(1);
    // Five steps of 0.1 bring the particle to age 0.5, halfway through its life of 1. That gives
    // size 2 * 0.5 = 1 and alpha 0.5.
    for (int i = 0; i < 5; ++i) ps->Simulate(0.1f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
    // Adding gravity to the velocity before moving gives 9.81 * 0.01 * (1+2+3+4+5), about 1.47
    // down. Moving first would give only 0.98 and miss this bound.
    EXPECT_LT(p.position.y, -1.0f);
    EXPECT_NEAR(p.size, 1.0f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    // Six more steps reach 1.1. Stopping at exactly 1.0 would leave the outcome to the rounding of
    // the summed steps.
    for (int i = 0; i < 6; ++i) ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 0) << "gone after its lifetime";
}

TEST_F(Particles, RateBurstsLoopingAndTheCap) {
    ps->main.duration = 1;
    ps->main.loop = false;
    ps->main.startLifetime = 10;
    ps->emission.rateOverTime = 30;
    ps->emission.bursts = {{0, 5}, {0.5f, 10}};
    ps->Play();
    // Four steps of 0.25 fill the duration of 1: 30 from the rate, 5 from the burst at 0 and 10
    // from the one at 0.5. A lifetime of 10 keeps them all alive for the count.
    for (int i = 0; i < 4; ++i) ps->Simulate(0.25f);
    EXPECT_FALSE(ps->isPlaying()) << "a one-shot stops after its duration";
    EXPECT_EQ(ps->particleCount(), 30 + 5 + 10);
    int count = ps->particleCount();
    ps->Simulate(1);
    EXPECT_EQ(ps->particleCount(), count);

    // The 45 living particles must be cleared first, or they would already exceed the cap of 8.
    ps->Stop(true);
    ps->main.maxParticles = 8;
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(Particles, UpdateRunsOnTheChosenClock) {
    ps->main.startLifetime = 0.5f;
    ps->Emit(3);
    scene.time.timeScale = 0;
    // One second is twice the lifetime, so any aging on the scaled clock would have removed all
    // three.
    scene.Step(1);
    EXPECT_EQ(ps->particleCount(), 3) << "scaled time is stopped";
    ps->main.useUnscaledTime = true;
    scene.Step(0.3f);
    scene.Step(0.3f);
    EXPECT_EQ(ps->particleCount(), 0) << "real time runs on while paused";
}

TEST_F(Particles, DeathSubEmitterAndTextureSheetTiles) {
    auto* sparks = scene.Create("sparks")->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
    sparks->Stop(true);
    ps->subEmitters.enabled = true;
    // Two parents dying with a count of 3 each give the 6 sparks. They appear where the parents
    // died, not at the sparks object's own transform.
    ps->subEmitters.subEmitters = {{sparks, ParticleSystem::SubEmitterType::Death, 3}};
    ps->main.startLifetime = 0.2f;
    ps->main.startSpeed = 0;
    ps->transform().SetPosition({1, 2, 3});
    ps->Emit(2);
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    ASSERT_EQ(sparks->particleCount(), 6);
    EXPECT_EQ(sparks->particles()[0].position, Vec3(1, 2, 3));

    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.numTilesX = 2;
    ps->textureSheetAnimation.numTilesY = 2;
    Particle p;
    // With a lifetime of 1 the age is also the fraction of life. Over 2 x 2 tiles, 0.26 * 4 = 1.04
    // picks tile 1 and 0.99 * 4 = 3.96 stays on the last tile, 3.
    p.lifetime = 1;
    const float ages[] = {0, 0.26f, 0.51f, 0.76f, 0.99f};
    const int tiles[] = {0, 1, 2, 3, 3};
    for (int i = 0; i < 5; ++i) {
        p.age = ages[i];
        EXPECT_EQ(ps->TileOf(p), tiles[i]) << "age " << ages[i];
    }
}

// A system with nothing alive that is not playing skips its frame. Each case rests and then has
// to wake (or has to go on aging while stopped), and must step exactly as Simulate by hand does.
TEST(ParticlesAtRest, TheFrameStepsAsSimulateDoes) {
    // setUp runs once before the first frame, and at runs before each frame's step, so a change
    // made there counts in that same frame.
    struct Case {
        const char* name;
        std::function<void(ParticleSystem& system, ParticleSystem& child)> setUp;
        std::function<void(int frame, ParticleSystem& system)> at;
    };
    const Case cases[] = {
        {"a looping burst outlived by its cycle",
         [](ParticleSystem& s, ParticleSystem&) {
             // Each burst dies after 0.1 of a 0.25 cycle, so the system is empty but still playing
             // and must not be taken for resting.
             s.main.loop = true;
             s.main.duration = 0.25f;
             s.main.startLifetime = 0.1f;
             s.emission.bursts = {{0, 3}};
             s.Play();
         },
         [](int, ParticleSystem&) {}},
        {"a burst at time 0 after Play",
         [](ParticleSystem& s, ParticleSystem&) {
             s.main.duration = 0.05f;
             s.main.startLifetime = 0.2f;
             s.emission.bursts = {{0, 4}};
         },
         [](int frame, ParticleSystem& s) { if (frame == 30) s.Play(); }},
        {"a death sub-emitter woken by its parent",
         [](ParticleSystem& s, ParticleSystem& child) {
             s.main.startLifetime = 0.2f;
             // The child is not played by anyone; only the deaths of its parent's particles give
             // it something to step.
             child.main.startLifetime = 0.3f;
             s.subEmitters.enabled = true;
             s.subEmitters.subEmitters = {{&child, ParticleSystem::SubEmitterType::Death, 3}};
         },
         [](int frame, ParticleSystem& s) { if (frame == 10) s.Emit(2); }},
        {"a system stopped with particles still alive",
         [](ParticleSystem& s, ParticleSystem&) {
             s.main.loop = true;
             s.main.startLifetime = 0.5f;
             s.emission.rateOverTime = 20;
             s.Play();
         },
         [](int frame, ParticleSystem& s) { if (frame == 20) s.Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Particle counts of the system and its child after every frame.
        auto run = [&c](bool byScene) {
            // Both runs start from the same seed and a fresh scene, so the way of stepping is the
            // only difference.
            Random::Seed(11);
            Scene scene;
            auto* system = scene.Create("system")->AddComponent<ParticleSystem>();
            auto* child = scene.Create("child")->AddComponent<ParticleSystem>();
            for (ParticleSystem* s : {system, child}) {
                s->Stop(true);
                s->main.loop = false;
                s->emission.rateOverTime = 0;
                // Disabled components are left out of the scene's step, so the Simulate calls
                // below are the only ones that advance them.
                if (!byScene) s->SetEnabled(false);
            }
            c.setUp(*system, *child);
            std::vector<int> counts;
            for (int frame = 0; frame < 90; ++frame) {
                c.at(frame, *system);
                scene.Step(testsupport::kDisplayFrame);
                // The parent goes first, so sparks born from its deaths are stepped in that same
                // frame.
                if (!byScene)
                    for (ParticleSystem* s : {system, child}) s->Simulate(testsupport::kDisplayFrame);
                counts.push_back(system->particleCount());
                counts.push_back(child->particleCount());
            }
            return counts;
        };
        const std::vector<int> expected = run(false);
        // Without this, two runs that both emitted nothing would compare equal and prove nothing.
        ASSERT_GT(*std::max_element(expected.begin(), expected.end()), 0);
        ASSERT_EQ(expected.back() + expected[expected.size() - 2], 0) << "every case ends at rest";
        EXPECT_EQ(run(true), expected);
    }
}
