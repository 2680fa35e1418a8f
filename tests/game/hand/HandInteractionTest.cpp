/*
 * Drives a hand of cards with taps, hovers, drags and drops, each test once as a mouse and once as
 * a finger, and checks the hand's state, its callbacks and the look of the cards. A test deals
 * cards, sends pointer input at a card's place on screen, and lets frames pass until the
 * animations have ended. A release at the end of a drag calls OnCardDropped first. If the handler
 * leaves the card in the hand, it flies home and still counts as dragged until it lands; if the
 * handler removes it, the hand is idle at once.
 */
#include <vector>

#include "HandFixture.h"

namespace hand_test {
namespace {

// The hand's states driven by synthetic pointer events through the event system, with the
// three callbacks counted and a stand-in placement that spends one use per drop outside the
// card area, as placement does.
struct HandInteractionTest : HandFixture, ::testing::WithParamInterface<bool> {
    int clickPicks = 0, dragPicks = 0, drops = 0;
    // Off by default, so a drop changes no amount and the card returns home; tests about spent
    // cards turn it on before they drop.
    bool spendOnDrop = false;

    HandInteractionTest() {
        touch = GetParam();
        // Without this link, leaving or entering the card area would not reach the hand, and the
        // fading tests would see no change.
        ForwardCardAreaToHand();
        deck->OnClickAndPick = [this] { ++clickPicks; };
        deck->OnDragAndPick = [this] { ++dragPicks; };
        // Runs while the dropped card is still the selected one, which is how the handler finds
        // it. With spending on, an amount of 2 becomes 1 and the card stays; an amount of 1
        // becomes 0, the text is updated, and the card is removed from inside the callback.
        deck->OnCardDropped = [this] {
            ++drops;
            if (!spendOnDrop) return;
            OptionCard* card = deck->SelectedCard();
            // The cast relies on Deal, which stores a Card::Data pointer in GenericData.
            auto* data = static_cast<Card::Data*>(card->GenericData);
            card->SetAmount(--data->spawnAmount);
            if (!data->CanAct()) deck->RemoveCard(card);
        };
    }

    // The scene outlives this part of the fixture: a card still held when it goes is dropped,
    // and the drop must not reach these counters.
    ~HandInteractionTest() override {
        deck->OnClickAndPick = nullptr;
        deck->OnDragAndPick = nullptr;
        deck->OnCardDropped = nullptr;
    }

    // Exactly one of these three holds for a given card in a steady state: nothing held, held by a
    // tap, or held by a drag. A card flying home still answers as dragged.
    bool Idle() const { return !deck->CardSelected() && !deck->DraggingCard; }
    bool Selected(const OptionCard* c) const { return deck->CardSelected() && deck->SelectedCard() == c && !deck->DraggingCard; }
    bool Dragging(const OptionCard* c) const { return deck->CardSelected() && deck->SelectedCard() == c && deck->DraggingCard; }

