#include <gtest/gtest.h>

#include "AppFixture.h"

namespace apptest {

using TrainingProgram = AppFixture;

// The bot's thumb drags the virtual joystick through the yard's coins to the flag.
TEST_F(TrainingProgram, TheBotRunsTheYardToTheFlagThroughTheJoystick) {
    ProgramOutput run = RunProgram({"--headless", "--autoplay", "--scene", "Training", "--seconds", "15", "--save-dir", Path("s")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Training Win"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Training Lost"), std::string::npos);
}

// Without a pilot nobody pushes the stick: the character stands at the start.
TEST_F(TrainingProgram, WithoutTheBotTheCharacterWaits) {
    ProgramOutput run = RunProgram({"--headless", "--scene", "Training", "--seconds", "3", "--save-dir", Path("s")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Training Win"), std::string::npos);
}

}  // namespace apptest
