/*
 * Coins pay at once or, under oncePerDay, gather in held_ until Cleared pays them with the reward,
 * if the day still allows it.
 */
#include "YardPay.h"

#include "engine/Calendar.h"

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
    // Marked before Pay, whose Save then writes the day and the coins together.
    if (oncePerDay) save->saveData.yardPaid.Take(engine::Calendar::Today());
    Pay(due);
    return due;
}

void YardPay::Pay(int coins) {
    SaveManager* manager = save.get();
    if (!manager) return;
    manager->AddCoins(coins);
    manager->Save();
    if (shown) shown->SetValue(manager->saveData.coinCount);
}
