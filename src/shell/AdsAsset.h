#pragma once
// The authored advertising values (ads.json in the assets folder): the ads manager's pacing and
// switches, the house-ad service's timings and messages, and the lose window's coin gift for a
// rewarded video. The four switches default to true and the rewarded ads' daily cap to none;
// every other field is required. Load throws AssetError naming the file and the field.
#include <cstdint>
#include <filesystem>
#include <string>

#include "adservice/AdServiceSettings.h"
#include "shell/AdsPacing.h"

struct AdsAsset {
    AdsPacing pacing;
    std::int32_t loseGiftCoins = 0;  // coins a rewarded video grants on the lose window
    std::string loseGiftLabel;       // its button's words, before "+" and the coins
    adservice::AdServiceSettings service;

    static AdsAsset Load(const std::filesystem::path& assetsFolder);
};
