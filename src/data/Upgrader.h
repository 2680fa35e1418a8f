#pragma once
// Marks the object that carries the upgrade screen, and says what one upgrade costs and does by
// the authored growth of the card's type. Prices and stats saturate at the card bounds: a card
// at kMaxLevel is at its cap, is sold no further upgrade, and its screen shows MAX instead of a
// price.
#include <cstdint>

#include "data/Card.h"
#include "data/CardGrowth.h"
#include "engine/Component.h"

class Upgrader : public engine::Component {
public:
    // Coins for the card's next upgrade, at most CardLimits::kMaxPrice.
    static std::int32_t Price(const Card::Data& card, const CardGrowth& growth);
    static bool AtCap(const Card::Data& card);
    // One level; accuracy and the unit type stay as they are, each stat stops at its bound.
    static void Raise(Card::Data& card, const CardGrowth& growth);
};
