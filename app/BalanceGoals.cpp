/*
 * Judges a balance report against a set of aims and lists each goal with its target, the measured
 * value and a verdict. JudgeBalance runs through the report's rows once or more for each goal;
 * Floor and PooledBand do the work for the win rates. A goal whose data was not measured is left
 * out and not counted as missed. FormatGoals turns the list into a table of text.
 */
#include "BalanceGoals.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using Bot = BalanceReport::Bot;
using Row = BalanceReport::Row;

// Rounded for reading only. Verdicts use the exact share, so 0.896 shows as 90 % and still misses
// an aim of 0.9.
std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100);
    return text;
}

std::string Range(int first, int last) {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// Every level that passes won by bot at least low a try; measured names the lowest.
void Floor(std::vector<BalanceGoal>& goals, const std::vector<Row>& rows, Bot bot, const std::string& aim, double low,
           const std::function<bool(const Row&)>& pass) {
    // Judging the lowest level alone is enough: if it reaches the floor, the others do too. Levels
    // the bot never tried are skipped, and with none left no goal is added.
    const Row* lowest = nullptr;
    for (const Row& row : rows)
        if (pass(row) && row.Of(bot).runs > 0 && (!lowest || row.Of(bot).WinRate() < lowest->Of(bot).WinRate())) lowest = &row;
    if (!lowest) return;
    const double rate = lowest->Of(bot).WinRate();
    goals.push_back({aim, "lowest " + Percent(rate) + " (level " + std::to_string(lowest->level) + ")", rate >= low});
}

// The pooled win rate of bot over the rows that pass, against [low, high]. One level's few
// attempts say little on their own, so the band is judged on all of them together; measured
// also counts the levels that fall outside it.
void PooledBand(std::vector<BalanceGoal>& goals, const std::vector<Row>& rows, Bot bot, const std::string& aim, double low, double high,
                const std::function<bool(const Row&)>& pass) {
    // Wins and runs are summed before dividing, so a level weighs as much as its tries: 1 of 2 and
    // 9 of 10 give 10 of 12, or 83 %, and not the 70 % mean of the two rates.
    int wins = 0, runs = 0, levels = 0, outside = 0;
    for (const Row& row : rows) {
        if (!pass(row) || row.Of(bot).runs == 0) continue;
        wins += row.Of(bot).wins;
        runs += row.Of(bot).runs;
        ++levels;
        const double rate = row.Of(bot).WinRate();
        outside += rate < low || rate > high ? 1 : 0;
    }
    if (runs == 0) return;
    const double rate = static_cast<double>(wins) / runs;
    goals.push_back({aim, Percent(rate) + " of " + std::to_string(runs) + " tries; " + std::to_string(outside) + " of " + std::to_string(levels) + " levels outside",
                     rate >= low && rate <= high});
}

}  // namespace

