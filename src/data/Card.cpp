#include "data/Card.h"

#include <stdexcept>

namespace {

template <class Source>
void Copy(Card::Data& to, const Source& from) {
    to.unitType = from.unitType;
    to.level = from.level;
    to.spawnAmount = from.spawnAmount;
    to.maxHealth = from.maxHealth;
    to.damage = from.damage;
    to.fireRate = from.fireRate;
    to.accuracy = from.accuracy;
    to.range = from.range;
    to.speed = from.speed;
}

}  // namespace

void Card::Data::Fill(const Card* card) {
    if (!card) throw std::invalid_argument("Card::Data::Fill: no card given");
    Copy(*this, *card);
}

void Card::Data::Fill(const Data* cardData) {
    if (!cardData) throw std::invalid_argument("Card::Data::Fill: no card data given");
    Copy(*this, *cardData);
}

bool Card::Data::operator==(const Data& o) const {
    return unitType == o.unitType && level == o.level && spawnAmount == o.spawnAmount && maxHealth == o.maxHealth &&
           damage == o.damage && fireRate == o.fireRate && accuracy == o.accuracy && range == o.range && speed == o.speed;
}
