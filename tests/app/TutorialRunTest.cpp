// The guided first battle in the program: a fresh save plays it once, the bot goes through it
// like a player and wins, and the record keeps it done.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "battle/ActionManager.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "units/Building.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "engine/prefs/Prefs.h"
#include "tutorial/Blackout.h"
#include "tutorial/PlaceMoreHint.h"
#include "tutorial/TutorialDriver.h"

namespace {

using apptest::AppFixture;
using TutorialRun = AppFixture;

TutorialDriver* Driver(GameRun& game) { return game.scene().FindObjectOfType<TutorialDriver>(); }

TEST_F(TutorialRun, AFreshSaveGoesThroughTheTutorialOnceAndTheBotWins) {
    // The clock stands still through both steps, until the first placement ends them.
    int framesTicking = 0;
    int guidedPresses = 0;  // the press on the card is the drag that places the first soldier
    bool wasGuided = false;
    std::optional<float> heldAt;
    bool sawCardStep = false, sawDropStep = false;
    std::optional<int> upgradesInSecondHand;  // levels above the first, summed over the hand first dealt in level 2
    std::optional<float> wonAt;              // the first level's start, on the game clock, seen once it was won
    std::string upgradeStepLabel;            // the level label while the upgrade step waits for its press
    bool enemyBaseStood = false;             // and the enemy base then, whole again
    Options first = apptest::Autoplayed(2);
    run.reset();
    engine::Random::Seed(8);
    run = std::make_unique<GameRun>(first, Assets(), nullptr);
    run->Play([&] {
        TutorialDriver* d = Driver(*run);
        if (!d) return false;
        sawCardStep |= d->step() == TutorialDriver::Step::Card;
        sawDropStep |= d->step() == TutorialDriver::Step::Drop;
        const bool guided = d->step() == TutorialDriver::Step::Card || d->step() == TutorialDriver::Step::Drop;
        if (guided && !heldAt) heldAt = run->scene().time.time;
        if (guided && run->scene().time.time != *heldAt) ++framesTicking;
        if (wasGuided && run->scene().input.pointerWentDown) ++guidedPresses;
        wasGuided = guided;
        if (d->step() == TutorialDriver::Step::Upgrade && upgradeStepLabel.empty()) {
            upgradeStepLabel = UIManager::THIS()->levelText->text();
            const Building* enemy = UnitManager::THIS()->enemyBuilding;
            enemyBaseStood = !enemy->Killed && enemy->currentHealth == enemy->maxHealth && enemy->gameObject().activeInHierarchy();
        }
        const ActionManager* actions = ActionManager::THIS();
        const LevelManager* level = LevelManager::THIS();
        if (!wonAt && level && SaveManager::THIS()->saveData.levelIndex == 1) wonAt = level->levelBeginTimestep;
        if (wonAt && !upgradesInSecondHand && level->levelBeginTimestep != *wonAt && actions && actions->handDeck()) {
            upgradesInSecondHand = 0;
            for (const auto& card : *actions->handDeck()->_Cards) *upgradesInSecondHand += card->level - 1;
        }
        return false;
    });
    EXPECT_TRUE(sawCardStep);
    EXPECT_TRUE(sawDropStep);
    EXPECT_EQ(framesTicking, 0) << "no game time passes during the guided steps";
    EXPECT_EQ(guidedPresses, 1) << "one gesture from the highlighted card to the drop point";
    EXPECT_GT(upgradesInSecondHand.value_or(0), 0) << "the upgrade step's purchases are in the next level's first hand";
    EXPECT_EQ(upgradeStepLabel, "LEVEL 2") << "the upgrade step shows the level the upgrades are for";
    EXPECT_TRUE(enemyBaseStood) << "not the fallen base of the level just won";
    std::vector<LevelRecord> levels = run->levels().Records();
    ASSERT_GE(levels.size(), 1u);
    EXPECT_EQ(levels[0].outcome, LevelRecord::Outcome::Win) << FormatLevelRecord(levels[0]);
    EXPECT_EQ(Driver(*run)->step(), TutorialDriver::Step::Done);
    run->Finish();
    const std::string stored = engine::Prefs::GetString("SaveData", "");
    EXPECT_NE(stored.find(R"("onboardingList":[false])"), std::string::npos) << stored;

    // The next run starts straight into play.
    Options second = apptest::Autoplayed(1);
    second.seconds = 3.6;  // about 1.6 of them at the splash and the menu, which hold the game clock
    Autoplay::Settings noShopping;
    noShopping.buyUpgrades = false;  // the shop would hold the clock
    GameRun& again = Play(second, 9, noShopping);
    EXPECT_EQ(Driver(again)->step(), TutorialDriver::Step::Done);
    // Held by the tutorial, the clock would stand a second and more behind.
    EXPECT_GT(again.scene().time.time, 1.8f) << "the clock was never held";
    EXPECT_EQ(Internal::Visuals::Tutorial::Blackout::Current(), nullptr);
}

TEST_F(TutorialRun, SkipTutorialPlaysAFreshSaveWithoutIt) {
    Options options = apptest::Autoplayed(1);
    options.seconds = 3.6;  // about 1.6 of them at the splash and the menu, which hold the game clock
    options.skipTutorial = true;
    GameRun& game = Play(options, 3);
    EXPECT_EQ(Driver(game)->step(), TutorialDriver::Step::Done);
    EXPECT_GT(game.scene().time.time, 1.8f) << "the clock was never held";
}

// A player who stops after the guided placement is told once, when the base is first hit, to
// place more; the press on the hint's card carries on into a drag. A second run of the same
// save is not told again.
TEST_F(TutorialRun, TheFirstHitOnTheBaseWithCardsLeftAsksForMoreSoldiersOncePerSave) {
    Autoplay::Settings idle;
    idle.placeCards = false;  // only the tutorial's own placements, and the hint's
    Options first = apptest::Autoplayed(1);
    first.seconds = 60;
    std::optional<int> healthAtHint;
    run.reset();
    engine::Random::Seed(4);
    run = std::make_unique<GameRun>(first, Assets(), nullptr, idle);
    run->Play([&] {
        const PlaceMoreHint* hint = run->scene().FindObjectOfType<PlaceMoreHint>();
        if (hint && hint->shown() && !healthAtHint) {
            const Unit& base = *UnitManager::THIS()->playerBuilding;
            healthAtHint = base.currentHealth;
            EXPECT_LT(base.currentHealth, base.maxHealth);
        }
        return false;
    });
    ASSERT_TRUE(healthAtHint) << "the base was hit and nothing said so";
    EXPECT_EQ(run->bot()->drags(), 1) << "the hint's press was carried onto the field";
    run->Finish();
    const std::string stored = engine::Prefs::GetString("SaveData", "");
    // The guided battle's own step waits for its upgrade step, after a win.
    EXPECT_NE(stored.find(R"("onboardingList":[true,false])"), std::string::npos) << stored;

    Options second = apptest::Autoplayed(1);
    second.seconds = 40;
    GameRun& again = Play(second, 4, idle);
    EXPECT_FALSE(again.scene().FindObjectOfType<PlaceMoreHint>()->shown());
}

}  // namespace
