#pragma once
// Owner of every authored asset of a run. Assets refer to each other by pointer, so the container
// is neither copied nor moved and must outlive every scene that uses it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/Card.h"
#include "data/Constants.h"
#include "data/Deck.h"
#include "data/Earnings.h"
#include "data/TimedDeck.h"

class GameAssets {
public:
    GameAssets() = default;
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    // By asset name (the file name without ".json"), in name order.
    std::map<std::string, std::unique_ptr<Card>, std::less<>> cards;
    std::map<std::string, std::unique_ptr<Deck>, std::less<>> decks;
    std::map<std::string, std::unique_ptr<TimedDeck>, std::less<>> timedDecks;
    Internal::Game::Constants constants;
    Earnings earnings;  // earnings.json; the first rules when the file is absent

    // Missing names throw std::out_of_range naming the asset.
    const Card& GetCard(std::string_view name) const;
    const Deck& GetDeck(std::string_view name) const;
    const TimedDeck& GetTimedDeck(std::string_view name) const;
};
