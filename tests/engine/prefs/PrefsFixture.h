#pragma once
// A fresh directory per test and every log line the test produced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/Prefs.h"

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "deckfront-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        previousSink = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(line);
        });
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        engine::Prefs::SetDirectory("");
        engine::Log::SetQuiet(false);
        engine::Log::SetSink(std::move(previousSink));
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }

    std::string File(const std::string& name = "preferences.db") const { return (dir / name).string(); }

    std::filesystem::path dir;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    engine::Log::Sink previousSink;
};
