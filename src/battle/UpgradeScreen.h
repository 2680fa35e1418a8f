#pragma once
// The upgrade screen: browses a deck's cards one at a time through its card browser (previous
// and next wrap around) and buys upgrades with coins. It edits the deck it is given in place,
// so an upgrade bought during a level reaches only the next level's hand (a level plays a clone
// of the saved deck).
#include <functional>

#include "battle/Screen.h"
#include "data/CardGrowth.h"
#include "data/Deck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hand/CardBrowser.h"

class UpgradeScreen : public Screen<UpgradeScreen> {
public:
    static constexpr engine::Color kAffordable{0.96f, 0.58f, 0.16f, 1};
    static constexpr engine::Color kUnaffordable{0.42f, 0.44f, 0.50f, 1};
    static constexpr const char* kNextBattleNote = "Upgrades reach your hand from the next battle";

    engine::Button* closeButton = nullptr;  // scene-set
    std::function<void()> OnClose;          // run after closing by the close button
    Internal::OptionCard::CardBrowser* browser = nullptr;  // the card, "2/5", its level and stats
    engine::Text* upgradeText = nullptr;    // the price on the upgrade button
    engine::Image* upgradeButtonImage = nullptr;  // greyed while the coins do not cover the price
    engine::Text* nextBattleText = nullptr;       // shown while a level runs: its hand is a copy

    // The close button catches the pointer exactly while the screen is shown.
    void Show(bool state) override;
    // Closes without touching the game time scale.
    void Input_OnClose();
    // Browses deckData from its first card.
    void Cache(Deck::Data* deckData);
    void OnClick_Previous();
    void OnClick_Next();
    // Buys one upgrade of the shown card; refused (the coin display shakes) when coins are short.
    void OnUpgrade();

private:
    const CardGrowth& Growth() const;
    void UpgradePrice();
    // The button's colour says whether the coins cover the price; the note whether the hand waits for the next battle.
    void DisplayAvailability();
};
