#pragma once
// The stat rows of the upgrade screen: a card's figures, one per line, and beside each what one
// more level adds ("+5"), so a player sees what a purchase buys before paying.
#include <string>

#include "data/Card.h"

struct UpgradeStats {
    std::string names;
    std::string values;
    std::string changes;  // a blank line where a stat stays; all blank without a next level

    // next: the card one level up, or null when it cannot rise further.
    static UpgradeStats Of(const Card::Data& now, const Card::Data* next);
};
