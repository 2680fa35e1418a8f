#pragma once
// What the balance report aims for, judged on its figures: each goal says what it asks, what was
// measured, and met or MISSED. A goal with nothing to judge (no such level played) is not listed.
#include <string>
#include <vector>

#include "BalanceReport.h"

struct BalanceGoal {
    std::string aim;       // "diligent bot, levels 1-5: at least 90 % a try"
    std::string measured;  // "lowest 80 % (level 4)"
    bool met = false;
};

struct BalanceAims {
    double earlyWins = 0.9;           // diligent bot, levels 1 to earlyLevels
    int earlyLevels = 5;
    double ordinaryLow = 0.6, ordinaryHigh = 0.95;  // diligent bot, ordinary levels after earlyLevels
    double bossLow = 0.25, bossHigh = 0.6;          // diligent bot, boss levels
    int closeFrom = 3;                // base left on wins judged from this level on
    double closeLow = 0.3, closeHigh = 0.85;
    double slowWins = 0.9;            // slow bot, levels 1 to slowLevels
    int slowLevels = 3;
    double dumpGap = 0.2;             // the all-at-once bot's boss wins at least this far below the diligent bot's
    int cycle = 10;                   // levels a cycle; the first cycle may be won throughout
    int maxHand = 8;                  // cards
    double minFace = 50;              // pixels
};

std::vector<BalanceGoal> JudgeBalance(const BalanceReport::Report& report, const BalanceAims& aims = {});
// "goal ... measured ... met|MISSED" lines, then how many were met.
std::string FormatGoals(const std::vector<BalanceGoal>& goals);
