#pragma once
// Fills a card view from a card's type and amount: the amount, and the type's icon and info
// text from the authored visuals. A missing icon sprite is logged and the card shows none.
#include "data/Constants.h"
#include "data/UnitType.h"

namespace Internal::OptionCard {

class OptionCard;

struct CardFace {
    static void Show(OptionCard& view, const Internal::Game::Constants& constants, UnitType unitType, int spawnAmount);
};

}  // namespace Internal::OptionCard
