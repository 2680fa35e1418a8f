/*
 * Checks how a balance report is judged against its goals, and how tasks run in child processes
 * hand back their results. The parameterised test builds a made-up campaign of twenty levels, lets
 * one case change a few figures, passes the report to JudgeBalance and looks up a goal by the
 * start of its aim text. What a case leaves alone stays at the baseline, so a change to the
 * baseline can turn the outcome of many cases. The last test gives ForkEach six tasks, one of
 * which kills itself.
 */
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <csignal>

#include "BalanceGoals.h"
#include "ForkEach.h"

namespace apptest {
namespace {

using Bot = BalanceReport::Bot;

// A report of levels 1..count: the diligent bot wins each level at the given rate (of ten), with
// the base left given; the other bots copy it unless a case changes them.
BalanceReport::Report Campaign(int count, int wins, double left) {
    BalanceReport::Report report;
    for (int level = 1; level <= count; ++level) {
        BalanceReport::Row row;
        row.level = level;
        row.boss = level % 10 == 0;
        row.handCards = 5;
        row.narrowestFace = 80;
        for (auto& bot : row.bots) {
            bot.runs = 10;
            bot.wins = wins;
            // Without a win there is no median to give, so the field keeps its default.
            if (wins > 0) bot.medianBaseLeft = left;
            bot.coins = 30;
            bot.minutes = 1;
        }
        report.rows.push_back(row);
    }
    return report;
}

// The result points into the vector passed in, which must outlive it. The first goal whose aim
// begins with the text counts; nullptr means there is none.
const BalanceGoal* Find(const std::vector<BalanceGoal>& goals, const std::string& start) {
    for (const BalanceGoal& goal : goals)
        if (goal.aim.rfind(start, 0) == 0) return &goal;
    return nullptr;
}

struct GoalCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*change)(BalanceReport::Report&);
    const char* goal;  // the start of the goal's aim
    bool met;
};

// The case's name, not its bytes, follows it into the test list.
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

// Levels count from 1 and rows from 0: level 20 is rows[19]. The level must be one the report
// holds.
BalanceReport::Row& Level(BalanceReport::Report& r, int level) { return r.rows[static_cast<std::size_t>(level - 1)]; }

// An empty change judges the baseline itself: nine wins of ten meet the goal for ordinary levels,
// miss the one for bosses, and leave the all-at-once bot no worse on bosses than elsewhere.
const GoalCase kCases[] = {
    {"EarlyLevelsWonAtNinety", [](BalanceReport::Report& r) { Level(r, 2).bots[0].wins = 9; }, "diligent bot, levels 1-5", true},
    {"EarlyLevelLostTooOften", [](BalanceReport::Report& r) { Level(r, 4).bots[0].wins = 8; }, "diligent bot, levels 1-5", false},
    {"OrdinaryLevelsInBand", [](BalanceReport::Report&) {}, "diligent bot, ordinary", true},
    {"OneOrdinaryLevelAlwaysWon", [](BalanceReport::Report& r) { Level(r, 17).bots[0].wins = 10; }, "diligent bot, ordinary", true},
    {"OrdinaryLevelsAlwaysWon",
     [](BalanceReport::Report& r) {
         for (int l = 6; l <= 19; ++l) Level(r, l).bots[0].wins = 10;
     },
     "diligent bot, ordinary", false},
    {"EarlyLevelsAreNotOrdinary",
     [](BalanceReport::Report& r) {
         for (int l = 6; l <= 19; ++l) Level(r, l).bots[0].wins = 6;
         // Has to follow the loop, which writes level 10 too and would turn the 0 back into 6.
         Level(r, 10).bots[0].wins = 0;  // a boss is not ordinary either
     },
     "diligent bot, ordinary", true},
    {"BossTooEasy", [](BalanceReport::Report&) {}, "diligent bot, boss", false},
    {"BossInBand", [](BalanceReport::Report& r) { Level(r, 10).bots[0].wins = Level(r, 20).bots[0].wins = 4; }, "diligent bot, boss", true},
    {"CycleWonThroughout",
     [](BalanceReport::Report& r) {
         // The second cycle with its boss, level 20. At the baseline's nine of ten, each of these
         // levels has a lost run, which is why the goal is met in the next case.
         for (int l = 11; l <= 20; ++l) Level(r, l).bots[0].wins = 10;
     },
     "diligent bot: no cycle", false},
    {"FirstCycleMayBeWonThroughout",
     [](BalanceReport::Report& r) {
         for (int l = 1; l <= 10; ++l) Level(r, l).bots[0].wins = 10;
     },
     "diligent bot: no cycle", true},
    {"BaseLeftTooHigh", [](BalanceReport::Report& r) { Level(r, 3).bots[0].medianBaseLeft = 0.9; }, "median base left", false},
    {"BaseLeftHighBeforeLevelThree", [](BalanceReport::Report& r) { Level(r, 2).bots[0].medianBaseLeft = 1; }, "median base left", true},
    {"SlowBotLosesLevelTwo", [](BalanceReport::Report& r) { Level(r, 2).bots[1].wins = 5; }, "slow bot", false},
    {"DumpingNoWorseOnBosses", [](BalanceReport::Report&) {}, "all-at-once", false},
    {"DumpingFailsBosses",
     [](BalanceReport::Report& r) { Level(r, 10).bots[2].wins = Level(r, 20).bots[2].wins = 5; },
     "all-at-once", true},
    {"HandOfNine", [](BalanceReport::Report& r) { Level(r, 20).handCards = 9; }, "hand at most", false},
    {"FaceOfFortyNine", [](BalanceReport::Report& r) { Level(r, 12).narrowestFace = 49.5; }, "narrowest card face", false},
    {"YardBelowBattle",
     [](BalanceReport::Report& r) { r.yard = {.coins = 29, .minutes = 1, .measured = true}; },
     "yard coins", true},
    {"GiftAboveBattle",
     [](BalanceReport::Report& r) { r.gift = {.coins = 60, .minutes = 1, .measured = true}; },
     "gift coins", false},
};

