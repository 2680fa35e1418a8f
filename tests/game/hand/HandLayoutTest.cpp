/*
 * Checks where cards come to rest in the hand and how that changes when cards are removed, hovered
 * or cleared away. Cards come from the deck's pool, are added in order and get their slots when
 * Setup runs. A removed card leaves the list at once but goes back to the pool only when its exit
 * animation is over, so the tests look right after a call and again some frames later.
 */
#include <ostream>
#include <vector>

#include "HandFixture.h"

namespace hand_test {
namespace {

// One hand and its expected layout in UI units. Widths and slots hold one entry per card in hand
// order, and a slot is an x position measured from the middle of the hand.
struct LayoutCase {
    std::vector<float> widths;
    float spacing;
    std::vector<float> slots;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "widths";
    for (float w : c.widths) *os << ' ' << w;
}

class HandLayoutTest : public HandFixture, public ::testing::WithParamInterface<LayoutCase> {};

// A hand 1,000 wide; equal cards are centred on the hand, and the spacing divides by the card
// count, so a crowded hand overlaps.
TEST_P(HandLayoutTest, SpacingAndSlots) {
    const LayoutCase& c = GetParam();
    deck->handRect->SetSizeDelta(engine::Vec2(1000, 320));
    std::vector<OptionCard*> cards;
    for (float w : c.widths) {
        OptionCard* card = deck->GetNewCard();
        card->rootRect->SetSizeDelta(engine::Vec2(w, 270));
        deck->AddCard(card);
        cards.push_back(card);
    }
    deck->Setup();
    EXPECT_NEAR(deck->Spacing(), c.spacing, 1e-3f);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // No frame has run since Setup, so the cards must stand in their slots at once rather than
        // slide there.
        EXPECT_NEAR(Slot(*cards[i]), c.slots[i], 1e-3f) << "card " << i;
        EXPECT_NEAR(deck->VisualData(*cards[i])->localPos->x, c.slots[i], 1e-3f);
        EXPECT_EQ(deck->VisualData(*cards[i])->sortIndex, static_cast<int>(i));
    }
}

// From three cards on, the spacings fit (0.975 x 1000 - 200 - total width) / count: six cards give
// (975 - 200 - 1200) / 6 = -70.83. The step to a card is its own width plus the spacing, and the
// first and last slots mirror each other: widths 120 and 300 at spacing 30 make a step of 330,
// hence -165 and 165.
INSTANTIATE_TEST_SUITE_P(WorkedValues, HandLayoutTest,
                         ::testing::Values(LayoutCase{{200}, 50, {0}},
                                           LayoutCase{{200, 200}, 50, {-125, 125}},
                                           LayoutCase{{200, 200, 200}, 175.0f / 3, {-258.333f, 0, 258.333f}},
                                           LayoutCase{{200, 200, 200, 200, 200, 200},
                                                      -425.0f / 6,
                                                      {-322.917f, -193.75f, -64.583f, 64.583f, 193.75f, 322.917f}},
                                           // Two cards: a quarter of the first card's width.
                                           LayoutCase{{120, 300}, 30, {-165, 165}},
                                           LayoutCase{{100, 200, 300}, 175.0f / 3, {-308.333f, -50, 308.333f}}),
                         testsupport::PrintedCaseName());

TEST_F(HandLayoutTest, RemovingTheMiddleCardSlidesTheOthersTogetherAndPoolsItAtRest) {
    deck->handRect->SetSizeDelta(engine::Vec2(1000, 320));
    std::vector<OptionCard*> cards = Deal({1, 1, 1});
    OptionCard* middle = cards[1];
    // Leaves the card in an altered state, so that the checks at the end prove that going back to
    // the pool resets it.
    middle->SetHighlight(true);
    middle->SetAlpha(0.4f);

    deck->RemoveCard(middle);
    EXPECT_EQ(deck->Cards(), (std::vector<OptionCard*>{cards[0], cards[2]}));
    EXPECT_EQ(deck->VisualData(*middle), nullptr);
    // Two cards are left, so the spacing is a quarter of the first card's width: 200 / 4 = 50.
    EXPECT_NEAR(deck->Spacing(), 50, 1e-4f);
    EXPECT_EQ(middle->transform().GetSiblingIndex(), middle->transform().parent()->childCount() - 1);
    // The card is out of the hand but still visible while it shrinks, so it must not catch the
    // pointer.
    EXPECT_FALSE(middle->CanRaycast());

    // This moment falls inside the animation, and 0.15 + 0.07 = 0.22 s lies past its end. Both
    // waits depend on how long the slide takes.
    Wait(0.15f);
    EXPECT_LT(middle->scalePivot->localScale().x, 1.0f);  // narrowing, full height
    EXPECT_FLOAT_EQ(middle->scalePivot->localScale().y, 1.0f);
    EXPECT_GT(Slot(*cards[0]), -258.333f);
    EXPECT_LT(Slot(*cards[0]), -125);
    EXPECT_TRUE(middle->gameObject().activeSelf());

    Wait(0.07f);
    EXPECT_NEAR(Slot(*cards[0]), -125, 1e-3f);
    EXPECT_NEAR(Slot(*cards[2]), 125, 1e-3f);
    EXPECT_FALSE(middle->gameObject().activeSelf());
    EXPECT_EQ(middle->transform().parent(), &deck->pool->holder());
    EXPECT_EQ(middle->scalePivot->localScale(), engine::Vec3(1));
    EXPECT_TRUE(middle->CanRaycast());
    EXPECT_FALSE(middle->Highlight());
    EXPECT_FLOAT_EQ(middle->Alpha(), 1);
    EXPECT_EQ(deck->pool->countActive(), 2);
}

TEST_F(HandLayoutTest, RemovingTheLastCardLeavesAnEmptyHand) {
    std::vector<OptionCard*> cards = Deal({1});
    deck->RemoveCard(cards[0]);
    EXPECT_TRUE(deck->Cards().empty());
    EXPECT_FALSE(deck->CardSelected());
    Wait(0.25f);
    EXPECT_EQ(deck->pool->countActive(), 0);
}

// Hovering lifts the card; its neighbours move aside only when the cards overlap.
struct PushCase {
    int cards;
    float push;  // how far the neighbours move, UI units
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.cards << " cards, push " << c.push; }

class HoverPushTest : public HandFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(HoverPushTest, NeighboursMoveApartOnlyWhenTheCardsOverlap) {
    deck->handRect->SetSizeDelta(engine::Vec2(1000, 320));
    std::vector<OptionCard*> cards = Deal(std::vector<int>(static_cast<std::size_t>(GetParam().cards), 1));
    // The middle card, or the right one of the middle pair: of six cards the fourth is hovered,
    // with three neighbours on its left and two on its right.
    const std::size_t hovered = cards.size() / 2;
    MoveTo(ScreenOf(*cards[hovered]));
    Wait(0.3f);