// An empty report gives an empty list, and the code further down relies on there being at least
// one row.
std::vector<BalanceGoal> JudgeBalance(const BalanceReport::Report& report, const BalanceAims& aims) {
    std::vector<BalanceGoal> goals;
    const std::vector<Row>& rows = report.rows;
    if (rows.empty()) return goals;
    // Takes the rows to be in rising order of level.
    const int last = rows.back().level;

    Floor(goals, rows, Bot::Diligent, "diligent bot, levels " + Range(1, std::min(last, aims.earlyLevels)) + ": at least " + Percent(aims.earlyWins) + " a try",
          aims.earlyWins, [&](const Row& r) { return r.level <= aims.earlyLevels; });
    PooledBand(goals, rows, Bot::Diligent,
         "diligent bot, ordinary levels after " + std::to_string(aims.earlyLevels) + ", all tries: " + Percent(aims.ordinaryLow) + " to " + Percent(aims.ordinaryHigh),
         aims.ordinaryLow, aims.ordinaryHigh, [&](const Row& r) { return r.level > aims.earlyLevels && !r.boss; });
    PooledBand(goals, rows, Bot::Diligent, "diligent bot, boss levels, all tries: " + Percent(aims.bossLow) + " to " + Percent(aims.bossHigh), aims.bossLow,
         aims.bossHigh, [](const Row& r) { return r.boss; });

    // Every cycle after the first, played whole, must lose somewhere.
    std::map<int, std::pair<int, int>> cycles;  // cycle -> levels played, levels won at 100 %
    for (const Row& row : rows) {
        // With a cycle of 10, levels 1 to 10 fall in cycle 0, which is left out, and 11 to 20 in
        // cycle 1.
        const int cycle = (row.level - 1) / aims.cycle;
        if (cycle == 0 || row.Of(Bot::Diligent).runs == 0) continue;
        cycles[cycle].first++;
        // Flawless means the bot won all its tries at this level.
        if (row.Of(Bot::Diligent).wins == row.Of(Bot::Diligent).runs) cycles[cycle].second++;
    }
    std::string flawless;
    int judged = 0;
    for (const auto& [cycle, counts] : cycles) {
        // A cycle with some levels not played can't be called flawless or not, so it isn't judged.
        if (counts.first < aims.cycle) continue;
        ++judged;
        // Turns the cycle back into its levels: cycle 1 of length 10 reads 11-20.
        if (counts.second == counts.first) flawless += (flawless.empty() ? "" : ", ") + Range(cycle * aims.cycle + 1, (cycle + 1) * aims.cycle);
    }
    if (judged > 0)
        goals.push_back({"diligent bot: no cycle after level " + std::to_string(aims.cycle) + " won at 100 % throughout",
                         flawless.empty() ? "every cycle lost somewhere" : "won throughout: " + flawless, flawless.empty()});

    const Row* lowest = nullptr;
    const Row* highest = nullptr;
    for (const Row& row : rows) {
        // An optional value; levels without one say nothing about how close the wins were.
        const auto& left = row.Of(Bot::Diligent).medianBaseLeft;
        if (row.level < aims.closeFrom || !left) continue;
        if (!lowest || *left < *lowest->Of(Bot::Diligent).medianBaseLeft) lowest = &row;
        if (!highest || *left > *highest->Of(Bot::Diligent).medianBaseLeft) highest = &row;
    }
    // The first usable row sets both pointers, so testing one covers the other.
    if (lowest) {
        const double lo = *lowest->Of(Bot::Diligent).medianBaseLeft, hi = *highest->Of(Bot::Diligent).medianBaseLeft;
        goals.push_back({"median base left on wins from level " + std::to_string(aims.closeFrom) + ": " + Percent(aims.closeLow) + " to " + Percent(aims.closeHigh),
                         "lowest " + Percent(lo) + " (level " + std::to_string(lowest->level) + "), highest " + Percent(hi) + " (level " +
                             std::to_string(highest->level) + ")",
                         lo >= aims.closeLow && hi <= aims.closeHigh});
    }

    // The range named in the text stops at the last level reported, so it doesn't claim levels
    // that weren't run.
    Floor(goals, rows, Bot::Slow, "slow bot, levels " + Range(1, std::min(last, aims.slowLevels)) + ": at least " + Percent(aims.slowWins),
          aims.slowWins, [&](const Row& r) { return r.level <= aims.slowLevels; });

    // Index 0 is the diligent bot and index 1 the all-at-once bot, pooled over the boss levels.
    int bossWins[2] = {}, bossRuns[2] = {};
    for (const Row& row : rows) {
        if (!row.boss) continue;
        bossWins[0] += row.Of(Bot::Diligent).wins;
        bossRuns[0] += row.Of(Bot::Diligent).runs;
        bossWins[1] += row.Of(Bot::AllAtOnce).wins;
        bossRuns[1] += row.Of(Bot::AllAtOnce).runs;
    }
    if (bossRuns[0] > 0 && bossRuns[1] > 0) {
        const double diligent = static_cast<double>(bossWins[0]) / bossRuns[0], dump = static_cast<double>(bossWins[1]) / bossRuns[1];
        // The small allowance keeps rounding from failing an exact match: 0.7 - 0.4 comes out just
        // under 0.3 in doubles.
        goals.push_back({"all-at-once bot on boss levels: " + Percent(aims.dumpGap) + " points below the diligent bot",
                         Percent(dump) + " against " + Percent(diligent), diligent - dump >= aims.dumpGap - 1e-9});
    }

    // Starting from the first row is valid because the list isn't empty. The strict comparisons
    // name the earliest level among equals.
    const Row* biggest = &rows.front();
    const Row* narrowest = &rows.front();
    for (const Row& row : rows) {
        if (row.handCards > biggest->handCards) biggest = &row;
        if (row.narrowestFace < narrowest->narrowestFace) narrowest = &row;
    }
    goals.push_back({"hand at most " + std::to_string(aims.maxHand) + " cards through level " + std::to_string(last),
                     std::to_string(biggest->handCards) + " at level " + std::to_string(biggest->level), biggest->handCards <= aims.maxHand});
    char face[64];
    std::snprintf(face, sizeof face, "%.1f px at level %d", narrowest->narrowestFace, narrowest->level);
    goals.push_back({"narrowest card face at least " + std::to_string(static_cast<int>(aims.minFace)) + " px at 540 x 960", face,
                     narrowest->narrowestFace >= aims.minFace});

    const double battle = report.BattleCoinsPerMinute();
    for (const auto& [name, income] : {std::pair{"yard", &report.yard}, std::pair{"gift", &report.gift}}) {
        // Each source of income is judged only if it was measured; an equal rate misses the goal,
        // as it must stay below battle's.
        if (!income->measured) continue;
        char measured[96];
        std::snprintf(measured, sizeof measured, "%.1f a minute against %.1f in battle", income->PerMinute(), battle);
        goals.push_back({std::string(name) + " coins a minute below battle coins a minute", measured, income->PerMinute() < battle});
    }
    return goals;
}

// Measures both columns first, then writes the rows padded to those widths. The starting widths
// are the lengths of the headings "goal" and "measured", so the table keeps its shape with no
// goals at all.
std::string FormatGoals(const std::vector<BalanceGoal>& goals) {
    std::size_t aimWidth = 4, measuredWidth = 8;
    for (const BalanceGoal& goal : goals) {
        aimWidth = std::max(aimWidth, goal.aim.size());
        measuredWidth = std::max(measuredWidth, goal.measured.size());
    }
    auto pad = [](std::string text, std::size_t width) {
        // The larger of the two sizes is used so that padding can't cut a text short.
        text.resize(std::max(width, text.size()), ' ');
        return text;
    };
    std::string out = pad("goal", aimWidth) + "  " + pad("measured", measuredWidth) + "  verdict\n";
    int met = 0;
    for (const BalanceGoal& goal : goals) {
        out += pad(goal.aim, aimWidth) + "  " + pad(goal.measured, measuredWidth) + "  " + (goal.met ? "MET" : "MISSED") + "\n";
        met += goal.met ? 1 : 0;
    }
    out += std::to_string(met) + " of " + std::to_string(goals.size()) + " goals met\n";
    return out;
}
