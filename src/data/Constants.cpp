/*
 * Answers lookups of team and unit visuals and of splash damage. Init copies the two authored
 * lists into maps that the getters read, so it must run before them, and again after either list
 * changes. Splash entries are searched in their list directly and need no Init.
 */
#include "data/Constants.h"

#include <stdexcept>
#include <string>

namespace Internal::Game {

void Constants::Init() {
    // Cleared first, so a repeated call does not take its own earlier entries for duplicates.
    teamDic.clear();
    unitVisualDic.clear();
    for (const TeamTagData& t : teams) {
        // emplace leaves an existing entry alone and returns false, which is how a repeated team
        // is noticed.
        if (!teamDic.emplace(t.teamTag, t).second)
            throw std::invalid_argument("duplicate key " + std::string(TeamName(t.teamTag)) + " in teams");
    }
    for (const UnitVisualData& v : unitVisualData) {
        if (!unitVisualDic.emplace(v.unitType, v).second)
            throw std::invalid_argument("duplicate key " + std::string(UnitTypeName(v.unitType)) + " in unitVisualData");
    }
}

const Constants::TeamTagData& Constants::TeamEntry(::Team teamTag) const {
    auto it = teamDic.find(teamTag);
    if (it == teamDic.end()) throw std::out_of_range("no teams entry for " + std::string(TeamName(teamTag)));
    return it->second;
}

engine::Color Constants::GetTeamColor(::Team teamTag) const { return TeamEntry(teamTag).teamColor; }
engine::Color Constants::GetShadowColor(::Team teamTag) const { return TeamEntry(teamTag).shadowColor; }
// The reference points into teamDic, so the next Init invalidates it.
const std::string& Constants::GetSkinTexture(::Team teamTag) const { return TeamEntry(teamTag).skinTexture; }

const Constants::UnitVisualData& Constants::GetUnitVisualData(UnitType unitType) const {
    auto it = unitVisualDic.find(unitType);
    if (it == unitVisualDic.end()) throw std::out_of_range("no unitVisualData entry for " + std::string(UnitTypeName(unitType)));
    return it->second;
}

Constants::SplashData Constants::SplashOf(UnitType unitType) const {
    for (const SplashData& entry : splash)
        if (entry.unitType == unitType) return entry;
    // Radius 0 with share 1 means the struck target alone takes the full damage.
    return SplashData{unitType, 0, 1};
}

}  // namespace Internal::Game
