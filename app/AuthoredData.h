#pragma once
// Everything the program reads from its assets folder, read and checked once, at start, before
// anything is played: the game's data, the shell's and the ads'. Every reader runs whatever the
// others found, so one run names every problem of the folder, one line each, in the asset
// reader's words. Another authored file joins the check as one more entry of Readers().
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/GameAssets.h"
#include "shell/AdsAsset.h"
#include "shell/ShellData.h"

struct AuthoredData {
    std::unique_ptr<GameAssets> game;
    ShellData shell;
    AdsAsset ads;

    // Reads one part of the folder into data; throws AssetError naming each problem.
    using Reader = void (*)(const std::filesystem::path& folder, AuthoredData& data);
    static const std::vector<Reader>& Readers();

    // Throws AssetError with the lines of every reader that found a problem.
    static std::unique_ptr<AuthoredData> Load(const std::filesystem::path& folder);
};
