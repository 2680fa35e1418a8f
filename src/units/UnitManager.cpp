#include "units/UnitManager.h"

#include <stdexcept>
#include <string>

#include "battle/LevelManager.h"
#include "engine/Scene.h"

void UnitManager::GenerateTeams(const Deck::Data& playerDeck, const std::vector<const TimedDeck*>& timedDecks) {
    std::vector<std::pair<Team, std::vector<Unit*>>> teams;
    auto add = [&](Team team) {
        for (const auto& entry : teams)
            if (entry.first == team) throw std::invalid_argument("GenerateTeams: duplicate key " + std::string(TeamName(team)));
        teams.emplace_back(team, std::vector<Unit*>{});
    };
    add(playerDeck.teamTag);
    for (const TimedDeck* deck : timedDecks) add(deck->teamTag);
    spawnedUnitsDic = std::move(teams);

    playerBuildingMaxHealth = playerDeck.maxBuildingHealh;
    // With several timed decks the last one's values remain.
    for (const TimedDeck* deck : timedDecks) {
        enemyBuildingMaxHealth = deck->maxBuildingHealh;
        enemyBuildingTeam = deck->teamTag;
    }
}

void UnitManager::Deconstruct() {
    // Units reach the registry only through placement's spawning; the lists hold none before then.
}

void UnitManager::OnPlayerBuildingKilled() {
    if (LevelManager* level = LevelManager::THIS()) level->LevelLost();
}

void UnitManager::OnEnemyBuildingKilled() {
    // Real time: the win follows even while the game is paused.
    scene().tweens.DelayedCall(kLevelWinDelay, [] {
        if (LevelManager* level = LevelManager::THIS()) level->LevelWin();
    }).SetUpdate(true);
}
