/*
 * Defines the team tags and declares the conversions between tag and name.
 */
#pragma once
// A unit's team tag.
#include <optional>
#include <string_view>

enum class Team : int { TEAM_BLUE = 0, TEAM_RED = 1, TEAM_ORANGE = 2, TEAM_PURPLE = 3, TEAM_GRAY = 4 };

std::string_view TeamName(Team team);
std::optional<Team> TeamFromName(std::string_view name);
