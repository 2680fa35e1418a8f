/*
 * Converts teams and unit types to names and back through two tables, in which a name's position
 * is its enumerator's value.
 */
#include <array>

#include "data/Team.h"
#include "data/UnitType.h"

namespace {

// The order must follow the enumerator values from 0 without gaps; a name put in the middle would
// shift the ones after it.
constexpr std::array<std::string_view, 5> kTeams = {"TEAM_BLUE", "TEAM_RED", "TEAM_ORANGE", "TEAM_PURPLE", "TEAM_GRAY"};
constexpr std::array<std::string_view, 10> kUnitTypes = {
    "BUILDING_BASE", "BUILDING_1", "BUILDING_2", "BUILDING_3", "SOLDIER_DUMMY",
    "SOLDIER_BASIC", "SOLDIER_HEAVY", "SOLDIER_BAZOOKA", "SOLDIER_SNIPER", "SOLDIER_TANK"};

// The match is exact, case included.
template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// A value outside the table, negative ones included, gives "?", which the save reader takes as the
// sign of an invalid enumerator.
template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : std::string_view("?");
}

}  // namespace

std::string_view TeamName(Team team) { return Name(kTeams, static_cast<int>(team)); }
std::optional<Team> TeamFromName(std::string_view name) { return Parse<Team>(kTeams, name); }
std::string_view UnitTypeName(UnitType type) { return Name(kUnitTypes, static_cast<int>(type)); }
std::optional<UnitType> UnitTypeFromName(std::string_view name) { return Parse<UnitType>(kUnitTypes, name); }
