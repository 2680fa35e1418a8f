#include "battle/ActionManager.h"

#include <cstdio>
#include <string>

#include "battle/GameManager.h"
#include "battle/RequireManager.h"
#include "engine/Log.h"

void ActionManager::GenerateDeck(const Deck::Data& referenceDeckData) {
    std::unique_ptr<Deck::Data> clone = Deck::Data::Clone(referenceDeckData);
    const Internal::Game::Constants& constants = RequireManager<GameManager>("GameManager").constants();
    for (const auto& card : *clone->_Cards) constants.GetUnitVisualData(card->unitType);
    handDeck_ = std::move(clone);
}

void ActionManager::PlaceSoldier(Team teamTag, const Card& data, engine::Vec3 position, engine::Vec3 /*forward*/) {
    engine::Vec3 at = position + engine::Vec3(0, kSoldierHeight, 0);
    char line[160];
    std::snprintf(line, sizeof line, "PlaceSoldier %s %s %s at (%.3f, %.3f, %.3f)", std::string(TeamName(teamTag)).c_str(),
                  std::string(UnitTypeName(data.unitType)).c_str(), data.name.c_str(), at.x, at.y, at.z);
    engine::Log::Info(line);
}

void ActionManager::Deconstruct() { handDeck_.reset(); }
