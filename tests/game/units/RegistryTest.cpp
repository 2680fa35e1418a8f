#include "UnitsFixture.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

namespace unitstest {

using Registry = UnitsFixture;

// Whom to attack: the nearest living registered enemy (ties to the one registered first),
// else the opposing base; a team other than red and blue may get no answer.
TEST_F(Registry, EnemyLookupTakesTheNearestLivingEnemyElseTheBase) {
    Build();
    EXPECT_EQ(units().GetEnemyUnit(Team::TEAM_RED, {0, 0, 0}), units().playerBuilding);
    EXPECT_EQ(units().GetEnemyUnit(Team::TEAM_BLUE, {0, 0, 0}), units().enemyBuilding);
    EXPECT_EQ(units().GetEnemyUnit(Team::TEAM_GRAY, {0, 0, 0}), nullptr);

    Soldier& right = Spawn(Team::TEAM_RED, *basic, {3, 0, 2});
    Soldier& left = Spawn(Team::TEAM_RED, *basic, {-3, 0, 2});
    Soldier& far = Spawn(Team::TEAM_RED, *basic, {0, 0, 9});
    units().AddUnit(right);
    units().AddUnit(left);
    units().AddUnit(far);
    Vec3 between{0, kHeight, 2};  // exactly as far from both
    EXPECT_EQ(units().GetEnemyUnit(Team::TEAM_BLUE, between), &right);

    // The dead leave the lookup at once, while their bodies are still on the field.
    right.GetHit({0, 0, 1}, right.maxHealth);
    EXPECT_TRUE(right.gameObject().activeSelf());
    EXPECT_EQ(units().GetEnemyUnit(Team::TEAM_BLUE, between), &left);
    EXPECT_EQ(units().GetEnemyUnit(Team::TEAM_RED, between), units().playerBuilding);
}

// The answer a walk over every enemy's transform gives: the first other team in registry order
// that has units, the nearest of them by squared distance, the first registered among equals.
Unit* NearestByWalk(UnitManager& units, Team asking, Vec3 point) {
    for (auto& [team, list] : units.spawnedUnitsDic) {
        if (team == asking) continue;
        Unit* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (Unit* u : list) {
            Vec3 d = u->transform().position() - point;
            if (float distance = glm::dot(d, d); distance < bestDistance) {
                best = u;
                bestDistance = distance;
            }
        }
        if (best) return best;
    }
    if (asking == Team::TEAM_RED) return units.playerBuilding;
    return asking == Team::TEAM_BLUE ? units.enemyBuilding : nullptr;
}

// Three teams of soldiers on a coarse lattice (so equal distances are common), asked from
// lattice points and from anywhere, while soldiers join, die, are teleported by the game, are
// moved behind the registry's back and then a frame passes, or are pushed by the crowd.
TEST_F(Registry, EnemyLookupAgreesWithAWalkOverEveryEnemy) {
    Build();
    Deck::Data player;
    player.Fill(assets.constants.playerDefaultDeck);
    TimedDeck red;
    red.maxBuildingHealh = 100;
    TimedDeck gray;
    gray.teamTag = Team::TEAM_GRAY;
    gray.maxBuildingHealh = 100;
    units().GenerateTeams(player, {&red, &gray});

    std::mt19937 random(19);
    auto lattice = [&random] {
        std::uniform_int_distribution<int> x(-3, 3), z(-5, 5);
        return Vec3(static_cast<float>(x(random)), 0, static_cast<float>(z(random)));
    };
    auto anywhere = [&random] {
        std::uniform_real_distribution<float> x(-5, 5), z(-8, 8);
        return Vec3(x(random), kHeight, z(random));
    };
    const Team teams[] = {Team::TEAM_BLUE, Team::TEAM_RED, Team::TEAM_GRAY};
    std::vector<Soldier*> living;
    auto join = [&](Team team) {
        Soldier& s = Spawn(team, *basic, lattice());
        units().AddUnit(s);
        living.push_back(&s);
    };
    for (int i = 0; i < 150; ++i) join(teams[i % 3]);

    for (int round = 0; round < 400; ++round) {
        std::uniform_int_distribution<int> pick(0, 99);
        const int what = pick(random);
        if (what < 10 && living.size() < 180) {
            join(teams[pick(random) % 3]);
        } else if (what < 20 && !living.empty()) {
            Soldier* dying = living[static_cast<std::size_t>(pick(random)) % living.size()];
            dying->GetHit({0, 0, 1}, dying->maxHealth);
            std::erase(living, dying);
        } else if (what < 30 && !living.empty()) {
            living[static_cast<std::size_t>(pick(random)) % living.size()]->SetPosAndForward(lattice() + Vec3(0, kHeight, 0), {0, 0, 1});
        } else if (what < 33 && !living.empty()) {
            living[static_cast<std::size_t>(pick(random)) % living.size()]->transform().SetPosition(anywhere());
            Step();
        } else if (what < 35) {
            Step();
        }
        for (Team team : teams) {
            for (Vec3 point : {lattice() + Vec3(0, kHeight, 0), anywhere()}) {
                ASSERT_EQ(units().GetEnemyUnit(team, point), NearestByWalk(units(), team, point)) << "round " << round;
            }
        }
    }
}

// Kills re-target from the frame's tweens, and the crowd may move soldiers after them in the
// same frame: a lookup there must not leave the next frame's lookups answering from before.
TEST_F(Registry, LookupsMadeDuringAFrameDoNotHideTheMovesAfterThem) {
    Build();
    for (int i = 0; i < 12; ++i) {
        Place(Team::TEAM_BLUE, *basic, {static_cast<float>(i % 6) - 2.5f, 0, -6.0f - static_cast<float>(i / 6)});
        Place(Team::TEAM_RED, *basic, {static_cast<float>(i % 6) - 2.5f, 0, 6.0f + static_cast<float>(i / 6)});
    }
    const Vec3 asked[] = {{0, kHeight, 0}, {-2, kHeight, -3}, {2.5f, kHeight, 3}};
    for (int frame = 0; frame < 90; ++frame) {
        scene->tweens.DelayedCall(0, [this, &asked] {
            for (Vec3 point : asked) units().GetEnemyUnit(Team::TEAM_BLUE, point);
        });
        Step();
        for (Vec3 point : asked)
            ASSERT_EQ(units().GetEnemyUnit(Team::TEAM_BLUE, point), NearestByWalk(units(), Team::TEAM_BLUE, point)) << "frame " << frame;
    }
}

// A newcomer turns every enemy that is idle or busy with a building; an enemy already fighting
// a unit keeps its target. Distance plays no part.
TEST_F(Registry, ANewcomerDrawsIdleAndBuildingAttackersOnly) {
    Build();
    Soldier& guard = Place(Team::TEAM_BLUE, *basic, {5, 0, -6});
    std::vector<Soldier*> raiders;
    for (float x : {-4.0f, -2.0f, 0.0f}) {
        Soldier& r = Place(Team::TEAM_RED, *basic, {x, 0, 6});
        r.Stalk(*units().playerBuilding);
        raiders.push_back(&r);
    }
    Soldier& duelist = Place(Team::TEAM_RED, *basic, {4, 0, 6});
    ASSERT_EQ(duelist.currentEnemyUnit.get(), &guard);

    Soldier& newcomer = Place(Team::TEAM_BLUE, *basic, {-5, 0, -8});
    for (Soldier* r : raiders) {
        EXPECT_EQ(r->currentEnemyUnit.get(), &newcomer);
        EXPECT_TRUE(newcomer.OnKilledCallback.Contains(r));
    }
    EXPECT_EQ(duelist.currentEnemyUnit.get(), &guard);
    EXPECT_FALSE(newcomer.OnKilledCallback.Contains(&duelist));
}

// Holding its building, a raider turns only onto an enemy within its range: a newcomer placed
// there, or one that walks up. Idle units still turn onto any newcomer.
TEST_F(Registry, WithHoldBaseTargetABaseAttackerWaitsForAnEnemyInRange) {
    tuning().holdBaseTarget = true;
    Build();
    Soldier& nearRaider = Place(Team::TEAM_RED, *basic, {-4, 0, 6});
    Soldier& farRaider = Place(Team::TEAM_RED, *basic, {4, 0, 6});
    for (Soldier* r : {&nearRaider, &farRaider}) ASSERT_EQ(r->currentEnemyUnit.get(), units().playerBuilding);
    Soldier& idle = Spawn(Team::TEAM_RED, *basic, {0, 0, 8});
    units().AddUnit(idle);
    ASSERT_EQ(idle.currentEnemyUnit.get(), nullptr);

    Soldier& newcomer = Place(Team::TEAM_BLUE, *basic, {-4, 0, 2});  // 4 from the near raider, range 5
    EXPECT_EQ(nearRaider.currentEnemyUnit.get(), &newcomer);
    EXPECT_EQ(farRaider.currentEnemyUnit.get(), units().playerBuilding);
    EXPECT_EQ(idle.currentEnemyUnit.get(), &newcomer);

    // A soldier beside the far raider is seen at the next look around, not before.
    Soldier& walker = Spawn(Team::TEAM_BLUE, *basic, {12, 0, -8});
    units().AddUnit(walker);
    EXPECT_EQ(farRaider.currentEnemyUnit.get(), units().playerBuilding);
    walker.transform().SetPosition(farRaider.transform().position() + Vec3(2, 0, 0));
    units().UnitMoved();
    Step();
    EXPECT_EQ(farRaider.currentEnemyUnit.get(), units().playerBuilding);
    StepSeconds(UnitManager::kHoldCheckInterval);
    EXPECT_EQ(farRaider.currentEnemyUnit.get(), &walker);
    EXPECT_TRUE(walker.OnKilledCallback.Contains(&farRaider));
}

// A raider makes for the base whoever comes near, while an ordinary soldier beside it turns, and
// the defenders still take the raider for the nearest enemy.
TEST_F(Registry, ARaiderKeepsToTheBaseWhoeverComesNear) {
    Build();
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "holding base targets" : "turning onto newcomers");
        tuning().holdBaseTarget = hold;
        Soldier& raider = Place(Team::TEAM_RED, *basic, {-4, 0, 6}, true);
        Soldier& escort = Place(Team::TEAM_RED, *basic, {-3, 0, 6});
        ASSERT_EQ(raider.currentEnemyUnit.get(), units().playerBuilding);

