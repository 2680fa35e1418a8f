/*
 * Keeps the per-team lists of units in play, hands pooled copies in and out, and picks whom each
 * unit attacks. GenerateTeams must come first, since AddUnit and RemoveUnit throw for a team
 * without a list. SpawnUnit takes a copy from its pool but does not list it; AddUnit does that and
 * turns eligible enemies onto the newcomer. positions_ mirrors the lists by team index and unit
 * index, so both change together, and target searches depend on that match. When no enemy unit is
 * found, the search falls back to the opposing base, whose fall leads to OnBattleDecided.
 */
#include "units/UnitManager.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/nav/NavWorld.h"
#include "units/Building.h"
#include "units/Coin.h"
#include "units/PoolManager.h"

namespace {

bool IsBuilding(UnitType type) {
    return type == UnitType::BUILDING_BASE || type == UnitType::BUILDING_1 || type == UnitType::BUILDING_2 || type == UnitType::BUILDING_3;
}

// On the ground plane, as a soldier measures its range while it stalks.
bool Within(const Unit& unit, engine::Vec3 point) {
    const engine::Vec3 from = unit.transform().position();
    const float dx = point.x - from.x, dz = point.z - from.z;
    const float range = unit.AttackRange();
    // Squares are compared, which spares the root, and the edge counts as inside: a range of 5
    // reaches an offset of x 3, z 4, because 9 + 16 <= 25.
    return dx * dx + dz * dz <= range * range;
}

}  // namespace

void UnitManager::Awake() {
    // The array starts as zeros, and 0 is a valid cluster position, so without this fill a type
    // lacking a cluster would resolve to the first one.
    unitDic.fill(-1);
    for (std::size_t i = 0; i < unitClusters.size(); ++i) {
        UnitCluster& cluster = unitClusters[i];
        std::int32_t& slot = unitDic.at(static_cast<std::size_t>(cluster.unitType));
        if (slot >= 0) throw std::invalid_argument("UnitManager: duplicate key " + std::string(UnitTypeName(cluster.unitType)));
        cluster.index = static_cast<std::int32_t>(i);
        slot = cluster.index;
    }
    MPB_UNIT = std::make_unique<engine::MaterialPropertyBlock>();
    MPB_UNIT_SKIN = std::make_unique<engine::MaterialPropertyBlock>();
    // The scene receives the address of a member, so OnDestroy has to take it out again before
    // this object goes.
    scene().AddSystem(&positions_);
}

void UnitManager::OnDestroy() { scene().RemoveSystem(&positions_); }

UnitManager::UnitCluster& UnitManager::Cluster(UnitType unitType) {
    return unitClusters[static_cast<std::size_t>(Key2Hash(unitType))];
}

std::int32_t UnitManager::Key2Hash(UnitType unitType) const {
    auto index = static_cast<std::size_t>(unitType);
    // A negative enum value wraps to a huge index in the cast, so the one upper bound check covers
    // both ends.
    if (index >= unitDic.size() || unitDic[index] < 0)
        throw std::out_of_range("UnitManager: no unit pool for " + std::string(UnitTypeName(unitType)));
    return unitDic[index];
}

// The index returned serves both spawnedUnitsDic and positions_, which list the teams in the same
// order.
std::size_t UnitManager::TeamIndex(Team team) const {
    for (std::size_t i = 0; i < spawnedUnitsDic.size(); ++i)
        if (spawnedUnitsDic[i].first == team) return i;
    throw std::out_of_range("UnitManager: no registry list for " + std::string(TeamName(team)));
}

// Adding or erasing through this reference bypasses positions_; membership changes belong in
// AddUnit and RemoveUnit.
std::vector<Unit*>& UnitManager::TeamUnits(Team team) { return spawnedUnitsDic[TeamIndex(team)].second; }

int UnitManager::RegisteredCount() const {
    int n = 0;
    for (const auto& entry : spawnedUnitsDic) n += static_cast<int>(entry.second.size());
    return n;
}

void UnitManager::GenerateTeams(const Deck::Data& playerDeck, const std::vector<const TimedDeck*>& timedDecks) {
    // All tags are collected and compared before the registry is touched, which is why a duplicate
    // can throw without losing the old lists.
    std::vector<Team> teams{playerDeck.teamTag};
    for (const TimedDeck* deck : timedDecks) {
        if (std::find(teams.begin(), teams.end(), deck->teamTag) != teams.end())
            throw std::invalid_argument("UnitManager: duplicate key " + std::string(TeamName(deck->teamTag)));
        teams.push_back(deck->teamTag);
    }
    spawnedUnitsDic.clear();
    for (Team team : teams) spawnedUnitsDic.emplace_back(team, std::vector<Unit*>{});
    positions_.Reset(spawnedUnitsDic.size());
    ConstructBuildings(playerDeck, timedDecks);
}

