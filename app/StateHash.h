#pragma once
// A fingerprint of where a battle stands and how the run got there: the level records
// (outcome, exact duration, placements, coins), the game clock, the random generator's next
// draw, the save record's text, then every registered unit in registry order (team, type,
// health and the exact bits of its position) and both bases' health. Two runs that agree on it
// played the same game; runs of two seeds differ in it.
#include <cstdint>
#include <string>
#include <vector>

#include "LevelTracker.h"

namespace engine {
class Scene;
}

std::uint64_t BattleStateHash(const engine::Scene& scene, const std::vector<LevelRecord>& levels);
// 16 hexadecimal digits.
std::string FormatHash(std::uint64_t hash);
