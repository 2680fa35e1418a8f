#pragma once
// The balance report of --balance: the bot plays every level a number of times, each run from a
// fresh save that holds what a player would have on reaching that level (the default deck with
// the rewards of the levels before it), once as it is and once with the coins of those levels
// (every enemy soldier's coin and the enemy base's burst) spent on upgrades through the upgrade
// screen. It prints the win rate and the mean duration of each level both ways.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameAssets;
struct AuthoredData;
class SaveData;

class BalanceReport {
public:
    BalanceReport() = delete;

    struct LevelResult {
        int wins = 0;
        int runs = 0;
        double meanSeconds = 0;  // scaled game seconds, over every run
        int coins = 0;           // the coins the upgraded runs start with
        double meanUpgrades = 0; // upgrades bought per upgraded run
    };
    struct Row {
        int level = 0;  // 1-based
        LevelResult bare, upgraded;
    };

    // levels: only the first this many (default every level of the assets).
    static std::vector<Row> Play(AuthoredData& data, int runs, std::optional<int> levels, std::uint64_t seed);
    static std::string Format(const std::vector<Row>& rows, int runs, std::uint64_t seed);
    static std::string Run(AuthoredData& data, int runs, std::optional<int> levels, std::uint64_t seed) {
        return Format(Play(data, runs, levels, seed), runs, seed);
    }

    // What a player plausibly holds on reaching levelIndex: the deck with the earlier rewards,
    // the level index, and (with coins) what the earlier levels paid.
    static SaveData PlausibleSave(const GameAssets& assets, int levelIndex, bool withCoins);
};
