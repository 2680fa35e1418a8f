#pragma once
// A level of the shell's collection with the coins a win on it grants.
#include <cstdint>

#include "framework/LevelInfo.h"

class GameLevelInfo : public framework::LevelInfo {
public:
    using LevelInfo::LevelInfo;

    std::int32_t m_coinsReward = 100;  // coins

    std::int32_t CoinsReward() const { return m_coinsReward; }
};