        Soldier& defender = Place(Team::TEAM_BLUE, *basic, {-4, 0, 4});
        EXPECT_EQ(escort.currentEnemyUnit.get(), &defender);
        EXPECT_EQ(defender.currentEnemyUnit.get(), &raider);
        StepSeconds(2 * UnitManager::kHoldCheckInterval);
        EXPECT_EQ(raider.currentEnemyUnit.get(), units().playerBuilding);
        EXPECT_FALSE(defender.OnKilledCallback.Contains(&raider));

        // Its escort gone, the raider still asks for the base alone.
        escort.GetHit({0, 0, 1}, escort.maxHealth);
        raider.SearchForEnemy();
        EXPECT_EQ(raider.currentEnemyUnit.get(), units().playerBuilding);
        units().Deconstruct();
    }
}

// Area damage reaches the struck soldier's living team-mates within the radius and nobody else:
// not the struck one again, not the other team, not the dead.
TEST_F(Registry, SplashHitsTheStruckSoldiersTeamMatesWithinTheRadius) {
    Build();
    Soldier& struck = Place(Team::TEAM_RED, *basic, {0, 0, 6});
    Soldier& inside = Place(Team::TEAM_RED, *basic, {1.4f, 0, 6});
    Soldier& outside = Place(Team::TEAM_RED, *basic, {1.6f, 0, 6});
    Soldier& dead = Place(Team::TEAM_RED, *basic, {0, 0, 5});
    Soldier& enemy = Place(Team::TEAM_BLUE, *basic, {0, 0, 6.5f});
    dead.GetHit({0, 0, 1}, dead.maxHealth);
    const int full = basic->maxHealth;

    units().Splash(struck, 1.5f, 30, {0, 0, 1});
    EXPECT_EQ(inside.currentHealth, full - 30);
    EXPECT_EQ(struck.currentHealth, full);
    EXPECT_EQ(outside.currentHealth, full);
    EXPECT_EQ(enemy.currentHealth, full);
    EXPECT_EQ(dead.currentHealth, 0);

    // A splash that kills takes its victim off the lists without upsetting the walk.
    units().Splash(struck, 1.5f, full, {0, 0, 1});
    EXPECT_TRUE(inside.Killed);
    const std::vector<Unit*>& red = units().TeamUnits(Team::TEAM_RED);
    EXPECT_EQ(std::find(red.begin(), red.end(), &inside), red.end());
    EXPECT_EQ(red.size(), 2u);
}

