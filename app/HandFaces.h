#pragma once
// How much of each card in the hand a player sees: the hand overlaps crowded cards, each drawn
// over the one before it, so a card shows from its own left edge to the next card's left edge,
// and the screen's edges cut the end cards. Measured on the hand's slots (where the layout puts
// each card, not where a tween has it this frame), in screen pixels, by the hand layout's own
// measure.
#include <optional>

namespace Internal::OptionCard {
class DeckManager;
}

// Pixels of the narrowest visible face; none while the hand is empty or not yet laid out.
std::optional<double> NarrowestFace(const Internal::OptionCard::DeckManager& hand);
