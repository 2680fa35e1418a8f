#pragma once
// Class-wide onboarding operations over the save record of the scene's SaveManager. While
// SKIP_ONBOARDING of GameManager is set every step counts as done. A record whose list lacks a
// step's entry (it predates the step) treats that step as still to do.
#include "data/OnboardingStep.h"

class SaveManagerExtenstions {
public:
    SaveManagerExtenstions() = delete;

    static bool IsNotComplete(OnboardingStep onboardingStep);
    static void SetComplete(OnboardingStep onboardingStep);
    // Marks the step to be done again.
    static void ClearStep(OnboardingStep onboardingStep);

private:
    static void Set(OnboardingStep onboardingStep, bool toDo);
};
