/*
 * Adds a won card to the deck or raises a held card of its type, and words the outcome for the
 * player. Join settles the kind, which Text turns into a label.
 */
#include "data/DeckReward.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/Upgrader.h"

DeckReward DeckReward::Join(Deck::Data& deck, const Card& reward, const CardGrowth& growth, std::size_t maxCards) {
    if (!deck._Cards) throw std::invalid_argument("DeckReward::Join: the deck holds no card list");
    Deck::Data::CardList& cards = *deck._Cards;
    Card::Data* lowest = nullptr;
    for (const auto& held : cards)
        if (held->unitType == reward.unitType && (!lowest || held->level < lowest->level)) lowest = held.get();
    if (lowest && growth.rewardRaisesHeldType && !Upgrader::AtCap(*lowest)) {
        Upgrader::Raise(*lowest, growth);
        return {lowest, Kind::Level};
    }
    // A type whose lowest card is at the cap comes here as Copy, and keeps that kind even when a
    // full deck refuses the card.
    const Kind kind = lowest ? Kind::Copy : Kind::NewCard;
    if (cards.size() >= maxCards) return {nullptr, kind};
    cards.push_back(std::make_unique<Card::Data>(reward));
    return {cards.back().get(), kind};
}

std::string DeckReward::Text(const std::string& unitInfo) const {
    switch (kind) {
        case Kind::NewCard: return kNewCard;
        case Kind::Copy: return kCopy;
        case Kind::Level: break;
    }
    // Without a line break find gives npos, and substr then keeps the whole text.
    return unitInfo.substr(0, unitInfo.find('\n')) + kLevel;
}
