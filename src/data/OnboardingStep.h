#pragma once
// The onboarding steps; the save record keeps one to-do flag per step, indexed by its value.
enum class OnboardingStep : int { TEMP_STEP = 0 };

inline constexpr int kOnboardingStepCount = 1;
