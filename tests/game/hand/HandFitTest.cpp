/*
 * Checks how the hand adapts to the window: its width, the scale and spacing of its cards and the
 * narrowest strip of a card left visible. The fixture tests put a scaler on the canvas, resize
 * through Window and let frames run while the cards slide; the plain tests feed numbers to the
 * layout functions. A card's target slot is in its visual data and its transform catches up over
 * time, so the tests look at both.
 */
#include <vector>

#include "HandFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "hand/HandLayout.h"

namespace hand_test {
namespace {

using Internal::OptionCard::HandLayout;
using Internal::OptionCard::HandTemplate;

// The hand's canvas scaled as the battle's, in a window whose size a case sets.
class HandFitTest : public HandFixture {
protected:
    HandFitTest() { HandTemplate::SetUpScaler(*canvas->gameObject().AddComponent<engine::CanvasScaler>()); }

    // The new size must be set before the canvas is laid out again, and the frame comes last so
    // that the hand can react to the new width.
    void Window(int width, int height) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        canvas->UpdateRootLayout();
        Frame();
    }
    engine::RectTransform& Area() { return static_cast<engine::RectTransform&>(*deck->handRect->parent()); }
    // On an overlay canvas world units are pixels.
    static float PixelWidth(const engine::RectTransform& rect) {
        // Corners 0 and 2 lie diagonally opposite, so their x values differ by the full width.
        auto corners = rect.GetWorldCorners();
        return corners[2].x - corners[0].x;
    }
    static float PixelsPerUnit(const OptionCard& card) { return card.transform().lossyScale().x; }
};

TEST_F(HandFitTest, TheHandSpansTheWindowAndItsCardsAreNoSmallerThanOnAPhone) {
    std::vector<OptionCard*> cards = Deal({3, 2, 1});
    Window(540, 960);
    const float phone = PixelsPerUnit(*cards[0]);
    EXPECT_FLOAT_EQ(phone, 0.5f);
    const struct {
        int width, height;
        float handUnits;  // the hand's width in UI units; portrait windows keep the authored 1,040
    } windows[] = {{540, 960, 1040}, {720, 1280, 1040}, {1080, 1920, 1040}, {1280, 720, 2520}, {1024, 768, 2008}, {1920, 1080, 3373.33f}};
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(w.width) + " x " + std::to_string(w.height));
        Window(w.width, w.height);
        Wait(0.3f);  // the cards slide to their new slots
        EXPECT_NEAR(PixelWidth(Area()), static_cast<float>(w.width), 0.01f) << "the card area spans the window";
        // The expected widths fit the window divided by its scale, less 40 units: 1280 / 0.5 - 40
        // = 2520 and 1920 / 0.5625 - 40 = 3373.33.
        EXPECT_NEAR(deck->handRect->rect().width, w.handUnits, 0.01f);
        EXPECT_GE(PixelsPerUnit(*cards[0]), phone - 1e-5f) << "text at least as tall as on the phone";
        EXPECT_LE(PixelWidth(*deck->handRect), static_cast<float>(w.width));
        for (OptionCard* card : cards)
            EXPECT_NEAR(card->transform().localPosition().x, deck->VisualData(*card)->localPos->x, 0.01f) << "laid out again";
    }
}

TEST_F(HandFitTest, AResizeWaitsForTheDraggedCardThenTheCardsSlideToTheNewSlots) {
    std::vector<OptionCard*> cards = Deal({3, 3, 3});
    Window(540, 960);
    const float portraitSlot = deck->VisualData(*cards[2])->localPos->x;
    engine::Vec2 start = ScreenOf(*cards[0]);
    DragTo(start, start + engine::Vec2(0, 200));
    ASSERT_TRUE(deck->DraggingCard);
    Window(1280, 720);
    Wait(0.1f);
    // The target itself must stay, not only the transform. In a hand 1,040 wide it is 271.33: a
    // card width of 200 plus a spacing of 71.33.
    EXPECT_EQ(deck->VisualData(*cards[2])->localPos->x, portraitSlot) << "nothing moves under the finger";

    Release(start + engine::Vec2(0, 200));
    Wait(0.6f);
    // Three cards in a hand 2,520 wide stand the widest spacing apart, not strewn across it.
    EXPECT_FLOAT_EQ(deck->Spacing(), HandTemplate::kMaxSpacing);
    // One step from the middle card is its width plus the widest spacing, 200 + 80 = 280.
    EXPECT_NEAR(deck->VisualData(*cards[2])->localPos->x, 280, 0.01f);
    EXPECT_NEAR(cards[2]->transform().localPosition().x, 280, 0.01f);
}

TEST(HandLayout, TheWidestSpacingHoldsAFewCardsTogether) {
    const std::vector<float> three(3, 200);
    // Without a cap the spacing grows with the hand: (0.975 x 2000 - 200 - 600) / 3 = 383.33,
    // which the limit of 80 below replaces.
    EXPECT_NEAR(HandLayout::Of(three, 2000).spacing, 1150.0f / 3, 1e-3f);
    HandLayout held = HandLayout::Of(three, 2000, 80);
    EXPECT_EQ(held.spacing, 80);
    EXPECT_EQ(held.slots, (std::vector<float>{-280, 0, 280}));
    EXPECT_THROW(HandLayout::Of({}, 1000), std::out_of_range);
}

TEST(HandLayout, NarrowestFaceOfAHand) {
    const struct {
        int cards, width, height;
        float pixels;
    } cases[] = {
        {1, 540, 960, 100},      // a lone card shows whole
        {5, 540, 960, 81.4f},    // spacing -37.2 units
        {8, 540, 960, 50.875f},  // spacing -98.25
        {13, 540, 960, 31.31f},  // what thirteen copies left
        {8, 1280, 720, 100},     // landscape: room for eight without overlap
        {14, 1280, 720, 80.61f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards at " + std::to_string(c.width) + " x " + std::to_string(c.height));
        // A face shows its width plus the spacing when that is negative, times the scale: (200 -
        // 37.2) x 0.5 = 81.4 pixels for five cards. With a positive spacing the whole card counts,
        // 200 x 0.5 = 100.
        EXPECT_NEAR(HandTemplate::NarrowestFace(c.cards, engine::Vec2(c.width, c.height)), c.pixels, 0.01f);
    }
}

}  // namespace
}  // namespace hand_test
