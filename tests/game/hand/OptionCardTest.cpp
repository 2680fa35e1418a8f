/*
 * Checks the single card: the texts and icons it shows, how they are fitted, what stays visible
 * when cards overlap and how pointer events reach its callbacks. Many tests take one card from the
 * pool with GetNewCard and call its setters without adding it to the hand; the crowded-hand test
 * deals whole hands because it needs real slots. The event test aims at the face's place on
 * screen, so its input passes through the event system to the card.
 */
#include <string>

#include "HandFixture.h"
#include "engine/ui/SpriteAtlas.h"

namespace hand_test {
namespace {

using OptionCardTest = HandFixture;

TEST_F(OptionCardTest, AmountShowsAnXAndTheDecimalNumber) {
    OptionCard* card = deck->GetNewCard();
    // Zero and negative amounts are shown as they are, without clamping or hiding.
    const std::pair<int, const char*> cases[] = {{3, "x3"}, {12, "x12"}, {0, "x0"}, {-1, "x-1"}};
    for (const auto& [amount, shown] : cases) {
        // The setter returns the card it was called on, which the chained calls in the next test
        // rely on.
        EXPECT_EQ(&card->SetAmount(amount), card);
        EXPECT_EQ(card->amountText->text(), shown);
    }
}

TEST_F(OptionCardTest, FillingTheCardChainsAndWrapsLongInfoToFitTheCard) {
    OptionCard* card = deck->GetNewCard();
    const engine::Sprite* icon = engine::SpriteAtlas::Default().Find("icon_tank");
    ASSERT_NE(icon, nullptr);
    card->SetIcon(icon).SetInfo("TANK\nA slow wall of armour").SetAmount(2);
    EXPECT_EQ(card->image->sprite(), icon);
    // A single SetIcon call fills both pictures, so the two cannot show different units.
    EXPECT_EQ(card->spineImage->sprite(), icon);
    EXPECT_EQ(card->amountText->text(), "x2");
    const engine::Rect room = card->infoText->rectTransform().rect();
    // Wrapping comes before shrinking: the space before the last word becomes a line break and the
    // font keeps its full size.
    EXPECT_EQ(card->infoText->text(), "TANK\nA slow wall of\narmour");
    EXPECT_FLOAT_EQ(card->infoText->fontSize(), card->infoFontSize);
    EXPECT_LE(card->infoText->renderedWidth(), room.width);

    // A word longer than the card and too many lines are drawn smaller.
    card->SetInfo("Unbreakablearmouredwallofsteel\none\ntwo\nthree\nfour\nfive");
    // The long word has no space to break at, so the text stays as given and the font size gives
    // way instead.
    EXPECT_EQ(card->infoText->text(), "Unbreakablearmouredwallofsteel\none\ntwo\nthree\nfour\nfive");
    EXPECT_LE(card->infoText->renderedWidth(), room.width + 0.5f);
    EXPECT_LE(card->infoText->renderedHeight(), room.height + 0.5f);
    // Fitting must start again from infoFontSize; if it went on from the last size, a short text
    // after a long one would stay small.
    card->SetInfo("TANK");
    EXPECT_FLOAT_EQ(card->infoText->fontSize(), card->infoFontSize);
}

// Crowded hands overlap their cards; what a player picks by (amount, icon, name) stays on the
// strip that the right-hand neighbour leaves uncovered, up to the fourteen cards of the last level.
TEST_F(OptionCardTest, AmountIconAndNameStayUncoveredInACrowdedHand) {
    for (int n : {5, 8, 14}) {
        std::vector<OptionCard*> cards = Deal(std::vector<int>(static_cast<std::size_t>(n), 3));
        for (OptionCard* card : cards) card->SetInfo("RIFLEMAN\nSteady fire at mid range");
        // Stops one short because the last card has no right-hand neighbour to cover it.
        for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
            // Left edge of the next card's face; a corner at or beyond it would be hidden.
            const float covered = cards[i + 1]->backgroundImage->rectTransform().GetWorldCorners()[0].x;
            for (const engine::Graphic* part : {static_cast<const engine::Graphic*>(cards[i]->amountText),
                                                static_cast<const engine::Graphic*>(cards[i]->spineImage),
                                                static_cast<const engine::Graphic*>(cards[i]->nameText)})
                for (const engine::Vec3& corner : part->rectTransform().GetWorldCorners())
                    EXPECT_LT(corner.x, covered) << n << " cards, card " << i << ", " << part->gameObject().name;
        }
        // The name is the first line of the info text. It must also keep its full font size, so
        // that it does not stay uncovered merely by being shrunk.
        EXPECT_EQ(cards[0]->nameText->text(), "RIFLEMAN");
        EXPECT_FLOAT_EQ(cards[0]->nameText->fontSize(), cards[0]->nameFontSize);
        // Empties the hand before the next size is dealt, as Deal adds to whatever cards are still
        // there.
        deck->Deconstruct();
    }
}

TEST_F(OptionCardTest, ANameLongerThanTheSpineIsSetSmallerToFit) {
    OptionCard* card = deck->GetNewCard();
    card->SetInfo("ARMOURED INFANTRY SQUAD\nslow");
    EXPECT_EQ(card->nameText->text(), "ARMOURED INFANTRY SQUAD");
    // The name is not wrapped: its text stays the same and the font shrinks until the line fits,
    // within half a unit.
    EXPECT_LE(card->nameText->renderedWidth(), card->nameText->rectTransform().rect().width + 0.5f);
}

TEST_F(OptionCardTest, EveryUnitIconIsInTheAtlas) {
    deck->GetNewCard();
    for (const char* name : {"icon_basic", "icon_heavy", "icon_bazooka", "icon_sniper", "icon_tank"}) {
        const engine::Sprite* sprite = engine::SpriteAtlas::Default().Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        // Drawn: some pixel of the picture is opaque.
        const auto& tex = static_cast<const engine::Texture2D&>(*sprite->texture);
        // Searches within the sprite's own rectangle of the texture, since pixels of a
        // neighbouring icon would let an empty one pass. The search ends at the first pixel with
        // alpha above 200.
        bool drawn = false;
        for (int y = 0; y < static_cast<int>(sprite->rect.height) && !drawn; ++y)
            for (int x = 0; x < static_cast<int>(sprite->rect.width) && !drawn; ++x)
                drawn = tex.GetPixel(static_cast<int>(sprite->rect.x) + x, static_cast<int>(sprite->rect.y) + y).a > 200;
        EXPECT_TRUE(drawn) << name;
    }
}

TEST_F(OptionCardTest, HoverOffRestoresPureWhiteWhateverTheFaceWas) {
    OptionCard* card = deck->GetNewCard();
    // An unusual tint is set first to show that hovering does not remember the former colour.
    card->backgroundImage->SetColor(engine::Color(0.3f, 0.2f, 0.1f, 0.5f));
    card->SetHover(true);
    EXPECT_TRUE(card->backgroundImage->color() == OptionCard::kHoverColor);
    card->SetHover(false);
    EXPECT_TRUE(card->backgroundImage->color() == engine::Color::White());
}

struct CountedCard {
    int enter = 0, exit = 0, down = 0, up = 0, drag = 0, click = 0;
    // The callbacks hold this counter's address, so it must stay in place while the card can send
    // events. Attaching another counter to the same card takes over all six callbacks.
    void Attach(OptionCard& card) {
        card.OnHoverStart = [this](OptionCard&) { ++enter; };
        card.OnHoverEnd = [this](OptionCard&) { ++exit; };
        card.OnDown = [this](OptionCard&) { ++down; };
        card.OnUp = [this](OptionCard&) { ++up; };
        card.OnBeginDrag = [this](OptionCard&) { ++drag; };
        card.OnClick = [this](OptionCard&) { ++click; };
    }
    int total() const { return enter + exit + down + up + drag + click; }
};

TEST_F(OptionCardTest, TheFaceForwardsPointerEventsOnlyWhileItCatchesRays) {
    OptionCard* card = deck->GetNewCard();
    // The card was never given a slot in the hand, so the test puts it at a known place before
    // asking where its face is on screen.
    card->transform().SetLocalPosition(engine::Vec3(0));
    CountedCard counts;
    counts.Attach(*card);
    engine::Vec2 at = ScreenOf(*card);

    Tap(at);
    DragTo(at, at + engine::Vec2(0, 100));
    Release(at + engine::Vec2(0, 100));
    MoveTo(engine::Vec2(100, 1800));
    EXPECT_EQ(counts.enter, 1);  // the mouse stays on the card until the last move
    EXPECT_EQ(counts.exit, 1);
    // The tap and the drag each press and release once, which makes two. Only the tap is a click,
    // because the second press turned into a drag.
    EXPECT_EQ(counts.down, 2);
    EXPECT_EQ(counts.up, 2);
    EXPECT_EQ(counts.drag, 1);
    EXPECT_EQ(counts.click, 1);

    CountedCard none;
    none.Attach(*card);
    // The same tap and drag at the same place must now send nothing at all, not even an enter.
    card->SetCanRaycast(false);
    Tap(at);
    DragTo(at, at + engine::Vec2(0, 100));
    Release(at + engine::Vec2(0, 100));
    EXPECT_EQ(none.total(), 0);
}

TEST_F(OptionCardTest, EntryPointsWithoutCallbacksDoNothing) {
    OptionCard* card = deck->GetNewCard();
    // This test attaches no callbacks, so each entry point has to cope with an empty one. Entering
    // and leaving must not leave the card highlighted either.
    card->OnClick_Enter();
    card->OnClick_Exit();
    card->OnClick_Down();
    card->OnClick_Up();
    card->OnClick_BeginDrag();
    card->OnClick_OnClick();
    EXPECT_FALSE(card->Highlight());
}

}  // namespace
}  // namespace hand_test
