#include "UnitsFixture.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/BaseDamage.h"
#include "units/Coin.h"
#include "units/Dummy.h"
#include "units/templates/HealthBarTemplate.h"

namespace unitstest {

using Bases = UnitsFixture;

// Every level arms both bases at full health in their colours and pops them back to their
// resting scale.
TEST_F(Bases, ALevelArmsBothBases) {
    Build();
    Building& enemy = *units().enemyBuilding;
    enemy.startScale = Vec3(2);
    enemy.GetHit({0, 0, 1}, 40);
    level().LevelLost();  // the same level again
    EXPECT_EQ(enemy.currentHealth, 100);
    EXPECT_FALSE(enemy.Killed);
    EXPECT_EQ(enemy.healthBar->rend->slotBlock(0)->GetColor("_FillColor"), kRed);
    EXPECT_EQ(units().playerBuilding->healthBar->rend->slotBlock(0)->GetColor("_FillColor"), kBlue);
    Step(3);
    EXPECT_NE(enemy.transform().localScale(), Vec3(2));  // popping
    StepSeconds(0.2f);
    EXPECT_EQ(enemy.transform().localScale(), Vec3(2));
}

// The enemy base's fall is told once: ten coins burst and the win follows 1.5 s of real time
// later, paused or not. Later bullets change nothing.
TEST_F(Bases, TheEnemyBaseFallsOnceAndTheWinFollowsOnRealTime) {
    Build();
    Building& enemy = *units().enemyBuilding;
    int wins = 0;
    onLog = [&](engine::Log::Level, std::string_view line) { wins += line == "Level Win"; };
    enemy.GetHit({0, 0, 1}, 250);
    EXPECT_TRUE(enemy.Killed);
    EXPECT_EQ(PoolOut("coin"), 10);
    enemy.GetHit({0, 0, 1}, 10);
    EXPECT_EQ(PoolOut("coin"), 10);
    scene->time.timeScale = 0;
    StepSeconds(UnitManager::kLevelWinDelay - 2 * kFrame);
    EXPECT_EQ(wins, 0);
    StepSeconds(3 * kFrame);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(enemy.teamTag, Team::TEAM_RED);
    EXPECT_TRUE(enemy.gameObject().activeSelf());  // a base is never despawned
}

// The fall plays out on real time within the pause before the win, and the next level stands
// the base up again.
TEST_F(Bases, AFallenBaseSinksAndTheNextLevelRaisesIt) {
    Build();
    Building& enemy = *units().enemyBuilding;
    engine::Transform& model = enemy.skin->transform();
    const Vec3 rest = model.localPosition();
    enemy.GetHit({0, 0, 1}, 250);
    ASSERT_TRUE(enemy.Killed);
    EXPECT_FALSE(enemy.healthBar->Enabled());
    scene->time.timeScale = 0;
    StepSeconds(Building::kFallDuration / 2);
    const float halfway = model.localPosition().y;
    EXPECT_LT(halfway, rest.y);
    StepSeconds(Building::kFallDuration / 2 + 2 * kFrame);
    EXPECT_NEAR(model.localPosition().y, rest.y - Building::kSinkDepth, 1e-3f);
    EXPECT_LT(model.localScale().y, 1);
    EXPECT_GT(glm::length(model.localEulerAngles()), 1);
    EXPECT_LT(Building::kFallDuration, UnitManager::kLevelWinDelay) << "the fall ends before the reward screen";

    scene->time.timeScale = 1;
    level().LevelLost();
    EXPECT_EQ(model.localPosition(), rest);
    EXPECT_EQ(model.localScale(), Vec3(1));
    EXPECT_TRUE(enemy.healthBar->Enabled());
}

using Dummies = UnitsFixture;

// A training dummy made like the authored one: a bouncing model with a skin, a bar and no agent.
Dummy& MakeDummy(engine::Scene& scene) {
    engine::GameObject* root = scene.Create("Dummy");
    root->SetActive(false);
    auto* dummy = root->AddComponent<Dummy>();
    dummy->unitType = UnitType::SOLDIER_DUMMY;
    dummy->maxHealth = 30;
    dummy->shaderHighlightKey = "_HitColor";
    engine::GameObject* model = scene.Create("Model", &root->transform());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Capsule);
    auto* skin = model->AddComponent<Skin>();
    skin->rend = renderer;
    skin->highlightIndexes = {0};
    dummy->skin = skin;
    dummy->bounceModel = &model->transform();
    dummy->shootTargets = {&model->transform()};
    dummy->healthBar = HealthBarTemplate::Build(scene, root->transform(), {0, 2.5f, 0});
    root->SetActive(true);
    return *dummy;
}

