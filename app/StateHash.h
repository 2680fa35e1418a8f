#pragma once
// A fingerprint of where a battle stands: the save record's text, then every registered unit
// in registry order (team, type, health and the exact bits of its position) and both bases'
// health. Two runs that agree on it played the same game.
#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

std::uint64_t BattleStateHash(const engine::Scene& scene);
// 16 hexadecimal digits.
std::string FormatHash(std::uint64_t hash);
