#pragma once
// The player's whole progress: deck with rewards and upgrades, level index, coins and the
// onboarding flags, and what the daily allowances have paid. Stored as JSON text with the keys
// in field order; absent parts are written as null and read back as absent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DailyCount.h"
#include "data/Deck.h"

class SaveData {
public:
    SaveData() = default;
    SaveData(SaveData&&) = default;
    SaveData& operator=(SaveData&&) = default;

    bool saveGenerated = false;                       // the first-run set-up has run
    std::optional<std::vector<bool>> onboardingList;  // one entry per OnboardingStep; true: still to do
    std::unique_ptr<Deck::Data> _PlayerDeck;          // absent until the first level fills it
    std::int32_t levelIndex = 0;                      // grows without bound
    std::int32_t coinCount = 0;
    // --- Earned coins: how much of each day's allowance has gone. Written only once something
    // has paid, so a record that never earned them keeps the text it had.
    DailyCount yardPaid;      // clears of the training yard that paid
    DailyCount rewardedPaid;  // rewarded ads that paid
    // --- end of earned coins
    std::string baseInfo = "SAVE END";

    // The stored text. Throws when the record cannot be written as JSON (a string that is not UTF-8).
    std::string ToJson() const;
    // The record in text, or nothing with the reason in error. Missing keys keep their
    // construction defaults and unknown keys are ignored; a wrong type or an enumeration
    // value out of range makes the whole text unreadable.
    static std::optional<SaveData> FromJson(std::string_view text, std::string& error);
};
