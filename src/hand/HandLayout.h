#pragma once
// The slots of a hand's cards along its width. Cards are spaced evenly and the row is centred;
// two cards or fewer stand a quarter of the first card's width apart, more share 0.975 of the
// hand's width, the divisor being the card count, so a crowded hand overlaps (negative spacing).
// maxSpacing keeps a few cards in a very wide hand together instead of strewn across it.
#include <limits>
#include <vector>

namespace Internal::OptionCard {

struct HandLayout {
    static constexpr float kSmallHandSpacing = 0.25f;  // of the first card's width, for two cards or fewer
    static constexpr float kHandAreaShare = 0.975f;    // of the hand's width the cards may span

    float spacing = 0;          // UI units between neighbours; negative: they overlap
    std::vector<float> slots;   // each card's centre, in hand order, from the hand's centre

    // widths: the cards' widths in hand order, at least one.
    static HandLayout Of(const std::vector<float>& widths, float handWidth,
                         float maxSpacing = std::numeric_limits<float>::infinity());
    // The width of each card left uncovered by the next one (drawn over it) and inside
    // [-halfView, halfView] of the hand's centre; the narrowest of them.
    float NarrowestVisible(const std::vector<float>& widths, float halfView) const;
};

}  // namespace Internal::OptionCard
