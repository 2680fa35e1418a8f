#pragma once
// Browses a deck's cards one at a time: the card view, its place in the deck ("2/5"), its level
// and its stats beside what one more level adds. Previous and next wrap around at the ends, so
// both arrows are lit (and take taps) whenever there is another card to go to, and neither is
// with one card or none. It reads the deck it is given and never edits it; the upgrade screen
// and the shop's CARDS window both show their cards through it.
#include <cstdint>
#include <functional>

#include "data/Card.h"
#include "data/Constants.h"
#include "data/Deck.h"
#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Internal::OptionCard {

class OptionCard;

class CardBrowser : public engine::Component {
public:
    static constexpr float kUnlitAlpha = 0.3f;  // an arrow with nowhere to go

    // Scene wiring.
    OptionCard* optionCard = nullptr;
    engine::Text* cardIndexText = nullptr;  // "2/5"
    engine::Text* cardLevelText = nullptr;  // "LEVEL 3"
    engine::Text* statNamesText = nullptr;  // the shown card's stats, one per line
    engine::Text* statValuesText = nullptr;
    engine::Text* statChangesText = nullptr;  // what the next level adds to each
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    const Internal::Game::Constants* constants = nullptr;  // the card visuals and how cards grow
    std::function<Deck::Data*()> deckSource;               // what Open browses
    std::function<void()> OnShown;                         // after every card shown

    Deck::Data* deckData = nullptr;  // browsed, not owned
    std::int32_t currentIndex = 0;   // into deckData->_Cards

    // Shows the browser on deckSource's deck from its first card, and hides it.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // Browses deck from its first card.
    void Browse(Deck::Data* deck);
    void Previous();
    void Next();
    // The shown card again, after it changed.
    void Refresh();

    int CardCount() const;
    // The shown card; null with an empty deck.
    Card::Data* Current() const;

private:
    void UpdateAll();
    void DisplayIndex();
    void DisplayCard();
    void DisplayStats();
    void LightArrows();
    void BounceCard();

    bool open_ = false;
};

}  // namespace Internal::OptionCard
