/*
 * Reads and writes one flag per onboarding step in the saved list, where true means still to do.
 * Both setters go through Set, which changes the record in memory only.
 */
#include "battle/SaveManagerExtenstions.h"

#include <cstddef>

#include "battle/GameManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"

namespace {

std::size_t Index(OnboardingStep step) { return static_cast<std::size_t>(step); }

}  // namespace

bool SaveManagerExtenstions::IsNotComplete(OnboardingStep onboardingStep) {
    if (RequireManager<GameManager>("GameManager").SKIP_ONBOARDING) return false;
    const auto& list = RequireManager<SaveManager>("SaveManager").saveData.onboardingList;
    // The size test must come before the element is read.
    return !list || Index(onboardingStep) >= list->size() || (*list)[Index(onboardingStep)];
}

void SaveManagerExtenstions::SetComplete(OnboardingStep onboardingStep) { Set(onboardingStep, false); }

void SaveManagerExtenstions::ClearStep(OnboardingStep onboardingStep) { Set(onboardingStep, true); }

void SaveManagerExtenstions::Set(OnboardingStep onboardingStep, bool toDo) {
    auto& list = RequireManager<SaveManager>("SaveManager").saveData.onboardingList;
    if (!list) list.emplace();
    // Grown with true so skipped steps stay to do: completing step 3 in an empty list gives true,
    // true, true, false.
    if (list->size() <= Index(onboardingStep)) list->resize(Index(onboardingStep) + 1, true);
    (*list)[Index(onboardingStep)] = toDo;
}
