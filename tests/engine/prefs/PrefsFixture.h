#pragma once
// A fresh directory per test and every log line the test produced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Prefs.h"
#include "tests/engine/Support.h"

class PrefsFixture : public ::testing::Test {
protected:
    void TearDown() override { engine::Prefs::SetDirectory(""); }

    std::string File(const std::string& name = "preferences.db") const { return (dir / name).string(); }

    testsupport::TempDir dir{"deckfront-prefs"};
    testsupport::LogCapture log;
};
