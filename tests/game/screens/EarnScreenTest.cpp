/*
 * Wins a level in the running battle scene and checks the reward screen that follows: the card and
 * words it shows, the button that takes the reward, and how the screen hides the HUD beneath it.
 * WinAndWaitForTheReward wraps the screen's OnGet once the screen is open, so that `gets` counts
 * the runs while the level flow's own handler still does its work. Tests with assets of their own
 * set them before Start or Build; Start then finds enemy decks in place and leaves the assets as
 * they are.
 */
#include "ScreensFixture.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

class EarnScreens : public ScreensFixture {
protected:
    // Wins the first level and waits until the reward screen's elements are in place; counts the
    // runs of the level flow's OnGet.
    void WinAndWaitForTheReward() {
        Start();
        units().OnEnemyBuildingKilled();
        while (!earn().Opened()) Frame();
        Frame(kAnimationFrames);
        // The wrapper holds the moved handler by value, because this local ends with the function
        // while OnGet runs later, on a tap.
        std::function<void()> next = std::move(earn().OnGet);
        earn().OnGet = [this, next] {
            ++gets;
            next();
        };
    }
    engine::Transform& GetButton() { return earn().getButton->transform(); }

    int gets = 0;
};

}  // namespace

TEST_F(EarnScreens, ShowsTheWonCard) {
    WinAndWaitForTheReward();
    // Level 0 rewards the heavy card.
    EXPECT_EQ(earn().optionCard->infoText->text(), "HEAVY");
    EXPECT_EQ(earn().optionCard->amountText->text(), "x1");
    EXPECT_EQ(earn().optionCard->image->sprite(), engine::SpriteAtlas::Default().Find("icon_heavy"));
    EXPECT_TRUE(earn().getButton->gameObject().GetComponent<engine::Image>()->raycastTarget());
    EXPECT_EQ(earn().cardText->text(), DeckReward::kCopy) << "the starting deck holds a heavy already";
}

TEST_F(EarnScreens, ACardOfANewTypeIsANewCard) {
    Start();
    // The deck is changed after the level has started and before the win: the reward is compared
    // with the saved cards at that point, so the same heavy card now counts as new.
    std::erase_if(SavedCards(), [](const auto& card) { return card->unitType == UnitType::SOLDIER_HEAVY; });
    units().OnEnemyBuildingKilled();
    while (!earn().Opened()) Frame();
    EXPECT_EQ(earn().cardText->text(), DeckReward::kNewCard);
}

TEST_F(EarnScreens, WithRaisingRewardsAHeldTypeRisesALevelAndTheScreenSaysSo) {
    UseSmallAssets();
    // The heavy's text has a second line, yet the screen's message below uses the first line
    // alone.
    assets.constants.unitVisualData = {{UnitType::SOLDIER_BASIC, "RIFLEMAN", "icon_basic"},
                                       {UnitType::SOLDIER_HEAVY, "HEAVY\nTough", "icon_heavy"}};
    assets.constants.growth.rewardRaisesHeldType = true;
    Start();
    const std::size_t held = SavedCards().size();
    units().OnEnemyBuildingKilled();
    while (!earn().Opened()) Frame();
    EXPECT_EQ(earn().cardText->text(), "HEAVY +1 LEVEL");
    EXPECT_LE(earn().cardText->renderedWidth(), earn().cardText->rectTransform().rect().width) << "set smaller to fit";
    // The raise changes the held heavy in place, so the deck keeps its size. This check stops the
    // test on failure, as the next line indexes the deck.
    ASSERT_EQ(SavedCards().size(), held);
    EXPECT_EQ(SavedCards()[1]->level, 2);
    EXPECT_EQ(earn().optionCard->amountText->text(), "x2") << "the raised card, with its new soldier";
}

TEST_F(EarnScreens, TheGetButtonTakesTheRewardOnceAndStartsTheNextLevel) {
    const struct {
        const char* name;
        bool twoFingers;
    } cases[] = {{"one finger, twice in quick succession", false}, {"two fingers at once", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gets = 0;
        engine::Prefs::DeleteAll();  // the first case's win was stored
        WinAndWaitForTheReward();
        engine::Vec2 at = Centre(GetButton());
        if (c.twoFingers) {
            // Both fingers press in one frame and lift in the next, so two complete presses reach
            // the same button together. The phases are set to Ended after BeginFrame, so that the
            // second step sees the releases.
            scene->input.touches = {{1, at, engine::Touch::Phase::Began}, {2, at, engine::Touch::Phase::Began}};
            scene->Step(kFrame);
            scene->input.BeginFrame();
            for (engine::Touch& t : scene->input.touches) t.phase = engine::Touch::Phase::Ended;
            scene->Step(kFrame);
            Frame();
        } else {
            Tap(GetButton());
            Tap(GetButton());
        }
        EXPECT_EQ(gets, 1);
        EXPECT_EQ(LevelLabel(), "LEVEL 2");
        // Two starting cards and the reward make three; a reward granted twice would make four.
        EXPECT_EQ(actions().handDeck()->_Cards->size(), 3u);  // the reward is in the next hand
        Frame(kAnimationFrames);
        EXPECT_FALSE(earn().Opened());
        Tap(GetButton());
        EXPECT_EQ(gets, 1);
    }
}

TEST_F(EarnScreens, TheScreenCoversTheUpgradeToggle) {
    WinAndWaitForTheReward();
    // The tap goes to the toggle's place on the screen. Had it got through, the upgrade screen
    // would have opened and set the time scale to 0.
    Tap(Toggle());
    EXPECT_FALSE(upgrade().Opened());
    EXPECT_EQ(scene->time.timeScale, 1.0f);
}

namespace {

// The alpha the label's text is drawn with: its canvas's view of the groups above it.
float DrawnAlpha(const engine::Text& text) {
    auto* canvas = text.gameObject().GetComponentInParent<engine::Canvas>();
    for (const engine::CanvasGraphic& g : canvas->graphics())
        if (g.graphic == &text) return g.alpha;
    // A text that the canvas doesn't list among its graphics isn't drawn, which counts as alpha 0.
    return 0;
}

}  // namespace

// The HUD's label would show through the backdrop beside VICTORY: the screen names the level
// itself, by its real number past the schedules, and the label comes back with the next level.
TEST_F(EarnScreens, TheScreenNamesTheLevelWhileTheLabelStepsAside) {
    UseSmallAssets();
    assets.constants.unitVisualData = {{UnitType::SOLDIER_BASIC, "RIFLEMAN", "icon_basic"},
                                       {UnitType::SOLDIER_HEAVY, "HEAVY", "icon_heavy"}};
    assets.constants.campaign.showRealLevel = true;
    Build();
    // The index counts from zero, so 10 reads as LEVEL 11. It is set between Build and the first
    // Frame, a gap that Start doesn't leave.
    save().levelIndex = 10;
    Frame();
    ASSERT_EQ(LevelLabel(), "LEVEL 11");
    units().OnEnemyBuildingKilled();
    while (!earn().Opened()) Frame();
    Frame(kAnimationFrames);
    EXPECT_EQ(earn().levelText->text(), "LEVEL 11");
    EXPECT_EQ(DrawnAlpha(*ui().levelText), 0.0f);

    Tap(GetButton());
    Frame(kAnimationFrames);
    EXPECT_EQ(LevelLabel(), "LEVEL 12");
    EXPECT_EQ(DrawnAlpha(*ui().levelText), 1.0f);
    OpenUpgrades();
    EXPECT_EQ(DrawnAlpha(*ui().levelText), 0.0f) << "under the upgrade screen's title too";
}
