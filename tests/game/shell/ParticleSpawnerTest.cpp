#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ParticlePool.h"
#include "shell/ParticleSpawner.h"
#include "tests/engine/Support.h"

namespace {

constexpr const char* kPuff = "Test/Puff";
constexpr float kFrame = testsupport::kExactFrame;

// A one-shot burst of four particles that live a quarter of a second.
engine::GameObject* BuildPuff(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* go = scene.Create("Puff", parent);
    go->AddComponent<framework::PoolableParticle>();
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.1f;
    system->main.startLifetime = 0.25f;
    system->main.startSpeed = 0;
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{0, 4}};
    return go;
}

class ParticleSpawnerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Register(kPuff, BuildPuff);
        spawner = scene.Create("Spawner")->AddComponent<ParticleSpawner>();
        spawner->m_particleTemplate = kPuff;
        spawner->transform().SetPosition({1, 2, 3});
        spawner->transform().SetEulerAngles({0, 90, 30});
        scene.Step(kFrame);
    }
    void TearDown() override { engine::Resources::Clear(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }
    static void ExpectNear(engine::Vec3 a, engine::Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-4f) << a.x << "," << a.y << "," << a.z; }

    engine::Scene scene;
    ParticleSpawner* spawner = nullptr;
};

// A copy plays here or at the given point, under the spawner, unrotated in the world, with
// its particles where it was placed; once over it returns to the pool and is used again.
TEST_F(ParticleSpawnerTest, SpawnsHereOrThereUnderItselfAndReturnsWhenDone) {
    struct Case {
        bool here;
        engine::Vec3 at;
    };
    for (const Case& c : {Case{true, {1, 2, 3}}, Case{false, {5, 0, -2}}}) {
        SCOPED_TRACE(c.here ? "here" : "there");
        framework::PoolableParticle& puff = c.here ? spawner->Spawn() : spawner->Spawn(c.at);
        EXPECT_EQ(puff.transform().parent(), &spawner->transform());
        ExpectNear(puff.transform().position(), c.at);
        const engine::Quat r = puff.transform().rotation();
        EXPECT_NEAR(std::abs(r.w), 1, 1e-5f);
        Step(1);
        const auto& particles = puff.gameObject().GetComponent<engine::ParticleSystem>()->particles();
        ASSERT_EQ(particles.size(), 4u);
        for (const engine::Particle& p : particles) ExpectNear(p.position, c.at);
        EXPECT_EQ(framework::ParticlePool::Instance()->CountActive(kPuff), 1);
        Step(32);  // half a second: the burst is over
        EXPECT_FALSE(puff.gameObject().activeSelf());
        EXPECT_NE(puff.transform().parent(), &spawner->transform());
        EXPECT_EQ(framework::ParticlePool::Instance()->CountActive(kPuff), 0);
        EXPECT_EQ(framework::ParticlePool::Instance()->CountAll(kPuff), 1);
    }
}

// Copies out at once are separate; an unknown template or one that is not poolable is an
// error of the call.
TEST_F(ParticleSpawnerTest, OverlappingSpawnsAndBadTemplates) {
    framework::PoolableParticle& a = spawner->Spawn();
    framework::PoolableParticle& b = spawner->Spawn({0, 0, 0});
    EXPECT_NE(&a, &b);
    EXPECT_EQ(framework::ParticlePool::Instance()->CountActive(kPuff), 2);

    spawner->m_particleTemplate = "Test/Nothing";
    EXPECT_THROW(spawner->Spawn(), std::out_of_range);
    engine::Resources::Register("Test/Plain", [](engine::Scene& s, engine::Transform* parent) { return s.Create("Plain", parent); });
    spawner->m_particleTemplate = "Test/Plain";
    EXPECT_THROW(spawner->Spawn(), std::logic_error);
    EXPECT_EQ(framework::ParticlePool::Instance()->CountActive("Test/Plain"), 0);
}

}  // namespace