// A hit from the left jolts the model right by up to 0.25 and pops it by up to 0.1, both
// settled when the hit flash ends.
TEST_F(Dummies, AHitBouncesTheModelAwayFromTheShot) {
    Build();
    Dummy& dummy = MakeDummy(*scene);
    Step();
    EXPECT_FALSE(dummy.enabled());  // no agent: no per-frame step
    dummy.GetHit({1, 0, 0}, 5);
    float furthest = 0, largest = 1;
    for (float t = 0; t < tuning().hitHighlightDuration; t += kFrame) {
        Step();
        Vec3 p = dummy.bounceModel->localPosition();
        furthest = std::max(furthest, p.x);
        largest = std::max(largest, dummy.bounceModel->localScale().x);
        EXPECT_LE(p.x, 0.25f + 1e-4f);
        EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_GT(largest, 1.02f);
    EXPECT_LE(largest, 1.1f + 1e-4f);
    Step();
    EXPECT_EQ(dummy.bounceModel->localPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(dummy.bounceModel->localScale(), Vec3(1));
    EXPECT_EQ(dummy.currentHealth, 25);
}

// The dummy is neither pooled nor registered: its death schedules no return to a pool (which
// would have nowhere to go) and its object is destroyed one second of game time later, even
// when deathDelay is shorter than that.
TEST_F(Dummies, ADeadDummyIsDestroyedASecondLater) {
    tuning().deathDelay = 0.5f;
    Build();
    Dummy& dummy = MakeDummy(*scene);
    Step();
    engine::Weak<engine::GameObject> object(&dummy.gameObject());
    int told = 0;
    dummy.OnKilledCallback.Add(this, [&](Unit&) { ++told; });
    dummy.GetHit({1, 0, 0}, 30);
    EXPECT_TRUE(dummy.Killed);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(dummy.deathCall.IsActive());
    StepSeconds(Dummy::kDestroyDelay - 2 * kFrame);
    ASSERT_TRUE(object);
    StepSeconds(3 * kFrame);
    EXPECT_FALSE(object);
    StepSeconds(1);
    EXPECT_TRUE(errors.empty());
}

// A base shows its damage in two steps as its health falls, the smoke rising while it shows,
// and a level that re-arms it shows it whole again.
TEST_F(Bases, DamageShowsCracksThenSmokeAndClearsOnReArming) {
    Build();
    Building& enemy = *units().enemyBuilding;
    auto* damage = enemy.skin->gameObject().GetComponent<BaseDamage>();
    ASSERT_NE(damage, nullptr);
    ASSERT_FALSE(damage->puffs.empty());
    auto smoking = [&] { return damage->puffs[0]->gameObject().activeSelf(); };
    struct Case {
        int hit;
        BaseDamage::Stage stage;
    };
    for (Case c : {Case{20, BaseDamage::Stage::Whole}, Case{20, BaseDamage::Stage::Cracked}, Case{40, BaseDamage::Stage::Smoking}}) {
        enemy.GetHit({0, 0, 1}, c.hit);
        Step(1);
        EXPECT_EQ(damage->shown(), c.stage) << "at health " << enemy.currentHealth;
        EXPECT_EQ(damage->cracks->activeSelf(), c.stage != BaseDamage::Stage::Whole);
        EXPECT_EQ(smoking(), c.stage == BaseDamage::Stage::Smoking);
    }
    const Vec3 before = damage->puffs[0]->localPosition();
    StepSeconds(0.5f);
    EXPECT_GT(damage->puffs[0]->localPosition().y, before.y);
    level().LevelLost();
    Step(1);
    EXPECT_EQ(damage->shown(), BaseDamage::Stage::Whole);
    EXPECT_FALSE(damage->cracks->activeSelf());
    EXPECT_FALSE(smoking());
}

}  // namespace unitstest
