/*
 * Refills a card copy by assigning its CardStats base alone, so a card's name is not carried over.
 */
#include "data/Card.h"

#include <stdexcept>

void Card::Data::Fill(const Card* card) {
    if (!card) throw std::invalid_argument("Card::Data::Fill: no card given");
    static_cast<CardStats&>(*this) = *card;
}

void Card::Data::Fill(const Data* cardData) {
    if (!cardData) throw std::invalid_argument("Card::Data::Fill: no card data given");
    static_cast<CardStats&>(*this) = *cardData;
}
