/*
 * Lays the gathered figures out as a fixed-width text table, then adds the other incomes, the
 * battle rate and the judged goals. The column headings and the cells are padded separately, so
 * their widths have to agree. A figure with nothing behind it prints as a dash, not as zero.
 */
#include <cstdio>

#include "BalanceGoals.h"
#include "BalanceReport.h"

namespace {

// Five characters either way, so a missing share keeps the columns in line: 0.8 prints as "  80%".
std::string Share(const std::optional<double>& share) {
    char text[16];
    if (!share) return "    -";
    std::snprintf(text, sizeof text, "%4.0f%%", *share * 100);
    return text;
}

std::string StarText(const std::optional<double>& stars) {
    char text[16];
    if (!stars) return "   -";
    std::snprintf(text, sizeof text, "%4.1f", *stars);
    return text;
}

}  // namespace

std::string BalanceReport::Format(const Report& report) {
    const Settings& s = report.settings;
    std::string out = "balance: " + std::to_string(s.runs) + " attempts a level and bot, each from a fresh save, seed " + std::to_string(s.seed) + "\n";
    out += "won: share of attempts won; base: median of the player's base left on wins; stars: mean over wins; c/min: coins a minute\n";
    out += "           ";
    for (Bot bot : kBots) {
        char head[32];
        // 24 is the width of one bot's block: 1 + 5 for won, 1 + 5 for base, 2 + 4 for stars and 6
        // for coins a minute. A wider cell needs this and the heading below widened too.
        std::snprintf(head, sizeof head, "%-24s", BotName(bot));
        out += head;
    }
    out += "hand\n";
    out += "level      ";
    for (std::size_t i = 0; i < kBots.size(); ++i) out += "   won  base stars c/min";
    out += "  cards face px\n";
    char line[64];
    for (const Row& row : report.rows) {
        // Eleven characters, matching the blank and "level" starts of the two heading lines.
        std::snprintf(line, sizeof line, "%5d %-4s ", row.level, row.boss ? "boss" : "");
        out += line;
        for (const BotLevel& b : row.bots) {
            // WinRate answers 0 when nothing was played, so the run count is checked first: no
            // attempts shows a dash, while 0% means every attempt was lost.
            out += " " + Share(b.runs ? std::optional<double>(b.WinRate()) : std::nullopt) + " " + Share(b.medianBaseLeft) + "  " + StarText(b.meanStars);
            std::snprintf(line, sizeof line, " %5.1f", b.coinsPerMinute);
            out += line;
        }
        std::snprintf(line, sizeof line, "  %5d %7.1f\n", row.handCards, row.narrowestFace);
        out += line;
    }
    for (const auto& [name, income] : {std::pair{"yard", &report.yard}, std::pair{"gift", &report.gift}}) {
        if (!income->measured) continue;
        char text[160];
        std::snprintf(text, sizeof text, "%s: %d coins in %.1f min, %.1f a minute\n", name, income->coins, income->minutes, income->PerMinute());
        out += text;
    }
    char battle[96];
    std::snprintf(battle, sizeof battle, "battle (diligent bot, every level): %.1f coins a minute\n", report.BattleCoinsPerMinute());
    out += battle;
    if (report.failedAttempts > 0) out += std::to_string(report.failedAttempts) + " attempts failed to run and are left out\n";
    out += "\n" + FormatGoals(JudgeBalance(report));
    return out;
}
