/*
 * Drives a card browser over a deck built inside the test and checks what its labels, arrows and
 * stat text show. The constructor fills the constants, builds the browser under the hand's canvas
 * and gives the deck an empty card list; Add then appends cards and Browse points the browser at
 * the deck. Deck and constants are handed over by pointer, so changes a test makes to them later
 * reach the browser.
 */
#include <memory>
#include <string>

#include "HandFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "hand/CardBrowser.h"
#include "hand/templates/CardBrowserTemplate.h"

namespace hand_test {
namespace {

using Internal::OptionCard::CardBrowser;
using Internal::OptionCard::CardBrowserTemplate;

// The browser as both screens build it, on the hand's canvas, over a deck of this test's.
class CardBrowserTest : public HandFixture {
protected:
    CardBrowserTest() {
        constants.unitVisualData = {{UnitType::SOLDIER_BASIC, "RIFLEMAN", "icon_basic"},
                                    {UnitType::SOLDIER_HEAVY, "HEAVY", "icon_heavy"},
                                    {UnitType::SOLDIER_TANK, "TANK", "icon_tank"}};
        constants.Init();
        engine::GameObject* host = scene.Create<engine::RectTransform>("Browser", &canvas->transform());
        browser = &CardBrowserTemplate::Build(
            scene, *host, {engine::Color::White(), engine::Color::White(), engine::Color::White(), engine::Color::White()},
            [this, host](const std::string& name, engine::Vec2 position, engine::Vec2 size) -> engine::RectTransform& {
                return engine::UiBuild::Place(scene, name, host->transform(), {0.5f, 0.5f}, position, size);
            });
        browser->constants = &constants;
        deck._Cards.emplace();
    }
    void Add(UnitType type, int level = 1) {
        Card card;
        card.unitType = type;
        card.level = level;
        deck._Cards->push_back(std::make_unique<Card::Data>(card));
    }
    // Both conditions must hold, so an arrow that is merely dimmed or merely disabled counts as
    // unlit. The arrow needs a CanvasGroup, since the result is used without a check.
    static bool Lit(const engine::Button& arrow) {
        return arrow.interactable && arrow.gameObject().GetComponent<engine::CanvasGroup>()->alpha() == 1;
    }

    Internal::Game::Constants constants;
    Deck::Data deck;
    CardBrowser* browser = nullptr;
};

TEST_F(CardBrowserTest, ArrowsAreLitExactlyWhileThereIsAnotherCardToGoTo) {
    const struct {
        int cards;
        const char* index;
        bool lit;
    } cases[] = {{0, "0/0", false}, {1, "1/1", false}, {2, "1/2", true}, {3, "1/3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards");
        // The browser still points at this deck from the previous case, so Browse has to follow
        // before anything is read from it.
        deck._Cards->clear();
        for (int i = 0; i < c.cards; ++i) Add(UnitType::SOLDIER_BASIC);
        browser->Browse(&deck);
        EXPECT_EQ(browser->cardIndexText->text(), c.index);
        EXPECT_EQ(browser->optionCard->gameObject().activeSelf(), c.cards > 0);
        EXPECT_EQ(Lit(*browser->previousButton), c.lit);
        EXPECT_EQ(Lit(*browser->nextButton), c.lit);
        // At the last card the way on leads back to the first: next stays lit.
        for (int i = 1; i < c.cards; ++i) browser->Next();
        EXPECT_EQ(Lit(*browser->nextButton), c.lit) << "at the last card";
        // With three cards the loop above went from 1/3 to 3/3, and one click must bring back 1/3.
        if (c.cards > 1) {
            browser->nextButton->onClick.Invoke();
            EXPECT_EQ(browser->cardIndexText->text(), c.index) << "wrapped to the first";
        }
    }
}

TEST_F(CardBrowserTest, TheStatsShowWhatTheCardsOwnTypeGainsFromALevel) {
    // Only the tank type gets an entry, so the basic card keeps the default steps while the tank
    // shows its own 40 and 0.1. A stat without a gain leaves its line empty, which keeps the six
    // lines in place.
    constants.growth.types.push_back({UnitType::SOLDIER_TANK, 40, 0, 0, 0, 0.1f, 2});
    Add(UnitType::SOLDIER_BASIC);
    Add(UnitType::SOLDIER_TANK, 2);
    browser->Browse(&deck);
    EXPECT_EQ(browser->statChangesText->text(), "+1\n+5\n+1\n+0.025\n+0.25\n+0.25\n") << "the old steps";
    // Stepping back from the first card wraps to the last, 1/2 to 2/2.
    browser->Previous();
    EXPECT_EQ(browser->cardIndexText->text(), "2/2");
    EXPECT_EQ(browser->optionCard->infoText->text(), "TANK");
    EXPECT_EQ(browser->cardLevelText->text(), "LEVEL 2");
    EXPECT_EQ(browser->statChangesText->text(), "\n+40\n\n\n\n+0.1\n") << "level 3 brings no soldier";
}

// The deck may lose cards while the browser rests on one of them.
TEST_F(CardBrowserTest, ADeckThatShrankStartsAgainFromItsFirstCard) {
    Add(UnitType::SOLDIER_BASIC);
    Add(UnitType::SOLDIER_HEAVY);
    Add(UnitType::SOLDIER_TANK);
    browser->Browse(&deck);
    browser->Previous();
    // The browser rests on the third card, which this destroys. Refresh must find that the
    // position lies past the end of a one-card list and fall back to 1/1.
    deck._Cards->resize(1);
    browser->Refresh();
    EXPECT_EQ(browser->cardIndexText->text(), "1/1");
    EXPECT_EQ(browser->optionCard->infoText->text(), "RIFLEMAN");
}

}  // namespace
}  // namespace hand_test
