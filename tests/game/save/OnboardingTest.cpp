/*
 * Tests the per-step onboarding flags in the save record and the game-wide switch that overrides
 * them. An entry of true means the step is still to do, and a missing entry or list reads the same
 * way. Each test starts a save manager and then a GameManager holding the switch; the helpers
 * under test take neither as an argument.
 */
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "battle/GameManager.h"
#include "battle/SaveManagerExtenstions.h"

namespace {

class Onboarding : public SaveFixture {
protected:
    // A run with the onboarding flag as the scene sets it.
    SaveManager& StartWith(bool skipOnboarding) {
        // Start comes first because it replaces the scene that the GameManager is then created in.
        SaveManager& manager = Start();
        engine::GameObject* go = scene->Create("GameManager");
        // Inactive until its fields are set, so its set-up sees the constants and the flag.
        go->SetActive(false);
        auto* game = go->AddComponent<GameManager>();
        game->Constants = &constants;
        game->SKIP_ONBOARDING = skipOnboarding;
        go->SetActive(true);
        return manager;
    }
    // The game manager keeps a pointer to this. TearDown destroys the scene before the fixture's
    // members go, so the pointer does not outlive it.
    Internal::Game::Constants constants;
};

constexpr OnboardingStep kStep = OnboardingStep::TEMP_STEP;

}  // namespace

TEST_F(Onboarding, SkippedStepsAlwaysCountAsDone) {
    SaveManager& manager = StartWith(true);
    EXPECT_FALSE(SaveManagerExtenstions::IsNotComplete(kStep)) << "even on a first run";
    SaveManagerExtenstions::ClearStep(kStep);
    EXPECT_FALSE(SaveManagerExtenstions::IsNotComplete(kStep));
    EXPECT_EQ(manager.saveData.onboardingList, std::vector<bool>{true}) << "the record still keeps the step";
}

TEST_F(Onboarding, AStepIsToDoUntilCompletedAndStaysSoAcrossRuns) {
    StartWith(false);
    EXPECT_TRUE(SaveManagerExtenstions::IsNotComplete(kStep));
    SaveManagerExtenstions::SetComplete(kStep);
    EXPECT_FALSE(SaveManagerExtenstions::IsNotComplete(kStep));
    scene->ApplicationPause(true);

    // The first scene is gone by now; completion can survive only through the record saved by the
    // pause.
    SaveManager& next = StartWith(false);
    EXPECT_FALSE(SaveManagerExtenstions::IsNotComplete(kStep));
    SaveManagerExtenstions::ClearStep(kStep);
    EXPECT_TRUE(SaveManagerExtenstions::IsNotComplete(kStep));
    EXPECT_EQ(next.saveData.onboardingList, std::vector<bool>{true});
}

TEST_F(Onboarding, ARecordWithoutTheStepsEntryTreatsItAsToDo) {
    engine::Prefs::SetString("SaveData", R"({"saveGenerated":true,"onboardingList":[]})");
    SaveManager& manager = StartWith(false);
    EXPECT_TRUE(SaveManagerExtenstions::IsNotComplete(kStep));
    // Completing a step beyond the end of the list grows the list: empty becomes one entry of
    // false.
    SaveManagerExtenstions::SetComplete(kStep);
    EXPECT_EQ(manager.saveData.onboardingList, std::vector<bool>{false});
    manager.saveData.onboardingList.reset();
    EXPECT_TRUE(SaveManagerExtenstions::IsNotComplete(kStep));
}
