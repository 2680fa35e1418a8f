/*
 * Finds authored assets by name; one template serves the three maps and turns a missing name into
 * an exception stating kind and name.
 */
#include "data/GameAssets.h"

#include <stdexcept>

namespace {

template <class Map>
const auto& Lookup(const Map& map, std::string_view name, const char* kind) {
    // The maps' std::less<> lets find compare a string_view without building a std::string.
    auto it = map.find(name);
    if (it == map.end()) throw std::out_of_range(std::string("no ") + kind + " named \"" + std::string(name) + "\"");
    return *it->second;
}

}  // namespace

const Card& GameAssets::GetCard(std::string_view name) const { return Lookup(cards, name, "card"); }
const Deck& GameAssets::GetDeck(std::string_view name) const { return Lookup(decks, name, "deck"); }
const TimedDeck& GameAssets::GetTimedDeck(std::string_view name) const { return Lookup(timedDecks, name, "timed deck"); }
