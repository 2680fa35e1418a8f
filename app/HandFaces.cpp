/*
 * Measures the narrowest visible card face by rebuilding the hand's layout from the card widths
 * and scaling the result from hand units to screen pixels.
 */
#include "HandFaces.h"

#include <algorithm>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"
#include "hand/HandLayout.h"
#include "hand/OptionCard.h"
#include "hand/OptionCardVD.h"

std::optional<double> NarrowestFace(const Internal::OptionCard::DeckManager& hand) {
    const auto& cards = hand.Cards();
    if (cards.empty() || !hand.canvas || !hand.handRect) return std::nullopt;
    std::vector<float> widths;
    for (const auto* card : cards) {
        const auto* record = hand.VisualData(*card);
        // One card without a slot is enough to give no answer, as a partial hand would measure
        // wrong.
        if (!record || !record->localPos) return std::nullopt;  // not laid out yet
        widths.push_back(card->Width());
    }
    // The hand's own units to the screen's pixels, by its rectangle's corners on the screen.
    const engine::RectTransform& area = *hand.handRect;
    const std::array<engine::Vec3, 4> corners = area.GetWorldCorners();
    const engine::Camera* camera = hand.canvas->eventCamera();
    const float left = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).x;
    const float right = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]).x;
    const float units = area.rect().width;
    if (units <= 0 || right <= left) return std::nullopt;
    // A hand 1000 units wide shown from pixel 40 to 540 gives 0.5 pixels per unit.
    const float pixels = (right - left) / units;
    const float centre = (left + right) / 2;
    // Distance from the hand's centre to the nearer screen edge, in hand units: with that hand on
    // a 540 pixel screen the centre is 290, the nearer edge 250 pixels away, so 500 units.
    const float halfView = std::min(centre, static_cast<float>(engine::Screen::width) - centre) / pixels;
    const auto layout = Internal::OptionCard::HandLayout::Of(widths, units, hand.maxSpacing);
    return static_cast<double>(layout.NarrowestVisible(widths, halfView) * pixels);
}
