/*
 * Kills a saving process at random moments and checks that the store on disk still holds one whole
 * record. In each round a forked child loads the last record, then saves numbered records in a
 * loop and reports each finished number through a pipe. The parent kills it, collects the reports,
 * opens the store itself and checks the record. Two things are required: its fields all come from
 * the same save, and no reported save is lost. Rounds build on each other, since the next child
 * continues from the stored number.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveFixture.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

using SaveCrashTest = SaveFixture;

// The record of the n-th save: every field follows from levelIndex, so a record made of two
// saves' parts shows.
void FillRecord(SaveData& record, int n) {
    record.levelIndex = n;
    record.coinCount = 3 * n;
    record._PlayerDeck = std::make_unique<Deck::Data>();
    record._PlayerDeck->maxBuildingHealh = 100 + n;
    record._PlayerDeck->_Cards.emplace();
    // Between 1 and 50 cards, so the text length keeps changing from save to save: n = 49 gives 50
    // cards and n = 50 gives 1.
    for (int j = 0; j < n % 50 + 1; ++j)
        record._PlayerDeck->_Cards->push_back(std::make_unique<Card::Data>(
            MakeCard(UnitType::SOLDIER_BASIC, n, j, 100 + n, j, 0.001f * static_cast<float>(n), 1, static_cast<float>(j + 1), 1)));
}

std::string Inconsistency(const SaveData& record) {
    // levelIndex names the save, and the other fields are recomputed from it just as FillRecord
    // set them. Change the two functions together.
    const int n = record.levelIndex;
    if (!record.saveGenerated || record.onboardingList != std::vector<bool>{true}) return "first-run state lost";
    if (record.coinCount != 3 * n || !record._PlayerDeck || record._PlayerDeck->maxBuildingHealh != 100 + n) return "mixed fields";
    const auto& cards = *record._PlayerDeck->_Cards;
    if (cards.size() != static_cast<std::size_t>(n % 50 + 1)) return "wrong card count";
    // Exact float comparison works because both sides evaluate the same expression and the text
    // form keeps floats exactly.
    for (std::size_t j = 0; j < cards.size(); ++j)
        if (cards[j]->level != n || cards[j]->damage != static_cast<int>(j) || cards[j]->fireRate != 0.001f * static_cast<float>(n))
            return "card " + std::to_string(j) + " from another save";
    return "";
}

}  // namespace

TEST_F(SaveCrashTest, AProcessKilledWhileSavingAlwaysLeavesACompleteRecord) {
    constexpr int kRounds = 50;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 20000);
    int lastReported = 0;  // the highest save the children finished before being killed
    const std::string path = (dir / engine::Prefs::kFileName).string();

    for (int round = 0; round < kRounds; ++round) {
        // The store must be closed before fork, or the child would inherit the parent's open
        // handle to it.
        engine::Prefs::Close();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            engine::Log::SetSink(nullptr);
            SaveManager& manager = Start();
            for (int n = manager.saveData.levelIndex + 1;; ++n) {
                FillRecord(manager.saveData, n);
                manager.Save();
                // Sent only after Save returns, so a number in the pipe stands for a finished
                // save.
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(1);
            }
        }
        // While the parent held this write end open, the draining loop below would never see end
        // of file and would hang.
        close(fds[1]);
        // Every other round lets one save finish first, so the kills also land well inside the loop.
        if (int n; round % 2 == 0 && read(fds[0], &n, sizeof n) == sizeof n) lastReported = n;
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // SIGKILL must be the cause of death; a child that left through _exit or crashed would
        // make the round meaningless.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself in round " << round;
        // Numbers the child wrote before dying stay in the pipe. Reading to the end leaves the
        // highest one in lastReported.
        for (int n; read(fds[0], &n, sizeof n) == sizeof n;) lastReported = n;
        close(fds[0]);

        engine::PreferenceStore store(path);
        ASSERT_TRUE(store.isOpen()) << "round " << round;
        // This key would mean that a child had found the previous record unreadable and set it
        // aside.
        EXPECT_FALSE(store.HasKey("SaveData.unreadable")) << "round " << round;
        const std::string text = store.GetString("SaveData");
        if (lastReported == 0 && text.empty()) continue;  // killed before the first save finished
        std::string error;
        std::optional<SaveData> record = SaveData::FromJson(text, error);
        ASSERT_TRUE(record) << "round " << round << ": " << error;
        EXPECT_EQ(Inconsistency(*record), "") << "round " << round;
        // The stored number may be higher than the reported one, as the kill can land between Save
        // and the write to the pipe.
        EXPECT_GE(record->levelIndex, lastReported) << "a finished save was lost in round " << round;
    }
    // The 25 even rounds each wait for a save, and each child starts one above the stored number,
    // so the count reaches at least 25.
    EXPECT_GE(lastReported, kRounds / 2) << "each waiting round adds at least one finished save";
    EXPECT_TRUE(log.errors.empty());
}