// Every level starts from empty lists for its teams and re-armed bases; a team given twice is
// refused with the registry left as it was, and missing keys are errors to the caller.
TEST_F(Registry, TeamsAreRebuiltPerLevelAndMissingKeysAreErrors) {
    Build();
    units().AddUnit(Spawn(Team::TEAM_RED, *basic, {0, 0, 5}));
    ASSERT_EQ(units().RegisteredCount(), 1);

    Deck::Data player;
    player.Fill(assets.constants.playerDefaultDeck);
    TimedDeck next;
    next.maxBuildingHealh = 40;
    units().enemyBuilding->GetHit({0, 0, 1}, 30);
    units().GenerateTeams(player, {&next});
    ASSERT_EQ(units().spawnedUnitsDic.size(), 2u);
    EXPECT_EQ(units().spawnedUnitsDic[0].first, Team::TEAM_BLUE);
    EXPECT_EQ(units().spawnedUnitsDic[1].first, Team::TEAM_RED);
    EXPECT_EQ(units().RegisteredCount(), 0);
    EXPECT_EQ(units().enemyBuilding->currentHealth, 40);
    EXPECT_EQ(units().enemyBuilding->maxHealth, 40);

    TimedDeck blue;
    blue.teamTag = Team::TEAM_BLUE;
    EXPECT_THROW(units().GenerateTeams(player, {&blue}), std::invalid_argument);
    EXPECT_EQ(units().enemyBuilding->maxHealth, 40);

    EXPECT_THROW(units().SpawnUnit(UnitType::BUILDING_1, nullptr, {}, {0, 0, 1}, Vec3(1)), std::out_of_range);
    Soldier& stray = Spawn(Team::TEAM_RED, *basic, {0, 0, 0});
    stray.teamTag = Team::TEAM_PURPLE;
    EXPECT_THROW(units().AddUnit(stray), std::out_of_range);
    units().Deconstruct();  // nothing registered: nothing happens
    EXPECT_TRUE(stray.gameObject().activeSelf());
}

}  // namespace unitstest
