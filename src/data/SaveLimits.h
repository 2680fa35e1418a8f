#pragma once
// The bounds of the save record beyond its cards, held alike by the asset loader (the starter
// deck becomes the first saved deck), the save reader and the game that changes the record: a
// record the game writes is one the next start reads. Counters stop at their bound instead of
// wrapping.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

struct SaveLimits {
    // Cards in the player's deck: a hand of these is dealt at every level start.
    static constexpr std::size_t kMaxDeckCards = 1'000;
    static constexpr std::int32_t kMaxLevelIndex = std::numeric_limits<std::int32_t>::max() - 1;  // its level is shown as index + 1
    static constexpr std::int32_t kMaxCoins = std::numeric_limits<std::int32_t>::max();
    // Coins one win or one gift grants: far below kMaxCoins, so a sum of a few cannot wrap.
    static constexpr std::int32_t kMaxCoinsReward = 1'000'000;

    // "must hold at least 1 card, got 0", or none.
    static std::optional<std::string> CheckDeckSize(std::size_t cards);
    static std::optional<std::string> CheckLevelIndex(std::int64_t index);
    static std::optional<std::string> CheckCoins(std::int64_t coins);
    static std::optional<std::string> CheckCoinsReward(std::int64_t coins);
};