    EXPECT_TRUE(cards[hovered]->backgroundImage->color() == OptionCard::kHoverColor);
    EXPECT_NEAR(PivotScale(*cards[hovered]), 1.1f, 1e-4f);
    // The lift is a fifth of the card's height, 0.2 x 270 = 54 units.
    EXPECT_NEAR(cards[hovered]->pivot->localPosition().y, 0.2f * 270, 1e-3f);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        float expected = i < hovered ? -GetParam().push : (i > hovered ? GetParam().push : 0.0f);
        EXPECT_NEAR(cards[i]->shiftPivot->localPosition().x, expected, 1e-3f) << "card " << i;
    }

    MoveTo(engine::Vec2(540, 1500));  // off the hand
    Wait(0.15f);
    EXPECT_TRUE(cards[hovered]->backgroundImage->color() == engine::Color::White());
    EXPECT_NEAR(PivotScale(*cards[hovered]), 1, 1e-4f);
    for (OptionCard* c : cards) EXPECT_NEAR(c->shiftPivot->localPosition().x, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Spacing, HoverPushTest,
                         ::testing::Values(PushCase{3, 0},                        // spacing 58.3: no push
                                           PushCase{6, 0.75f * 425.0f / 6}),   // spacing -70.8
                         testsupport::PrintedCaseName());

TEST_F(HandLayoutTest, DeconstructDuringADragLeavesNoCardFollowingThePointer) {
    std::vector<OptionCard*> cards = Deal({3, 3});
    engine::Vec2 start = ScreenOf(*cards[0]);
    DragTo(start, start + engine::Vec2(0, 120));
    ASSERT_TRUE(deck->DraggingCard);

    deck->Deconstruct();
    EXPECT_FALSE(deck->DraggingCard);
    EXPECT_FALSE(deck->CardSelected());
    EXPECT_TRUE(deck->Cards().empty());
    // The pointer is still held down here, so a card that stayed bound to the drag would leave
    // this position in the frames that follow.
    engine::Vec3 parked = cards[0]->transform().position();
    MoveTo(start + engine::Vec2(200, 600));
    Wait(0.1f);
    EXPECT_EQ(cards[0]->transform().position(), parked);
    EXPECT_EQ(deck->pool->countActive(), 0);
    EXPECT_EQ(cards[0]->pivot->localScale(), engine::Vec3(1));
    EXPECT_TRUE(cards[0]->CanRaycast());
}

}  // namespace
}  // namespace hand_test
