/*
 * Simulates the campaign and gathers the figures the report is built from. Play numbers every
 * battle attempt, the yard sitting and the gift sitting as tasks, has ForkEach run them, and gets
 * each result back as a short text that the Encode and Decode pairs translate. A battle task
 * writes a plausible save into a throwaway Prefs directory, may spend its coins in one headless
 * GameRun, then fights the level in a second run on the same directory. Prefs and Random are
 * shared by the whole process, so a task sets both before the run that depends on them. Play then
 * folds the attempts into rows, finding each by its task number.
 */
#include "BalanceReport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "AuthoredData.h"
#include "ForkEach.h"
#include "GameRun.h"
#include "battle/SaveManagerBase.h"
#include "data/DeckReward.h"
#include "data/GameAssets.h"
#include "data/LevelPlan.h"
#include "shell/GameLevelInfo.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/Prefs.h"
#include "units/UnitManager.h"

namespace {

using Bot = BalanceReport::Bot;

constexpr double kShopSeconds = 10;       // real seconds the bot gets to buy its upgrades
// Ends a sitting whose clears add too little time: 5 minutes over 500 clears is 0.6 seconds each,
// so shorter ones stop here first.
constexpr int kMaxClears = 500;           // of one sitting in the yard
constexpr double kYardSeconds = 120;      // real seconds a yard run may take, menu and NEXT included
constexpr double kSplashSeconds = 1.6;    // of a headless run, at the splash and the menu

// A save directory of its own for one run, removed afterwards; the store goes back to where it was.
class FreshSave {
public:
    FreshSave() : previous_(engine::Prefs::Directory()) {
        static int counter = 0;
        // The process id keeps tasks running side by side apart, and the counter separates
        // successive saves within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("deckfront-balance-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::Prefs::SetDirectory(path_.string());
    }
    ~FreshSave() {
        // The store is pointed back before the directory goes, so Prefs is never left on a removed
        // path. The error_code overload keeps a failed removal from throwing out of the
        // destructor.
        engine::Prefs::SetDirectory(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshSave(const FreshSave&) = delete;
    FreshSave& operator=(const FreshSave&) = delete;

private:
    std::string previous_;
    std::filesystem::path path_;
};

// Quiet runs: only errors reach the terminal.
class QuietLog {
public:
    QuietLog() {
        engine::Log::SetQuiet(true);
        previous_ = engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
            // A string_view need not end in a null character, so the length is passed along with
            // the pointer.
            if (level == engine::Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    ~QuietLog() {
        engine::Log::SetSink(previous_);
        engine::Log::SetQuiet(false);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::Log::Sink previous_;
};

// Adds the base's burst, kBaseCoins coins of kBaseCoinValue each, to the spawnAmount of every card
// in the timed deck: a card listed three times with a spawnAmount of 4 adds 12.
int LevelCoins(const TimedDeck& deck) {
    int coins = UnitManager::kBaseCoins * UnitManager::kBaseCoinValue;
    for (const auto& entry : deck.timedCards)
        for (const Card* card : entry.cards) coins += card->spawnAmount;  // one coin of value 1 per soldier
    return coins;
}

Options HeadlessBot() {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.skipTutorial = true;  // only the slow bot follows the guided first battle
    return o;
}

// Spends the stored save's coins through the upgrade screen; the save is written as the run
// ends.
void Shop(AuthoredData& data) {
    Options options = HeadlessBot();
    options.seconds = kShopSeconds;
    Autoplay::Settings shopper;
    shopper.placeCards = false;
    shopper.takeRewards = false;
    GameRun run(options, data, nullptr, shopper);
    // Ends the run as soon as the bot reports it is done; kShopSeconds is the limit if it never
    // does.
    run.Play([&run] { return run.bot()->doneShopping(); });
    run.Finish();
}

// What a win pays beside its enemies' coins: the battle level's reward, when the battle pays it.
int WinReward(const AuthoredData& data) {
    if (!data.game->earnings.levelRewardInBattle || !data.shell.levels) return 0;
    // The first level whose scene is "Battle" decides the reward for all of them; entries that are
    // not a GameLevelInfo are passed over, and without a match the reward is 0.
    for (const auto& level : data.shell.levels->levels)
        if (const auto* info = dynamic_cast<const GameLevelInfo*>(level.get()); info && info->sceneName() == "Battle") return info->CoinsReward();
    return 0;
}

// The index is 0-based: with kSlowBareLevels at 3 the slow bot goes without on indexes 0 to 2 and
// first buys before index 3, the fourth level.
bool BuysUpgrades(Bot bot, int levelIndex) { return bot != Bot::Slow || levelIndex >= BalanceReport::kSlowBareLevels; }

Autoplay::Settings BotSettings(Bot bot) {
    Autoplay::Settings settings;
    settings.buyUpgrades = false;  // bought before the level, in the shop run
    if (bot == Bot::Slow) settings.placeEvery = BalanceReport::kSlowPace;
    if (bot == Bot::AllAtOnce) settings.wholeHand = true;
    return settings;
}

BalanceReport::Attempt PlayAttempt(AuthoredData& data, Bot bot, int levelIndex, std::uint64_t seed) {
    FreshSave store;
    const bool upgraded = BuysUpgrades(bot, levelIndex);
    engine::Prefs::SetString(kSaveDataKey, BalanceReport::PlausibleSave(*data.game, levelIndex, upgraded, WinReward(data)).ToJson());
    engine::Random::Seed(seed);
    if (upgraded) Shop(data);
    // Seeded again because shopping may have drawn random numbers, and not every attempt shops.
    // Without this the battle's draws would depend on what was bought, and the bots would not
    // start a level from the same random state.
    engine::Random::Seed(seed);
    Options options = HeadlessBot();
    options.levels = 1;
    // A newcomer meets the guided first battle.
    options.skipTutorial = !(bot == Bot::Slow && levelIndex == 0);
    GameRun run(options, data, nullptr, BotSettings(bot));
    run.Play();
    run.Finish();
    BalanceReport::Attempt attempt;
    std::vector<LevelRecord> records = run.levels().Records();
    // A run that recorded no level returns with played still false, so Play counts it as failed
    // and not as a loss.
    if (records.empty()) return attempt;
    const LevelRecord& record = records.front();
    attempt.played = true;
    attempt.won = record.outcome == LevelRecord::Outcome::Win;
    attempt.seconds = record.seconds;
    attempt.baseLeft = record.baseLeft;
    attempt.stars = record.stars;
    attempt.coins = record.coins;
    attempt.handCards = record.handCards;
    attempt.narrowestFace = record.narrowestFace;
    return attempt;
}

// The yard cleared again and again on one save for kSittingMinutes in the yard, each time from
// the battle's menu through TRAINING and back with NEXT.
BalanceReport::Income MeasureYard(AuthoredData& data, std::uint64_t seed) {
    FreshSave store;
    BalanceReport::Income income;
    income.measured = true;
    // Every clear reuses the same store, so the coins build up from one run to the next while the
    // minutes are added up here.
    for (int clear = 0; clear < kMaxClears && income.minutes < BalanceReport::kSittingMinutes; ++clear) {
        engine::Random::Seed(seed + static_cast<std::uint64_t>(clear));
        Options options = HeadlessBot();
        options.training = true;
        options.seconds = kYardSeconds;
        GameRun run(options, data, nullptr, Autoplay::Settings{false, false, false});
        int frames = 0;
        run.Play([&] {
            // Leaving any scene but the yard ends nothing until the yard has been seen: with
            // frames at 0 the menu is played through, and the first frame outside the yard after
            // that stops the run. Only yard frames are counted, so menus cost no time in the rate.
            if (run.scene().name() != "Training") return frames > 0;
            ++frames;
            return false;
        });
        run.Finish();
        if (frames == 0) break;  // the yard never opened
        // Assigned, not added: the total already holds the earlier clears. Clears of 10 coins each
        // read 10, 20, 30, and adding them would give 60.
        income.coins = run.coins();  // the sitting started from a save without coins
        income.minutes += frames * GameRun::kHeadlessStep / 60.0;
    }
    return income;
}

// kSittingMinutes of losing levelIndex on purpose, the gift taken on every lose window.
BalanceReport::Income MeasureGift(AuthoredData& data, int levelIndex, std::uint64_t seed) {
    FreshSave store;
    engine::Prefs::SetString(kSaveDataKey, BalanceReport::PlausibleSave(*data.game, levelIndex, false).ToJson());
    engine::Random::Seed(seed);
    Options options = HeadlessBot();
    // The splash and menu come on top of the sitting, 1.6 + 5 * 60 = 301.6 seconds, so that the
    // full five minutes reported below are left for losing.
    options.seconds = kSplashSeconds + BalanceReport::kSittingMinutes * 60;
    Autoplay::Settings loser;
    loser.placeCards = false;
    loser.buyUpgrades = false;
    loser.takeGift = true;
    GameRun run(options, data, nullptr, loser);
    run.Play();
    run.Finish();
    BalanceReport::Income income;
    income.measured = true;
    income.coins = run.coins();  // the save held no coins
    income.minutes = BalanceReport::kSittingMinutes;
    return income;
}

// Fields are separated by spaces in the order DecodeAttempt reads them, so both must change
// together. Seventeen significant digits bring a double back exactly.
std::string Encode(const BalanceReport::Attempt& a) {
    std::ostringstream out;
    out.precision(17);
    out << a.played << ' ' << a.won << ' ' << a.seconds << ' ' << a.baseLeft << ' ' << a.stars << ' ' << a.coins << ' ' << a.handCards << ' ' << a.narrowestFace;
    return out.str();
}

// No bytes, or text that breaks off or does not parse, gives a default Attempt with played false.
// The whole value is dropped, so a half-read attempt never reaches the averages.
BalanceReport::Attempt DecodeAttempt(const std::optional<std::string>& bytes) {
    BalanceReport::Attempt a;
    if (!bytes) return a;
    std::istringstream in(*bytes);
    in >> a.played >> a.won >> a.seconds >> a.baseLeft >> a.stars >> a.coins >> a.handCards >> a.narrowestFace;
    if (!in) return {};
    return a;
}

std::string Encode(const BalanceReport::Income& income) {
    std::ostringstream out;
    out.precision(17);
    out << income.coins << ' ' << income.minutes;
    return out.str();
}

// The measured flag is not sent: it is true exactly when both numbers were read, and Format leaves
// out an income without it.
BalanceReport::Income DecodeIncome(const std::optional<std::string>& bytes) {
    BalanceReport::Income income;
    if (!bytes) return income;
    std::istringstream in(*bytes);
    in >> income.coins >> income.minutes;
    income.measured = static_cast<bool>(in);
    return income;
}

// Sorts its own copy, leaving the caller's list in order. An odd count gives the middle value, an
// even one the mean of the middle two: 0.2, 0.5, 0.6, 0.8 gives 0.55. An empty list has no median.
std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

const char* BalanceReport::BotName(Bot bot) {
    switch (bot) {
        case Bot::Diligent: return "diligent";
        case Bot::Slow: return "slow";
        case Bot::AllAtOnce: return "all-at-once";
    }
    return "";
}

bool BalanceReport::BossLevel(const GameAssets& assets, int levelIndex) {
    return LevelPlan(assets.constants.campaign, assets.constants.enemyDecksPerLevel, levelIndex).boss;
}

SaveData BalanceReport::PlausibleSave(const GameAssets& assets, int levelIndex, bool withCoins, int winReward) {
    const auto& constants = assets.constants;
    if (!constants.playerDefaultDeck) throw std::logic_error("balance: the assets have no default deck");
    SaveData save;
    save._PlayerDeck = std::make_unique<Deck::Data>();
    save._PlayerDeck->Fill(constants.playerDefaultDeck);
    const std::size_t count = constants.enemyDecksPerLevel.size();
    for (int i = 0; i < levelIndex; ++i) {
        // Rewards repeat after one round of schedules: with 20 of them, index 23 takes reward 3.
        // LevelPlan below is given the unwrapped index.
        const std::size_t wrapped = static_cast<std::size_t>(i) % count;
        DeckReward::Join(*save._PlayerDeck, *constants.playerRewards.at(wrapped), constants.growth);
        if (withCoins)
            save.coinCount = static_cast<std::int32_t>(std::min<std::int64_t>(
                std::int64_t{save.coinCount} + LevelCoins(LevelPlan(constants.campaign, constants.enemyDecksPerLevel, i).deck) + winReward,
                std::numeric_limits<std::int32_t>::max()));
    }
    save.levelIndex = levelIndex;
    return save;
}

// Divides total coins by total minutes, so long levels weigh more: 10 coins in 1 minute and 10 in
// 4 give 4 a minute, not the 6.25 that averaging the two rates would.
double BalanceReport::Report::BattleCoinsPerMinute() const {
    double coins = 0, minutes = 0;
    for (const Row& row : rows) {
        coins += row.Of(Bot::Diligent).coins;
        minutes += row.Of(Bot::Diligent).minutes;
    }
    return minutes > 0 ? coins / minutes : 0;
}

BalanceReport::Report BalanceReport::Play(AuthoredData& data, const Settings& settings) {
    QuietLog quiet;
    const GameAssets& assets = *data.game;
    Report report;
    report.settings = settings;
    const int levels = settings.levels ? *settings.levels : static_cast<int>(assets.constants.enemyDecksPerLevel.size());
    // With no runs there are no battle tasks, and tasks 0 and 1 are the yard and the gift; both
    // return before the divisions by perBot and runs.
    const int runs = std::max(settings.runs, 0);
    const int perBot = levels * runs;
    const int battles = perBot * static_cast<int>(kBots.size());
    // The battles first, then the yard and the gift.
    std::vector<std::optional<std::string>> results = ForkEach(battles + 2, settings.jobs, [&](int task) -> std::string {
        if (task == battles) return Encode(MeasureYard(data, settings.seed));
        if (task == battles + 1) return Encode(MeasureGift(data, levels - 1, settings.seed));
        // Tasks go bot by bot, then level by level, then run by run. With 20 levels and 5 runs
        // perBot is 100, so task 137 is bot 1, level index 7, run 2; with seed 1 it plays on 1 +
        // 7000 + 2 = 7003.
        const int bot = task / perBot, level = task % perBot / runs, run = task % runs;
        // The bots meet the same battle seeds, level by level.
        const std::uint64_t seed = settings.seed + static_cast<std::uint64_t>(level) * 1000 + static_cast<std::uint64_t>(run);
        return Encode(PlayAttempt(data, kBots[static_cast<std::size_t>(bot)], level, seed));
    });
    for (int level = 0; level < levels; ++level) {
        Row row;
        row.level = level + 1;
        row.boss = BossLevel(assets, level);
        for (std::size_t bot = 0; bot < kBots.size(); ++bot) {
            BotLevel& stats = row.bots[bot];
            std::vector<double> left;
            double stars = 0;
            for (int run = 0; run < runs; ++run) {
                // The inverse of the split made in the task: bot 1, level index 7, run 2 is 1 *
                // 100 + 7 * 5 + 2 = 137. Changing one side alone would credit attempts to the
                // wrong row.
                const Attempt a = DecodeAttempt(results[static_cast<std::size_t>(static_cast<int>(bot) * perBot + level * runs + run)]);
                if (!a.played) {
                    ++report.failedAttempts;
                    continue;
                }
                ++stats.runs;
                stats.coins += a.coins;
                stats.minutes += a.seconds / 60;
                // Taken from the first attempt that played, which need not be run 0 if that one
                // failed.
                if (kBots[bot] == Bot::Diligent && stats.runs == 1) {
                    row.handCards = a.handCards;
                    row.narrowestFace = a.narrowestFace;
                }
                // Losses have already added their coins and minutes to the rate; base left and
                // stars are gathered from wins alone.
                if (!a.won) continue;
                ++stats.wins;
                left.push_back(a.baseLeft);
                stars += a.stars;
            }
            stats.medianBaseLeft = Median(left);
            if (!left.empty()) stats.meanStars = stars / static_cast<double>(left.size());
            stats.coinsPerMinute = stats.minutes > 0 ? stats.coins / stats.minutes : 0;
        }
        report.rows.push_back(row);
    }
    report.yard = DecodeIncome(results[static_cast<std::size_t>(battles)]);
    report.gift = DecodeIncome(results[static_cast<std::size_t>(battles + 1)]);
    return report;
}
