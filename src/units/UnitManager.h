#pragma once
// Knows every unit in play: one object pool of unit copies per unit type, the registry of living
// registered units per team (teams in the order GenerateTeams adds them, units in the order they
// were added), the two bases and the two shared property blocks through which every unit is
// coloured. It answers the question that drives all fighting (whom should this unit attack: the
// nearest living enemy, else the opposing base) and, when a unit joins, turns every idle enemy
// and every enemy busy with a building onto the newcomer. With holdBaseTarget an enemy busy with a
// building turns only onto a unit within its range, when that one joins or, checked every
// kHoldCheckInterval, walks up: one card placed far away no longer rescues a base.
//
// A fallen player base decides the battle lost at once; a fallen enemy base bursts ten coins and
// decides it won 1.5 s of real time later. Whoever runs the level listens to OnBattleDecided, so
// the registry knows nothing of the level flow. The lookup scans a compact copy of each team's
// positions (TeamPositions) rather than every enemy's transform. Missing keys (a unit type without
// a pool, a team without a registry list) are errors thrown to the caller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/Constants.h"
#include "data/Deck.h"
#include "data/TimedDeck.h"
#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/ObjectPool.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "data/Team.h"
#include "units/TeamPositions.h"
#include "units/Building.h"
#include "units/Unit.h"
#include "data/UnitType.h"


class UnitManager : public Internal::Core::Singleton<UnitManager> {
public:
    static constexpr float kLevelWinDelay = 1.5f;  // seconds of real time from the enemy base's fall to the win
    static constexpr int kBaseCoins = 10;          // coins that burst from the fallen enemy base
    static constexpr float kBaseCoinSpeed = 2;
    static constexpr int kBaseCoinValue = 1;
    static constexpr float kHoldCheckInterval = 0.25f;  // seconds of game time between looks around a base's attackers

    struct UnitCluster {
        std::unique_ptr<engine::ObjectPool> pool;
        std::int32_t index = 0;  // position in unitClusters, written at set-up
        UnitType unitType = UnitType::SOLDIER_BASIC;
        std::string displayName;  // authoring label; the game never reads it
    };

    std::vector<UnitCluster> unitClusters;  // authored, one per unit type that can be spawned
    // UnitType -> position in unitClusters, -1 where no cluster serves the type; built at set-up.
    std::array<std::int32_t, 10> unitDic{};
    std::unique_ptr<engine::MaterialPropertyBlock> MPB_UNIT;       // hit flashes
    std::unique_ptr<engine::MaterialPropertyBlock> MPB_UNIT_SKIN;  // team colours of skins
    std::vector<std::pair<Team, std::vector<Unit*>>> spawnedUnitsDic;
    Building* enemyBuilding = nullptr;
    Building* playerBuilding = nullptr;
    const Internal::Game::Constants* constants = nullptr;  // the tuning every unit reads, wired with the battle
    std::function<void(bool won)> OnBattleDecided;          // a base has fallen: won when it was the enemy's

    // The wired tuning; a registry wired without it is a fault reported to the caller.
    const Internal::Game::Constants& tuning() const;

    // An empty list for the player's team, then one per timed deck's team, and both bases re-armed.
    // A team given twice throws std::invalid_argument and leaves registry and bases as they were.
    void GenerateTeams(const Deck::Data& playerDeck, const std::vector<const TimedDeck*>& timedDecks);
    void AddUnit(Unit& unit);
    void RemoveUnit(Unit& unit);
    Unit* GetEnemyUnit(Unit& member);
    Unit* GetEnemyUnit(Team teamTag, engine::Vec3 memberPosition);
    // Area damage: every other living soldier of the struck unit's team within radius (on the
    // ground plane) takes damage. Bases are not registered, so they are never splashed.
    void Splash(const Unit& struck, float radius, int damage, engine::Vec3 direction);

    Unit* SpawnUnit(UnitType unitType, engine::Transform* parent, engine::Vec3 position, engine::Vec3 forward, engine::Vec3 scale);
    // Soldiers the scene's crowd can still take (every team shares it); no bound without navigation.
    int CrowdRoom() const;
    template <class T>
    T* SpawnUnit(UnitType unitType, engine::Transform* parent, engine::Vec3 position, engine::Vec3 forward, engine::Vec3 scale) {
        return Typed<T>(SpawnUnit(unitType, parent, position, forward, scale));
    }
    void DespawnUnit(Unit& unit);
    // End of a level: every registered unit is torn down and the lists are emptied (the teams stay).
    void Deconstruct();
    std::int32_t Key2Hash(UnitType unitType) const;

    // The registry list of a team; a team without one throws std::out_of_range.
    std::vector<Unit*>& TeamUnits(Team team);
    int RegisteredCount() const;
    // A registered unit was moved by the game itself (a teleport): lookups must see it at once.
    void UnitMoved() { positions_.Moved(); }

    // What the bases' kill callbacks run.
    void OnPlayerBuildingKilled();
    void OnEnemyBuildingKilled();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Turns each unit busy with a building onto the nearest enemy unit within its range.
    void TurnBaseAttackers();
    Unit* OpposingBase(Team teamTag) const;
    bool HoldsBaseTarget() const { return constants && constants->holdBaseTarget; }
    UnitCluster& Cluster(UnitType unitType);
    std::size_t TeamIndex(Team team) const;
    void ConstructBuildings(const Deck::Data& playerDeck, const std::vector<const TimedDeck*>& timedDecks);
    template <class T>
    static T* Typed(Unit* unit);

    TeamPositions positions_;  // in step with spawnedUnitsDic, entry for entry
    float sinceHoldCheck_ = 0;  // seconds of game time
};

template <class T>
T* UnitManager::Typed(Unit* unit) {
    T* typed = dynamic_cast<T*>(unit);
    if (!typed) throw std::logic_error("UnitManager: the spawned unit is not of the requested class");
    return typed;
}
