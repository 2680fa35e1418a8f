/*
 * Checks the level label's text, and that the upgrade toggle's availability decides both its
 * opacity and whether a tap opens the upgrade screen.
 */
#include "ScreensFixture.h"

using UIManagerScreens = ScreensFixture;

TEST_F(UIManagerScreens, TheLevelLabelReadsLevelAndTheNumber) {
    Start();
    ui().SetLevelInfo(7);
    EXPECT_EQ(LevelLabel(), "LEVEL 7");
}

TEST_F(UIManagerScreens, AnUnavailableToggleIsFadedAndIgnoresTaps) {
    Start();
    ui().SetUpgradeScreenToggleAvailable(false);
    EXPECT_EQ(ui().upgradeScreenToggleCanvasGroup->alpha(), 0.25f);
    // The helper just taps and waits, so it suits a refused tap too.
    OpenUpgrades();
    EXPECT_FALSE(upgrade().Opened());
    EXPECT_EQ(scene->time.timeScale, 1.0f);

    ui().SetUpgradeScreenToggleAvailable(true);
    EXPECT_EQ(ui().upgradeScreenToggleCanvasGroup->alpha(), 1.0f);
    OpenUpgrades();
    EXPECT_TRUE(upgrade().Opened());
}
