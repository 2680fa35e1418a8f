#include "battle/SaveManager.h"

#include <vector>

#include "battle/OnboardingStep.h"

void SaveManager::Awake() {
    SaveManagerBase::Awake();
    if (saveData.saveGenerated) return;
    engine::Log::Info("First Save Data Generated");
    saveData.saveGenerated = true;
    saveData.onboardingList = std::vector<bool>(kOnboardingStepCount, true);
}
