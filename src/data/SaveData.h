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
    std::int32_t levelIndex = 0;                      // grows up to SaveLimits::kMaxLevelIndex
    std::int32_t coinCount = 0;                       // 0 to SaveLimits::kMaxCoins
    // Best stars (0 to Campaign::kMaxStars) won on each level, by level index; levels past the
    // end have none. Held to kMaxStarLevels entries, so the record stays small.
    std::vector<std::int32_t> levelStars;
    // How much of each day's allowance has gone. Written only once something has paid, so a
    // record that never earned them keeps the text it had.
    DailyCount yardPaid;      // clears of the training yard that paid
    DailyCount rewardedPaid;  // rewarded ads that paid
    std::string baseInfo = "SAVE END";

    static constexpr std::size_t kMaxStarLevels = 10'000;

    // Keeps stars for the level when they beat its best; a level past kMaxStarLevels keeps none.
    void RecordStars(std::int32_t levelIndex, std::int32_t stars);
    std::int32_t BestStars(std::int32_t levelIndex) const;
    std::int64_t TotalStars() const;

    // The stored text. Throws when the record cannot be written as JSON (a string that is not UTF-8).
    std::string ToJson() const;
    // The record in text, or nothing with the reason in error. Missing keys keep their
    // construction defaults and unknown keys are ignored; a wrong type, an enumeration value
    // out of range, a deck without its cards or a value outside the bounds of CardLimits and
    // SaveLimits makes the whole text unreadable.
    static std::optional<SaveData> FromJson(std::string_view text, std::string& error);
};
