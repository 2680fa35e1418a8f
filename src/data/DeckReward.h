#pragma once
// How a won card joins the player's deck. By default it joins as one more card. With
// rewardRaisesHeldType of CardGrowth, a card of a type the deck already holds instead raises
// the lowest-level card of that type one level (the first of equals) by that type's growth, so
// a deck holds each type about once however many levels are won. A card of a new type, or one
// whose held cards are all at the level cap, joins as a card.
#include <cstddef>
#include <limits>
#include <string>

#include "data/Card.h"
#include "data/CardGrowth.h"
#include "data/Deck.h"

struct DeckReward {
    enum class Kind {
        NewCard,  // the first card of its type
        Copy,     // one more card of a type held already
        Level,    // a held card rose a level instead
    };
    static constexpr const char* kNewCard = "NEW CARD!";
    static constexpr const char* kCopy = "+1";
    static constexpr const char* kLevel = " +1 LEVEL";  // after the card's name

    Card::Data* card = nullptr;  // the deck's card that took the reward
    Kind kind = Kind::NewCard;

    // The deck must hold a card list. A card that would join a deck of maxCards is left out:
    // the reward then names no card of the deck.
    static DeckReward Join(Deck::Data& deck, const Card& reward, const CardGrowth& growth,
                           std::size_t maxCards = std::numeric_limits<std::size_t>::max());
    // What the reward did, for the reward screen: "NEW CARD!", "+1" or "RIFLEMAN +1 LEVEL". The
    // name is the first line of the type's info text.
    std::string Text(const std::string& unitInfo) const;
};
