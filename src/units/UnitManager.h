#pragma once
// Knows every unit in play: the registry of living units per team and the two bases. At the
// start of a level it resets the registry and re-arms both bases; a fallen player base loses
// the level at once, a fallen enemy base wins it 1.5 seconds of real time later.
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/Deck.h"
#include "battle/TimedDeck.h"
#include "core/Singleton.h"
#include "units/Team.h"

class Unit;

class UnitManager : public Internal::Core::Singleton<UnitManager> {
public:
    static constexpr float kLevelWinDelay = 1.5f;  // seconds of real time from the enemy base's fall to the win

    // Living registered units per team, teams in the order GenerateTeams adds them.
    std::vector<std::pair<Team, std::vector<Unit*>>> spawnedUnitsDic;

    // The bases as the level armed them.
    std::int32_t playerBuildingMaxHealth = 0;
    std::int32_t enemyBuildingMaxHealth = 0;
    Team enemyBuildingTeam = Team::TEAM_RED;

    // A new empty list for the player's team, then one per timed deck's team; a team given twice
    // throws std::invalid_argument and leaves the bases as they were.
    void GenerateTeams(const Deck::Data& playerDeck, const std::vector<const TimedDeck*>& timedDecks);
    // Tears down every registered unit at the end of a level; the lists stay until the next GenerateTeams.
    void Deconstruct();

    // What the bases' kill callbacks run.
    void OnPlayerBuildingKilled();
    void OnEnemyBuildingKilled();
};
