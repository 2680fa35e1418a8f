/*
 * Computes where a hand's cards stand and how much of each stays visible. Of derives one spacing
 * for the whole row and then the slots; NarrowestVisible takes those slots with the same widths,
 * in the same order.
 */
#include "hand/HandLayout.h"

#include <algorithm>
#include <stdexcept>

namespace Internal::OptionCard {

HandLayout HandLayout::Of(const std::vector<float>& widths, float handWidth, float maxSpacing) {
    if (widths.empty()) throw std::out_of_range("HandLayout: laying out an empty hand");
    const float wFirst = widths.front(), wLast = widths.back();
    float total = 0;
    for (float w : widths) total += w;
    const int n = static_cast<int>(widths.size());
    HandLayout layout;
    // Three cards 200 wide in a 1040 hand get (1014 - 600 - 200) / 3 = 71.3 between them; eight
    // get (1014 - 1600 - 200) / 8 = -98.25 and overlap.
    layout.spacing = n <= 2 ? kSmallHandSpacing * wFirst : (kHandAreaShare * handWidth - total - (wFirst + wLast) / 2) / static_cast<float>(n);
    layout.spacing = std::min(layout.spacing, maxSpacing);
    const float s = layout.spacing;
    const float half = (total + s * static_cast<float>(n - 1)) / 2;
    float run = -wFirst / 2;
    for (float w : widths) {
        // The running sum starts half a card back, so with equal widths it lands on centres: the
        // three cards above stand at -271.3, 0 and 271.3.
        run += w + s;
        layout.slots.push_back(run - s - half);
    }
    return layout;
}

float HandLayout::NarrowestVisible(const std::vector<float>& widths, float halfView) const {
    float narrowest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        float left = slots[i] - widths[i] / 2, right = slots[i] + widths[i] / 2;
        if (i + 1 < slots.size()) right = std::min(right, slots[i + 1] - widths[i + 1] / 2);
        left = std::max(left, -halfView);
        right = std::min(right, halfView);
        // A card wholly outside the view counts as 0 rather than negative; with no slots the
        // result stays infinity.
        narrowest = std::min(narrowest, std::max(right - left, 0.0f));
    }
    return narrowest;
}

}  // namespace Internal::OptionCard