void UnitManager::ConstructBuildings(const Deck::Data& playerDeck, const std::vector<const TimedDeck*>& timedDecks) {
    if (!playerBuilding || !enemyBuilding) throw std::logic_error("UnitManager: both bases must be wired");
    playerBuilding->SetMaxHealth(playerDeck.maxBuildingHealh);
    playerBuilding->SetUnitType(UnitType::BUILDING_BASE, false);
    playerBuilding->OnKilledCallback.Set(this, [this](Unit&) { OnPlayerBuildingKilled(); });
    // The player's base is blue whatever the deck says.
    playerBuilding->SetTeam(Team::TEAM_BLUE);
    playerBuilding->OnPlace();

    // With several timed decks the last one's values remain.
    for (const TimedDeck* deck : timedDecks) {
        enemyBuilding->SetMaxHealth(deck->maxBuildingHealh);
        enemyBuilding->SetUnitType(UnitType::BUILDING_BASE, false);
        enemyBuilding->OnKilledCallback.Set(this, [this](Unit&) { OnEnemyBuildingKilled(); });
        enemyBuilding->SetTeam(deck->teamTag);
        enemyBuilding->OnPlace();
    }
}

void UnitManager::AddUnit(Unit& unit) {
    // Looked up before anything changes, so an unknown team throws with list and positions still
    // in step.
    const std::size_t at = TeamIndex(unit.teamTag);
    spawnedUnitsDic[at].second.push_back(&unit);
    positions_.Added(at, unit);
    if (PoolManager* pools = PoolManager::THIS()) {
        int soldiers = 0;
        // The newcomer is already listed and counts here, as do the soldiers of every team.
        for (const auto& [team, list] : spawnedUnitsDic) soldiers += static_cast<int>(list.size());
        pools->PrepareFor(soldiers);
    }
    // Every idle enemy, and every enemy busy with a building, turns on the newcomer; distance
    // plays no part unless the enemy holds its building.
    const engine::Vec3 newcomer = unit.transform().position();
    for (auto& [team, list] : spawnedUnitsDic) {
        if (team == unit.teamTag) continue;
        for (Unit* other : list) {
            // A raider's target is the opposing base whatever units are near, so newcomers never
            // divert it.
            if (other->raider) continue;
            Unit* target = other->currentEnemyUnit.get();
            // An enemy already fighting a unit keeps that fight; only idle ones and those on a
            // building go on.
            if (target && !IsBuilding(target->unitType)) continue;
            if (target && HoldsBaseTarget() && !Within(*other, newcomer)) continue;
            other->Stalk(unit);
        }
    }
}

void UnitManager::Update() {
    if (!HoldsBaseTarget()) return;
    sinceHoldCheck_ += scene().time.deltaTime;
    if (sinceHoldCheck_ < kHoldCheckInterval) return;
    // The surplus is dropped rather than carried over: with frames of 0.1 s the check runs at 0.3
    // s, then at 0.6 s, and one long frame causes a single check.
    sinceHoldCheck_ = 0;
    TurnBaseAttackers();
}

void UnitManager::TurnBaseAttackers() {
    for (auto& [team, list] : spawnedUnitsDic)
        for (Unit* unit : list) {
            if (unit->raider) continue;
            Unit* target = unit->currentEnemyUnit.get();
            if (!target || !IsBuilding(target->unitType)) continue;
            Unit* nearest = GetEnemyUnit(*unit);
            // GetEnemyUnit falls back to a base when no enemy unit is found, so a building here
            // means there is nobody to turn to.
            if (nearest && !IsBuilding(nearest->unitType) && Within(*unit, nearest->transform().position())) unit->Stalk(*nearest);
        }
}

void UnitManager::RemoveUnit(Unit& unit) {
    const std::size_t at = TeamIndex(unit.teamTag);
    std::vector<Unit*>& list = spawnedUnitsDic[at].second;
    auto it = std::find(list.begin(), list.end(), &unit);
    if (it == list.end()) return;
    // The index is worked out while the iterator is still valid; the erase below shifts every
    // later unit down by one.
    positions_.Removed(at, static_cast<std::size_t>(it - list.begin()));
    list.erase(it);
}

Unit* UnitManager::GetEnemyUnit(Unit& member) {
    if (member.raider) return OpposingBase(member.teamTag);
    return GetEnemyUnit(member.teamTag, member.transform().position());
}

Unit* UnitManager::OpposingBase(Team teamTag) const {
    switch (teamTag) {
        case Team::TEAM_RED: return playerBuilding;
        case Team::TEAM_BLUE: return enemyBuilding;
        // Only red and blue have an opposing base. For other teams the search can end in null,
        // which callers must expect.
        default: return nullptr;
    }
}

