#include "battle/SaveManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/OnboardingStep.h"
#include "data/SaveLimits.h"
#include "meta/SavedMeta.h"

namespace {

SaveManager& Alive(const engine::Weak<SaveManager>& manager) {
    if (!manager) throw std::logic_error("the coin counter outlived its SaveManager");
    return *manager;
}

}  // namespace

void SaveManager::Awake() {
    SaveManagerBase::Awake();
    if (saveData.saveGenerated) return;
    engine::Log::Info("First Save Data Generated");
    saveData.saveGenerated = true;
    saveData.onboardingList = std::vector<bool>(kOnboardingStepCount, true);
}

void SaveManager::Start() {
    // A scene without counters (a bare battle) has nothing to bind; paying or earning coins
    // there fails at the counter lookup.
    auto* meta = Internal::SavedMeta::SavedMeta::THIS();
    if (!meta) return;
    // The load callback answers the coins whatever key it is asked for: "coin" is the only counter.
    engine::Weak<SaveManager> self(this);
    bound_ = true;
    meta->SetUp(
        "coin", [self](const std::string&) { return Alive(self).saveData.coinCount; },
        [self](const std::string&, int amount) {
            SaveManager& manager = Alive(self);
            if (amount > manager.saveData.coinCount) manager.coinsEarned += std::int64_t{amount} - manager.saveData.coinCount;
            manager.saveData.coinCount = amount;
        });
}

void SaveManager::AddCoins(std::int32_t coins, Coins kind) {
    const std::int32_t room = SaveLimits::kMaxCoins - saveData.coinCount;
    coins = std::min(coins, room);
    if (coins <= 0) return;
    auto* meta = bound_ ? Internal::SavedMeta::SavedMeta::THIS() : nullptr;
    if (meta && kind == Coins::Earned) {
        meta->Add("coin", coins);  // its save callback counts them
        return;
    }
    if (kind == Coins::Earned) coinsEarned += coins;
    saveData.coinCount += coins;
    if (meta) meta->Refresh();
}
