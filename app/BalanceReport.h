#pragma once
// The balance report of --balance: three bots play every level of the campaign a number of
// times, each attempt from a fresh save that holds what a player would have on reaching that
// level (the default deck with the rewards of the levels before it, and the coins those levels
// paid): the diligent bot (the ordinary bot, upgrades bought with those coins), the slow bot
// (one card every kSlowPace seconds after the guided first battle, no upgrades on the first
// kSlowBareLevels levels) and the all-at-once bot (the whole hand from the first wave on, upgrades
// bought). Beside the battles it times a sitting of clearing the training yard again and again,
// and one of losing on purpose to take the lose window's gift, for their coins a minute. Attempts run in
// child processes side by side; each has its own seed, so a report replays exactly whatever the
// number of jobs.
#include <array>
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

    enum class Bot { Diligent, Slow, AllAtOnce };
    static constexpr std::array<Bot, 3> kBots{Bot::Diligent, Bot::Slow, Bot::AllAtOnce};
    static constexpr float kSlowPace = 5;       // scaled seconds between the slow bot's cards
    static constexpr int kSlowBareLevels = 3;   // the slow bot buys no upgrades on these first levels
    static constexpr double kSittingMinutes = 5;  // minutes of clearing the yard, and of losing for the gift

    struct Settings {
        int runs = 5;                // attempts per level and bot
        std::optional<int> levels;   // none: one round of the authored schedules
        std::uint64_t seed = 1;
        int jobs = 1;                // attempts played side by side
    };

    // One attempt at one level.
    struct Attempt {
        bool won = false;
        double seconds = 0;          // scaled game time of the level
        double baseLeft = 0;         // of a win: share of the player's base standing
        int stars = 0;               // of a win
        int coins = 0;               // coins the level paid
        int handCards = 0;           // cards in the dealt hand
        double narrowestFace = 0;    // pixels at the report's screen size
        bool played = false;         // false: the attempt's process failed
    };
    struct BotLevel {
        int wins = 0, runs = 0;
        std::optional<double> medianBaseLeft;  // over wins
        std::optional<double> meanStars;       // over wins
        double coinsPerMinute = 0;             // over every attempt's game time
        double coins = 0, minutes = 0;
        double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0; }
    };
    struct Row {
        int level = 0;       // 1-based
        bool boss = false;
        int handCards = 0;   // the diligent bot's dealt hand
        double narrowestFace = 0;
        std::array<BotLevel, kBots.size()> bots;
        const BotLevel& Of(Bot bot) const { return bots[static_cast<std::size_t>(bot)]; }
    };
    // Coins a minute from a source other than battles.
    struct Income {
        int coins = 0;
        double minutes = 0;
        bool measured = false;
        double PerMinute() const { return minutes > 0 ? coins / minutes : 0; }
    };
    struct Report {
        Settings settings;
        std::vector<Row> rows;
        Income yard, gift;
        int failedAttempts = 0;
        // Battle coins a minute of the diligent bot over every level.
        double BattleCoinsPerMinute() const;
    };

    static Report Play(AuthoredData& data, const Settings& settings);
    static std::string Format(const Report& report);
    static std::string Run(AuthoredData& data, const Settings& settings) { return Format(Play(data, settings)); }

    // What a player plausibly holds on reaching levelIndex: the deck with the earlier rewards,
    // the level index, and (with coins) what the earlier levels paid: every enemy's coin, the
    // base's burst and winReward a win.
    static SaveData PlausibleSave(const GameAssets& assets, int levelIndex, bool withCoins, int winReward = 0);
    static bool BossLevel(const GameAssets& assets, int levelIndex);
    static const char* BotName(Bot bot);
};
