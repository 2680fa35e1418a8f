/*
 * Fills a deck data record by deep copy, from an authored deck or from another record; Clone is
 * the second Fill run on a fresh record.
 */
#include "data/Deck.h"

#include <stdexcept>

void Deck::Data::Fill(const Deck* deck) {
    if (!deck) throw std::invalid_argument("Deck::Data::Fill: no deck given");
    // Filled aside, so an absent card found midway throws before this record changes.
    CardList list;
    list.reserve(deck->cards.size());
    for (const Card* card : deck->cards) {
        if (!card) throw std::invalid_argument("Deck::Data::Fill: deck \"" + deck->name + "\" holds an absent card");
        list.push_back(std::make_unique<Card::Data>(*card));
    }
    maxBuildingHealh = deck->maxBuildingHealh;
    teamTag = deck->teamTag;
    _Cards = std::move(list);
}

void Deck::Data::Fill(const Data* deckData) {
    if (!deckData) throw std::invalid_argument("Deck::Data::Fill: no deck data given");
    // Moving the list in last also lets a record be filled from itself. A source without a list
    // gives an empty list, not an absent one.
    CardList list;
    if (deckData->_Cards) {
        list.reserve(deckData->_Cards->size());
        for (const auto& card : *deckData->_Cards) list.push_back(std::make_unique<Card::Data>(*card));
    }
    maxBuildingHealh = deckData->maxBuildingHealh;
    teamTag = deckData->teamTag;
    _Cards = std::move(list);
}

std::unique_ptr<Deck::Data> Deck::Data::Clone(const Data& data) {
    auto clone = std::make_unique<Data>();
    clone->Fill(&data);
    return clone;
}
