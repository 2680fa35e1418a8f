#pragma once
// Kind of unit. Its enumerator name is also the key of the unit type's skin pool.
#include <optional>
#include <string_view>

enum class UnitType : int {
    BUILDING_BASE = 0,
    BUILDING_1 = 1,
    BUILDING_2 = 2,
    BUILDING_3 = 3,
    SOLDIER_DUMMY = 4,
    SOLDIER_BASIC = 5,
    SOLDIER_HEAVY = 6,
    SOLDIER_BAZOOKA = 7,
    SOLDIER_SNIPER = 8,
    SOLDIER_TANK = 9,
};

std::string_view UnitTypeName(UnitType type);
std::optional<UnitType> UnitTypeFromName(std::string_view name);