void UnitManager::Splash(const Unit& struck, float radius, int damage, engine::Vec3 direction) {
    if (damage <= 0) return;
    const engine::Vec3 at = struck.transform().position();
    // Gathered first: a hit that kills takes its unit off the list.
    std::vector<Unit*> caught;
    for (auto& [team, list] : spawnedUnitsDic) {
        if (team != struck.teamTag) continue;
        for (Unit* unit : list) {
            if (unit == &struck) continue;
            const engine::Vec3 p = unit->transform().position();
            const float dx = p.x - at.x, dz = p.z - at.z;
            // Height is ignored and the rim counts: with radius 2, an offset of x 1, z 1 is hit (2
            // <= 4), while x 2, z 1 is not (5 > 4).
            if (dx * dx + dz * dz <= radius * radius) caught.push_back(unit);
        }
    }
    for (Unit* unit : caught) unit->GetHit(direction, damage);
}

Unit* UnitManager::GetEnemyUnit(Team teamTag, engine::Vec3 memberPosition) {
    for (std::size_t i = 0; i < spawnedUnitsDic.size(); ++i) {
        auto& [team, list] = spawnedUnitsDic[i];
        if (team == teamTag) continue;
        // Nearest answers with an index into this very list, negative for none. The first opposing
        // team with an answer ends the search.
        if (int nearest = positions_.Nearest(i, list, memberPosition); nearest >= 0) return list[static_cast<std::size_t>(nearest)];
    }
    return OpposingBase(teamTag);
}

Unit* UnitManager::SpawnUnit(UnitType unitType, engine::Transform* parent, engine::Vec3 position, engine::Vec3 forward, engine::Vec3 scale) {
    UnitCluster& cluster = Cluster(unitType);
    engine::GameObject* copy = cluster.pool->Spawn(parent);
    if (!copy) throw std::runtime_error("UnitManager: the unit pool of " + std::string(UnitTypeName(unitType)) + " is exhausted");
    Unit* unit = copy->GetComponent<Unit>();
    if (!unit) throw std::logic_error("UnitManager: the template of " + std::string(UnitTypeName(unitType)) + " has no Unit");
    unit->SetUnitType(unitType, true);
    unit->transform().SetPosition(position);
    unit->transform().SetForward(forward);
    unit->transform().SetLocalScale(scale);
    return unit;
}

int UnitManager::CrowdRoom() const {
    const engine::NavWorld* nav = engine::NavWorld::Of(scene());
    if (!nav) return std::numeric_limits<int>::max();
    // Clamped because the agent count may exceed the capacity: 200 places with 203 agents give 0,
    // not -3. Without navigation the result is the largest int, so adding to it would overflow.
    return std::max(0, nav->settings().capacity - nav->agentCount());
}

// The pool is found through the unit's current unitType, which must therefore still be the type it
// was spawned as.
void UnitManager::DespawnUnit(Unit& unit) { Cluster(unit.unitType).pool->Despawn(&unit.gameObject()); }

void UnitManager::Deconstruct() {
    for (auto& entry : spawnedUnitsDic)
        for (Unit* unit : entry.second) unit->Deconstruct();
    // A torn-down unit is back in its pool; leaving it listed would hand it out as an enemy.
    for (std::size_t i = 0; i < spawnedUnitsDic.size(); ++i) {
        spawnedUnitsDic[i].second.clear();
        positions_.Clear(i);
    }
}

const Internal::Game::Constants& UnitManager::tuning() const {
    // Throws where HoldsBaseTarget merely answers false, so the hold check runs without constants
    // but reading the tuning does not.
    if (!constants) throw std::logic_error("UnitManager has no Constants asset");
    return *constants;
}

void UnitManager::OnPlayerBuildingKilled() {
    if (OnBattleDecided) OnBattleDecided(false);
}

void UnitManager::OnEnemyBuildingKilled() {
    PoolManager& pools = *PoolManager::THIS();
    engine::Vec3 origin = enemyBuilding->transform().position() + engine::Vec3(0, 1, 0);
    // A coin the pool cannot supply is skipped, so the burst may be smaller than kBaseCoins.
    for (int i = 0; i < kBaseCoins; ++i)
        if (Coin* coin = pools.Spawn<Coin>("coin")) coin->Ignite(origin + engine::Random::InsideUnitSphere(), kBaseCoinSpeed, kBaseCoinValue);
    // Real time: the win follows even while the game is paused.
    // A copy: the registry may be gone by then.
    scene().tweens.DelayedCall(kLevelWinDelay, [decided = OnBattleDecided] {
        // The listener is the one set when the base fell; one assigned during the delay is not
        // called.
        if (decided) decided(true);
    }).SetUpdate(engine::TweenClock::Realtime);
}