    static constexpr engine::Vec2 kField{540, 1200};  // above the card area
};

TEST_P(HandInteractionTest, ATapSelectsAndASecondTapDeselects) {
    std::vector<OptionCard*> cards = Deal({3, 3});
    OptionCard* x = cards[0];
    Tap(ScreenOf(*x));
    EXPECT_TRUE(Selected(x));
    EXPECT_EQ(clickPicks, 1);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(dragPicks, 0);
    // The selection changes with the tap itself, but the size is animated and needs time to reach
    // 1.2.
    Wait(0.3f);
    EXPECT_NEAR(PivotScale(*x), 1.2f, 1e-4f);
    EXPECT_TRUE(x->Highlight());

    Tap(ScreenOf(*x));
    Wait(0.3f);
    EXPECT_TRUE(Idle());
    // Deselecting does not count as a pick.
    EXPECT_EQ(clickPicks, 1);
    EXPECT_FALSE(x->Highlight());
    // The mouse still hovers the card; a finger has left it.
    EXPECT_NEAR(PivotScale(*x), touch ? 1.0f : 1.1f, 1e-4f);
    // The lift of 54 is a fifth of the card's height of 270.
    EXPECT_NEAR(x->pivot->localPosition().y, touch ? 0.0f : 54.0f, 1e-3f);
    EXPECT_FLOAT_EQ(x->Alpha(), 1);
}

TEST_P(HandInteractionTest, AHoveredCardIsDrawnAboveItsNeighboursUntilThePointerLeaves) {
    if (touch) GTEST_SKIP() << "a finger does not hover";
    std::vector<OptionCard*> cards = Deal({3, 3, 3, 3, 3, 3, 3, 3});
    OptionCard* x = cards[3];
    // A point 10 pixels inside the left edge. With eight cards the hand overlaps and later
    // siblings are drawn on top, so the right part of this card lies under its neighbour.
    engine::Vec2 strip = ScreenOf(*x) - engine::Vec2(x->Width() / 2 - 10, 0);  // uncovered by card 4
    MoveTo(strip);
    // The last sibling is drawn on top; when the pointer leaves, the card must return to index 3
    // or the drawing order would no longer match the layout.
    EXPECT_EQ(x->transform().GetSiblingIndex(), x->transform().parent()->childCount() - 1);
    MoveTo(engine::Vec2(540, 1200));
    EXPECT_EQ(x->transform().GetSiblingIndex(), 3);
    EXPECT_EQ(cards[4]->transform().GetSiblingIndex(), 4);
}

TEST_P(HandInteractionTest, TappingAnotherCardMovesTheSelection) {
    std::vector<OptionCard*> cards = Deal({3, 3, 3});
    Tap(ScreenOf(*cards[0]));
    // The second tap lands while another card is selected, and one tap is enough to move the
    // selection: two picks in all, with no separate deselecting tap.
    Tap(ScreenOf(*cards[2]));
    Wait(0.3f);
    EXPECT_TRUE(Selected(cards[2]));
    EXPECT_EQ(clickPicks, 2);
    EXPECT_FALSE(cards[0]->Highlight());
    EXPECT_NEAR(PivotScale(*cards[0]), 1, 1e-4f);
    EXPECT_NEAR(cards[0]->pivot->localPosition().y, 0, 1e-4f);
}

TEST_P(HandInteractionTest, ASelectedCardTurnsHalfTransparentOverTheField) {
    std::vector<OptionCard*> cards = Deal({3});
    Tap(ScreenOf(*cards[0]));
    if (!touch) {
        MoveTo(kField);
    } else {
        Press(kField);  // a finger is seen only while it touches
    }
    Wait(0.2f);
    EXPECT_NEAR(cards[0]->Alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(Selected(cards[0]));
}

TEST_P(HandInteractionTest, DraggingOutFadesTheCardToZeroAndBackInToOne) {
    std::vector<OptionCard*> cards = Deal({3, 3});
    OptionCard* x = cards[1];
    engine::Vec2 grab = ScreenOf(*x);
    // The drag begins at the first 20-pixel step, which becomes the grab point.
    engine::Vec2 offset = engine::Vec2(x->transform().position()) - (grab + engine::Vec2(0, 20));
    // Sixty pixels in three steps gives the 20-pixel first step that the offset above is based on.
    DragTo(grab, grab + engine::Vec2(0, 60), 3);
    EXPECT_TRUE(Dragging(x));
    EXPECT_EQ(dragPicks, 1);
    EXPECT_TRUE(x->Highlight());
    EXPECT_FALSE(x->CanRaycast());
    EXPECT_EQ(x->transform().GetSiblingIndex(), x->transform().parent()->childCount() - 1);

    MoveTo(kField);
    // Wait rounds up to whole frames, so this is 6 frames, or 0.1 s, which falls inside the fade;
    // the next 6 frames complete it.
    Wait(0.0875f);
    EXPECT_GT(x->Alpha(), 0.2f);
    EXPECT_LT(x->Alpha(), 0.8f);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(x->Alpha(), 0);
    // The grab point stays under the finger.
    EXPECT_NEAR(glm::distance(engine::Vec2(x->transform().position()), kField + offset), 0, 0.5f);
    EXPECT_NEAR(PivotScale(*x), 1.2f, 1e-4f);

    // The pointer is still held, so coming back over the card area restores the alpha without
    // ending the drag.
    MoveTo(grab);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(x->Alpha(), 1);
    EXPECT_TRUE(Dragging(x));
}

TEST_P(HandInteractionTest, ReleasingInsideTheCardAreaFliesBackAndIdlesAfterAQuarterSecond) {
    std::vector<OptionCard*> cards = Deal({3, 3});
    OptionCard* x = cards[0];
    const float slot = Slot(*x);
    engine::Vec2 grab = ScreenOf(*x);
    DragTo(grab, grab + engine::Vec2(150, 40), 4);
    Release(grab + engine::Vec2(150, 40));
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(Dragging(x));  // returning
    EXPECT_FALSE(x->CanRaycast());
    // Twelve frames make 0.2 s, short of the quarter-second flight. The wait of 0.06 s below
    // rounds up to 4 more frames, about 0.27 s in all, so the card has landed.
    Wait(0.2f);
    EXPECT_TRUE(deck->DraggingCard);
    EXPECT_NE(Slot(*x), slot);
    Wait(0.06f);
    EXPECT_TRUE(Idle());
    EXPECT_NEAR(Slot(*x), slot, 1e-3f);
    EXPECT_TRUE(x->CanRaycast());
    EXPECT_FALSE(x->Highlight());
    EXPECT_TRUE(x->backgroundImage->color() == engine::Color::White());
    // The drag had moved the card to the end of its siblings; landing puts it back in its layout
    // order.
    EXPECT_EQ(x->transform().GetSiblingIndex(), 0);
    // The scale settles later than the position, so it gets extra time before it is checked.
    Wait(0.1f);
    EXPECT_NEAR(PivotScale(*x), 1, 1e-4f);
    EXPECT_EQ(dragPicks, 1);
    EXPECT_EQ(clickPicks, 0);
}

TEST_P(HandInteractionTest, ACardOfNoSoldiersDroppedFliesHomeInsteadOfStickingToTheFinger) {
    std::vector<OptionCard*> cards = Deal({0, 3});
    OptionCard* x = cards[0];
    engine::Vec2 grab = ScreenOf(*x);
    DragTo(grab, grab + engine::Vec2(150, 40), 4);
    Release(grab + engine::Vec2(150, 40));
    EXPECT_EQ(drops, 1);
    Wait(0.3f);
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(x->CanRaycast());
    // An amount of zero does not remove a card by itself; here the drop handler spends nothing, so
    // both cards remain.
    EXPECT_EQ(deck->Cards().size(), 2u);
}

TEST_P(HandInteractionTest, ADropThatSpendsTheLastUseShrinksTheCardAway) {
    spendOnDrop = true;
    std::vector<OptionCard*> cards = Deal({1, 2});
    OptionCard* x = cards[0];
    DragTo(ScreenOf(*x), kField);
    Release(kField);
    EXPECT_EQ(drops, 1);
    // No wait comes before this check: removal during the drop ends the drag immediately, and only
    // the shrinking takes time.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(deck->Cards(), std::vector<OptionCard*>{cards[1]});
    EXPECT_EQ(x->amountText->text(), "x0");
    Wait(0.25f);
    EXPECT_FALSE(x->gameObject().activeSelf());
    // The remaining card is now alone, so its slot is the centre of the hand.
    EXPECT_NEAR(Slot(*cards[1]), 0, 1e-3f);

    // The other card keeps one use after a drop and comes home.
    DragTo(ScreenOf(*cards[1]), kField);
    Release(kField);
    EXPECT_EQ(cards[1]->amountText->text(), "x1");
    Wait(0.3f);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(deck->Cards().size(), 1u);
}

TEST_P(HandInteractionTest, ADragWhileAnotherCardIsSelectedLowersThatCardFirst) {
    std::vector<OptionCard*> cards = Deal({3, 3, 3});
    Tap(ScreenOf(*cards[0]));
    Wait(0.3f);
    ASSERT_TRUE(Selected(cards[0]));
    engine::Vec2 grab = ScreenOf(*cards[2]);
    DragTo(grab, grab + engine::Vec2(0, 80), 4);
    EXPECT_TRUE(Dragging(cards[2]));
    // The earlier tap counts as a click pick, so the drag adds the only drag pick.
    EXPECT_EQ(dragPicks, 1);
    EXPECT_FALSE(cards[0]->Highlight());
    Wait(0.12f);
    EXPECT_NEAR(PivotScale(*cards[0]), 1, 1e-4f);
    EXPECT_NEAR(cards[0]->pivot->localPosition().y, 0, 1e-4f);
}

TEST_P(HandInteractionTest, InClickModeCrossingTheCardAreaNeverChangesTheAlpha) {
    // Set before any input, so both the drag and the later tap run in this mode.
    deck->ClickMode = true;
    std::vector<OptionCard*> cards = Deal({3, 3});
    engine::Vec2 grab = ScreenOf(*cards[0]);
    DragTo(grab, kField);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(cards[0]->Alpha(), 1);
    Release(kField);
    // Lets the first card land before the second is tapped, so that its return flight plays no
    // part in the second half.
    Wait(0.3f);
    Tap(ScreenOf(*cards[1]));
    if (touch) Press(kField); else MoveTo(kField);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(cards[1]->Alpha(), 1);
}

// A card grabbed while another flies home stays the current card and keeps following the
// pointer; the card that arrives only settles itself.
TEST_P(HandInteractionTest, GrabbingACardDuringAnotherCardsReturnFlightKeepsTheNewDrag) {
    std::vector<OptionCard*> cards = Deal({3, 3, 3});
    engine::Vec2 grabX = ScreenOf(*cards[0]);
    engine::Vec2 grabY = ScreenOf(*cards[2]);
    DragTo(grabX, grabX + engine::Vec2(0, 60), 3);
    Release(grabX + engine::Vec2(0, 60));
    // No wait before this drag, so the first card is still in the air when the second is grabbed.
    DragTo(grabY, grabY + engine::Vec2(0, 60), 3);
    // Long enough for the first card to land. Its arrival must not clear the selection or the drag
    // flag, which now belong to the third card.
    Wait(0.3f);
    EXPECT_TRUE(Dragging(cards[2]));
    EXPECT_TRUE(cards[0]->CanRaycast());
    EXPECT_FALSE(cards[0]->Highlight());
    MoveTo(kField);
    Wait(0.1f);
    // The margin of 80 pixels leaves room for the distance between the grab point and the card's
    // own position.
    EXPECT_NEAR(cards[2]->transform().position().y, kField.y, 80);
    Release(kField);
    EXPECT_EQ(drops, 2);
    Wait(0.3f);
    EXPECT_TRUE(Idle());
}

// The layout after a spent card replaces a returning card's flight with a slide to its new
// slot; the card still arrives and takes the pointer again.
TEST_P(HandInteractionTest, ACardWhoseFlightHomeIsReplacedByANewLayoutStillArrives) {
    spendOnDrop = true;
    // The first card drops from 3 uses to 2 and flies home; the second has a single use, so its
    // drop removes it and starts a new layout during that flight.
    std::vector<OptionCard*> cards = Deal({3, 1});
    engine::Vec2 grabX = ScreenOf(*cards[0]);
    engine::Vec2 grabY = ScreenOf(*cards[1]);
    DragTo(grabX, grabX + engine::Vec2(0, 60), 3);
    Release(grabX + engine::Vec2(0, 60));
    DragTo(grabY, kField, 5);
    Release(kField);
    EXPECT_EQ(deck->Cards(), std::vector<OptionCard*>{cards[0]});
    Wait(0.3f);
    EXPECT_TRUE(Idle());
    // The target is the centre slot of a one-card hand, not the slot the flight was first heading
    // for.
    EXPECT_NEAR(Slot(*cards[0]), 0, 1e-3f);
    EXPECT_TRUE(cards[0]->CanRaycast());
    EXPECT_FALSE(cards[0]->Highlight());
    // A real tap confirms that the card takes pointer input again, beyond what its flag says.
    Tap(ScreenOf(*cards[0]));
    EXPECT_TRUE(Selected(cards[0]));
}

// The parameter feeds the touch flag in the constructor: false runs a test with the mouse, true
// with a finger.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, HandInteractionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace hand_test
