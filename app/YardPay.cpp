#include "YardPay.h"

#include <limits>

#include "engine/Calendar.h"

namespace {

// The wallet stops at its end rather than wrapping into debt.
std::int32_t Plus(std::int32_t coins, int more) {
    const std::int64_t sum = static_cast<std::int64_t>(coins) + more;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool YardPay::PaysToday() const {
    const SaveManager* manager = save.get();
    return manager && (!oncePerDay || manager->saveData.yardPaid.Allows(engine::Calendar::Today(), 1));
}

void YardPay::Picked(int coins) {
    if (oncePerDay) held_ += coins;
    else Pay(coins);
}

std::optional<int> YardPay::Cleared() {
    const int due = reward + held_;
    held_ = 0;
    if (!PaysToday()) return std::nullopt;
    if (oncePerDay) save->saveData.yardPaid.Take(engine::Calendar::Today());
    Pay(due);
    return due;
}

void YardPay::Pay(int coins) {
    SaveManager* manager = save.get();
    if (!manager) return;
    manager->saveData.coinCount = Plus(manager->saveData.coinCount, coins);
    manager->Save();
    if (shown) shown->SetValue(manager->saveData.coinCount);
}
