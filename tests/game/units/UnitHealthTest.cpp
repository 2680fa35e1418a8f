#include "UnitsFixture.h"

#include "engine/render/Material.h"

namespace unitstest {

using UnitHealth = UnitsFixture;

// Health, the bar and death: each hit lowers health and the bar, health never goes below 0, and
// the lethal hit kills exactly once and tells each kill listener once, then forgets them.
TEST_F(UnitHealth, HitsLowerTheBarAndTheLethalOneKillsOnce) {
    struct Case {
        const char* name;
        std::vector<int> hits;
        std::vector<int> health;  // after each hit
        int lethalHit;            // index of the hit that kills
    };
    const Case cases[] = {
        {"four of 30", {30, 30, 30, 30, 30}, {70, 40, 10, 0, 0}, 3},
        {"more than is left", {60, 250, 10}, {40, 0, 0}, 1},
    };
    Build();
    for (const Case& c : cases) {
        basic->maxHealth = 100;
        Soldier& s = Spawn(Team::TEAM_RED, *basic, {2, 0, 0});
        int told = 0;
        s.OnKilledCallback.Add(this, [&](Unit& dead) {
            EXPECT_EQ(&dead, &s);
            ++told;
        });
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            s.GetHit({0, 0, 1}, c.hits[i]);
            EXPECT_EQ(s.currentHealth, c.health[i]) << c.name << " hit " << i;
            EXPECT_FLOAT_EQ(Fill(*s.healthBar), c.health[i] / 100.0f) << c.name << " hit " << i;
            EXPECT_EQ(s.Killed, static_cast<int>(i) >= c.lethalHit) << c.name << " hit " << i;
        }
        EXPECT_EQ(told, 1) << c.name;
        EXPECT_TRUE(s.OnKilledCallback.empty()) << c.name;
        EXPECT_FALSE(s.Enabled()) << c.name;
        s.Deconstruct();
    }
}

// The dead leave the field deathDelay seconds of real time after the lethal hit, also while the
// game is paused, and give their skin back at the same moment.
TEST_F(UnitHealth, TheDeadReturnToTheirPoolOnRealTimeWhilePaused) {
    Build();
    Soldier& s = Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
    int out = UnitsOut(UnitType::SOLDIER_BASIC);
    int skinsOut = PoolOut("SOLDIER_BASIC");
    s.GetHit({0, 0, 1}, s.maxHealth);
    scene->time.timeScale = 0;
    StepSeconds(tuning().deathDelay - 2 * kFrame);
    EXPECT_TRUE(s.gameObject().activeSelf());
    EXPECT_EQ(UnitsOut(UnitType::SOLDIER_BASIC), out);
    StepSeconds(3 * kFrame);
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_EQ(UnitsOut(UnitType::SOLDIER_BASIC), out - 1);
    EXPECT_EQ(PoolOut("SOLDIER_BASIC"), skinsOut - 1);
    EXPECT_EQ(s.skin, nullptr);
}

// A unit torn down before its removal is due is not removed a second time: the removal that
// was pending must not despawn the copy's next life.
TEST_F(UnitHealth, DeconstructCancelsThePendingRemoval) {
    Build();
    Soldier& first = Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
    first.GetHit({0, 0, 1}, first.maxHealth);
    first.Deconstruct();
    Soldier& again = Spawn(Team::TEAM_BLUE, *basic, {1, 0, -4});
    ASSERT_EQ(&again, &first);  // the pool hands the same copy out again
    StepSeconds(tuning().deathDelay + 0.5f);
    EXPECT_TRUE(again.gameObject().activeSelf());
    EXPECT_FALSE(again.Killed);
    EXPECT_EQ(again.currentHealth, again.maxHealth);
}

// The type picks the skin from the pool of its name, shown at half scale under the unit;
// a building keeps the skin it is built with.
TEST_F(UnitHealth, SetUnitTypeSpawnsTheSkinOfItsType) {
    Build();
    Soldier& s = Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
    int heavySkins = PoolOut("SOLDIER_HEAVY");
    Skin* old = s.skin;
    s.SetUnitType(UnitType::SOLDIER_HEAVY, true);
    EXPECT_EQ(PoolOut("SOLDIER_HEAVY"), heavySkins + 1);
    ASSERT_NE(s.skin, old);
    EXPECT_EQ(s.skin->transform().parent(), &s.transform());
    EXPECT_EQ(s.skin->transform().localScale(), Vec3(0.5f));
    EXPECT_TRUE(pools().Cluster("SOLDIER_HEAVY").pool->Owns(&s.skin->gameObject()));

    Building& base = *units().enemyBuilding;
    Skin* baseSkin = base.skin;
    int skinsOut = PoolOut("SOLDIER_BASIC") + PoolOut("SOLDIER_HEAVY");
    base.SetUnitType(UnitType::BUILDING_BASE, false);
    EXPECT_EQ(base.skin, baseSkin);
    EXPECT_EQ(PoolOut("SOLDIER_BASIC") + PoolOut("SOLDIER_HEAVY"), skinsOut);
}

// Team colours and hit flashes go through the two shared blocks into their material slots and
// never copy a material; the flash ends on the normal colour without touching the team colour.
TEST_F(UnitHealth, ColoursGoThroughTheSharedBlocksWithoutMaterialCopies) {
    Build();
    Soldier& s = Spawn(Team::TEAM_RED, *basic, {0, 0, 4});
    std::uint64_t materials = engine::Material::createdCount();
    s.SetTeam(Team::TEAM_BLUE);
    s.GetHit({0, 0, 1}, 1);
    const engine::Renderer& rend = *s.skin->rend;
    const std::string& key = s.shaderHighlightKey;
    ASSERT_NE(rend.slotBlock(s.skin->skinIndex), nullptr);
    EXPECT_EQ(rend.slotBlock(s.skin->skinIndex)->GetColor("_BaseColor"), kBlue);
    Step();  // the flash starts from the hit colour, linearly by default
    float progress = kFrame / tuning().hitHighlightDuration;
    engine::Color early = engine::Color::Lerp(tuning().hitColor, tuning().normalColor, progress);
    for (int slot : s.skin->highlightIndexes) {
        engine::Color c = rend.slotBlock(slot)->GetColor(key);
        EXPECT_NEAR(c.g, early.g, 1e-4f) << slot;
        EXPECT_NEAR(c.r, early.r, 1e-4f) << slot;
    }
    StepSeconds(tuning().hitHighlightDuration + kFrame);
    for (int slot : s.skin->highlightIndexes) EXPECT_EQ(rend.slotBlock(slot)->GetColor(key), tuning().normalColor) << slot;
    EXPECT_EQ(rend.slotBlock(s.skin->skinIndex)->GetColor("_BaseColor"), kBlue);
    EXPECT_EQ(engine::Material::createdCount(), materials);
}

}  // namespace unitstest
