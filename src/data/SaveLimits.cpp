/*
 * Tests save values against inclusive bounds and answers with the reason for a refusal, or with
 * nothing when the value fits.
 */
#include "data/SaveLimits.h"


namespace {

// Takes 64 bits so that a number beyond the 32-bit range can still be compared and reported. The
// unit follows only the bound: -1 coins reads "must be at least 0 coins, got -1".
std::optional<std::string> Within(std::int64_t value, std::int64_t min, std::int64_t max, const char* unit) {
    if (value < min) return "must be at least " + std::to_string(min) + unit + ", got " + std::to_string(value);
    if (value > max) return "must be at most " + std::to_string(max) + unit + ", got " + std::to_string(value);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveLimits::CheckDeckSize(std::size_t cards) {
    // A hand without cards cannot win a level.
    if (cards == 0) return "must hold at least 1 card, got 0";
    if (cards > kMaxDeckCards) return "must hold at most " + std::to_string(kMaxDeckCards) + " cards, got " + std::to_string(cards);
    return std::nullopt;
}

std::optional<std::string> SaveLimits::CheckLevelIndex(std::int64_t index) { return Within(index, 0, kMaxLevelIndex, ""); }

std::optional<std::string> SaveLimits::CheckCoins(std::int64_t coins) { return Within(coins, 0, kMaxCoins, " coins"); }

std::optional<std::string> SaveLimits::CheckCoinsReward(std::int64_t coins) { return Within(coins, 0, kMaxCoinsReward, " coins"); }
