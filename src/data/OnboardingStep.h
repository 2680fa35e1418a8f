#pragma once
// The onboarding steps; the save record keeps one to-do flag per step, indexed by its value.
// A fresh record lists the first kOnboardingStepCount; a step past the end of a record's list
// counts as still to do, so records written before a step existed load unchanged.
enum class OnboardingStep : int { TEMP_STEP = 0, PLACE_MORE = 1 };

inline constexpr int kOnboardingStepCount = 1;
