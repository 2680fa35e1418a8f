/*
 * Works out the stars of a win and how far enemy cards climb their tier ladders.
 */
#include "data/Campaign.h"

#include <algorithm>

std::int32_t Campaign::Stars(float healthLeft) const {
    if (healthLeft >= threeStars) return kMaxStars;
    if (healthLeft >= twoStars) return 2;
    return 1;
}

Campaign::Promotion Campaign::Promote(const Card& card, std::int64_t steps) const {
    for (const std::vector<const Card*>& ladder : tierLadders) {
        // Matched by address, so the card must be the very object the ladder points to, not a
        // copy.
        auto at = std::find(ladder.begin(), ladder.end(), &card);
        if (at == ladder.end()) continue;
        const std::int64_t rung = at - ladder.begin();
        const std::int64_t top = std::ssize(ladder) - 1;
        // On a ladder of 3, a card at rung 1 given 4 steps reaches rung 2, leaving 3 past the top.
        const std::int64_t reached = std::min(top, rung + steps);
        return {ladder[static_cast<std::size_t>(reached)], steps - (reached - rung)};
    }
    return {&card, steps};
}

std::int64_t Campaign::LongestClimb() const {
    std::int64_t longest = 0;
    for (const std::vector<const Card*>& ladder : tierLadders) longest = std::max<std::int64_t>(longest, std::ssize(ladder) - 1);
    return longest;
}