class BalanceGoals : public testing::TestWithParam<GoalCase> {};

TEST_P(BalanceGoals, JudgesTheFigures) {
    BalanceReport::Report report = Campaign(20, 9, 0.6);  // levels after 5 at 90 %, bosses too
    for (int level = 1; level <= 5; ++level) Level(report, level).bots[0].wins = 10;
    // Runs after the loop above, which would otherwise set the 8 wins of level 4 back to 10 and
    // undo the case.
    GetParam().change(report);
    std::vector<BalanceGoal> goals = JudgeBalance(report);
    const BalanceGoal* goal = Find(goals, GetParam().goal);
    // Stops the test when no aim begins with the case's text, as the next line reads through the
    // pointer; the printed goals show the wording in use.
    ASSERT_NE(goal, nullptr) << FormatGoals(goals);
    EXPECT_EQ(goal->met, GetParam().met) << goal->aim << ": " << goal->measured;
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceGoals, testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// A short report judges only what it played: no boss, no later cycle, no income measured.
TEST(BalanceGoalsShort, LeavesOutWhatWasNotPlayed) {
    // With four levels the early goal's aim reads 1-4 instead of 1-5, and level 10, the first
    // boss, is not reached.
    std::vector<BalanceGoal> goals = JudgeBalance(Campaign(4, 10, 1));
    EXPECT_EQ(Find(goals, "diligent bot, boss"), nullptr);
    EXPECT_EQ(Find(goals, "diligent bot: no cycle"), nullptr);
    EXPECT_EQ(Find(goals, "yard coins"), nullptr);
    ASSERT_NE(Find(goals, "diligent bot, levels 1-4"), nullptr);
    EXPECT_NE(FormatGoals(goals).find(std::to_string(goals.size()) + " goals met"), std::string::npos);
}

// Results come back in task order whatever order the children end in, and a child that dies
// leaves only its own result empty.
TEST(ForkEachTest, KeepsOrderAndSurvivesADeadChild) {
    std::vector<std::optional<std::string>> results = ForkEach(6, 3, [](int i) {
        // The signal cannot be caught, so this task ends without returning anything; run in the
        // test's own process, it would end the whole test.
        if (i == 2) raise(SIGKILL);
        usleep(static_cast<useconds_t>((6 - i) * 2000));  // the later tasks end first
        // Length and letter both depend on the task: task 1 gives 10000 times b, task 5 gives
        // 50000 times f. A swapped or cut result therefore shows.
        return std::string(static_cast<std::size_t>(i) * 10000, static_cast<char>('a' + i));  // more than a pipe holds
    });
    ASSERT_EQ(results.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        if (i == 2) {
            EXPECT_FALSE(results[2]);
            continue;
        }
        // Asks whether there is a result, not whether it has content: task 0 returns an empty
        // string, which must still arrive as a value.
        ASSERT_TRUE(results[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(*results[static_cast<std::size_t>(i)], std::string(static_cast<std::size_t>(i) * 10000, static_cast<char>('a' + i)));
    }
}

}  // namespace
}  // namespace apptest
