#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/PayoutFeedback.h"
#include "tests/engine/Support.h"

namespace {

constexpr float kFrame = testsupport::kExactFrame;

// A canvas with the coin line at the top and four icons; the payments leave from below it.
class PayoutFeedbackTest : public ::testing::Test {
protected:
    PayoutFeedbackTest() {
        engine::GameObject* canvas = scene.Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* line = scene.Create<engine::RectTransform>("Line", &canvas->transform());
        line->transform().SetPosition({0, 400, 0});
        feedback = line->AddComponent<PayoutFeedback>();
        feedback->counter = line->AddComponent<engine::Text>();
        engine::GameObject* plus = scene.Create<engine::RectTransform>("Plus", &canvas->transform());
        feedback->plus = plus->AddComponent<engine::Text>();
        plus->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* icon = scene.Create<engine::RectTransform>("Icon", &canvas->transform());
            icon->SetActive(false);
            feedback->icons.push_back(&icon->transform());
        }
        scene.Step(kFrame);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) scene.Step(kFrame);
    }
    int IconsFlying() const {
        int n = 0;
        for (const engine::Transform* icon : feedback->icons) n += icon->gameObject().activeSelf();
        return n;
    }
    std::string Line() const { return feedback->counter->text(); }

    engine::Scene scene;
    PayoutFeedback* feedback = nullptr;
};

}  // namespace

// The line counts up as the icons land, and ends on the whole; "+N" rises and goes. Real time:
// a frozen game clock does not hold it.
TEST_F(PayoutFeedbackTest, TheLineCountsUpAsTheCoinsLandAndEndsOnTheWhole) {
    scene.time.timeScale = 0;
    feedback->Show(10);
    EXPECT_EQ(Line(), feedback->iconTag + " 10");
    feedback->Play(10, 7, {0, 0, 0});
    EXPECT_EQ(IconsFlying(), 4);
    EXPECT_TRUE(feedback->plus->gameObject().activeSelf());
    EXPECT_EQ(feedback->plus->text(), "+7");
    std::vector<int> seen;
    for (int i = 0; i < static_cast<int>(1.2f / kFrame); ++i) {
        scene.Step(kFrame);
        if (seen.empty() || seen.back() != feedback->shown()) seen.push_back(feedback->shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 11, 13, 15, 17})) << "a share a landing";
    EXPECT_EQ(Line(), feedback->iconTag + " 17");
    EXPECT_EQ(IconsFlying(), 0);
    EXPECT_FALSE(feedback->playing());
    Seconds(PayoutFeedback::kRiseSeconds);
    EXPECT_FALSE(feedback->plus->gameObject().activeSelf());
}

// A payment while one flies settles the first, so the line never loses a coin; a gain above the
// icons' count flies the icons it has.
TEST_F(PayoutFeedbackTest, ASecondPaymentSettlesTheFirst) {
    feedback->Show(0);
    feedback->Play(0, 2, {0, 0, 0});
    Seconds(0.1f);
    EXPECT_EQ(IconsFlying(), 2);
    feedback->Play(2, 100, {0, 0, 0});
    EXPECT_EQ(feedback->shown(), 2);
    EXPECT_EQ(IconsFlying(), 4);
    Seconds(1.2f);
    EXPECT_EQ(feedback->shown(), 102);
}
