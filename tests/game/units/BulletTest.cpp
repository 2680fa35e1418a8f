#include "UnitsFixture.h"

#include "units/Bullet.h"
#include "units/feedback/BrokenText.h"

namespace unitstest {

class BulletFlight : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        tuning().BulletTravelSpeed = 100;
        tuning().BulletTravelEase = engine::Ease::Linear;
    }
    Bullet& Fire(Unit& target, Vec3 from, std::function<void(bool, Vec3)> done) {
        Bullet* bullet = pools().Spawn<Bullet>(PoolManager::BULLET_HASH);
        bullet->Travel(from, target, std::move(done));
        return *bullet;
    }
};

// A shot lands where its aim point stood when it was fired (10 units at 100 units a second:
// 0.1 s). It hits when the target is still within ValidHitDistance of that point, or whenever
// it lands if bullets never fly on; a miss flies 10 units further and then reports.
TEST_F(BulletFlight, HitsOrMissesByWhereTheTargetStandsOnArrival) {
    struct Case {
        const char* name;
        float targetMoves;     // world units along x, right after the shot
        float flyOn;           // BulletFurtherTravelDistance
        bool hit;
    };
    const Case cases[] = {
        {"still target", 0, 10, true},
        {"moved 0.3", 0.3f, 10, false},
        {"moved 0.3, no flight on", 0.3f, 0, true},
    };
    Build();
    for (const Case& c : cases) {
        tuning().BulletFurtherTravelDistance = c.flyOn;
        Soldier& target = Spawn(Team::TEAM_RED, *basic, {0, 0, 5});
        target.agent->SetEnabled(false);  // stands exactly where it is put
        Vec3 from = target.transform().position() + Vec3(0, 0, -10);
        std::vector<Vec3> aims;
        for (engine::Transform* t : target.shootTargets) aims.push_back(t->position());
        particles().GetParticleSystem("blood1").Clear();
        particles().GetParticleSystem("blood2").Clear();
        int blood = -1, splats = -1;

        int told = 0;
        bool didHit = false;
        Vec3 end{0};
        Bullet& bullet = *pools().Spawn<Bullet>(PoolManager::BULLET_HASH);
        bullet.Travel(from, target, [&](bool hit, Vec3 direction) {
            ++told;
            didHit = hit;
            end = bullet.transform().position();
            blood = particles().GetParticleSystem("blood1").particleCount();
            splats = particles().GetParticleSystem("blood2").particleCount();
            EXPECT_NEAR(glm::length(direction), 1, 1e-4f) << c.name;
        });
        target.transform().SetPosition(target.transform().position() + Vec3(c.targetMoves, 0, 0));
        Step(6);  // 0.094 s: still in flight
        EXPECT_EQ(told, 0) << c.name;
        Step(20);  // 0.41 s: landed, and a miss has flown its 10 more units
        ASSERT_EQ(told, 1) << c.name;
        EXPECT_EQ(didHit, c.hit) << c.name;
        EXPECT_FALSE(bullet.gameObject().activeSelf()) << c.name;
        if (c.hit) {
            EXPECT_EQ(blood, Bullet::kBloodCount) << c.name;
            EXPECT_EQ(splats, Bullet::kBloodSplatCount) << c.name;
            EXPECT_EQ(particles().GetParticleSystemMain("blood1")->startColor, kRed) << c.name;
        } else {
            bool flewOn = false;
            for (Vec3 aim : aims) flewOn |= glm::distance(end, aim + glm::normalize(aim - from) * c.flyOn) < 1e-3f;
            EXPECT_TRUE(flewOn) << c.name;
            EXPECT_EQ(blood, 0) << c.name;
        }
        target.Deconstruct();
    }
}

// The level's end sweeps the bullets still flying back into their pool without landing them:
// no hit of a finished level reaches anyone.
TEST_F(BulletFlight, TeardownRecallsBulletsInFlightWithoutDamage) {
    Build();
    Soldier& target = Spawn(Team::TEAM_RED, *basic, {0, 0, 5});
    Vec3 from = target.transform().position() + Vec3(0, 0, -10);
    int told = 0;
    for (int i = 0; i < 3; ++i) Fire(target, from, [&](bool, Vec3) { ++told; });
    Step();
    engine::Transform& flying = *pools().Cluster("bullet").defualtParent;
    ASSERT_EQ(flying.childCount(), 3);
    pools().Deconstruct();
    EXPECT_EQ(flying.childCount(), 0);
    EXPECT_EQ(PoolOut("bullet"), 0);
    Step(30);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(target.currentHealth, target.maxHealth);
}

// A soldier's shot that lands hits for the damage its shooter has when it lands, and bullets
// still flying at a target that died change nothing.
TEST_F(BulletFlight, DamageIsReadOnLandingAndTheDeadTakeNone) {
    tuning().maxRandomShootDelay = 0;
    basic->damage = 7;
    Build();
    Soldier& target = Spawn(Team::TEAM_RED, *basic, {0, 0, 0});
    target.SetMaxHealth(1000);
    Soldier& shooter = Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
    shooter.Stalk(target);
    ASSERT_TRUE(StepUntil([&] { return target.currentHealth < 1000; }, 3));
    EXPECT_EQ(target.currentHealth, 993);
    shooter.damage = 20;
    ASSERT_TRUE(StepUntil([&] { return target.currentHealth < 993; }, 3));
    EXPECT_EQ(target.currentHealth, 973);

    // A bullet already flying when the target dies lands on a dead unit: no damage number.
    Fire(target, target.transform().position() + Vec3(0, 0, -10), nullptr);
    target.GetHit({0, 0, 1}, target.currentHealth);
    ASSERT_TRUE(target.Killed);
    int numbers = BrokenText::Pool()->countActive();
    Step(8);
    EXPECT_EQ(BrokenText::Pool()->countActive(), numbers);
}

}  // namespace unitstest
