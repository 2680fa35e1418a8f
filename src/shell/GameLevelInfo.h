#pragma once
// A level of the shell's collection with the coins a win on it grants.
#include <cstdint>

#include "framework/LevelInfo.h"
#include "framework/LoadingManager.h"

class GameLevelInfo : public framework::LevelInfo {
public:
    using LevelInfo::LevelInfo;

    std::int32_t m_coinsReward = 100;  // coins

    std::int32_t CoinsReward() const { return m_coinsReward; }

    // The reward of the level the loading manager loaded last; 0 before any, or for a level of
    // another kind.
    static std::int32_t LoadedReward() {
        const auto* level = dynamic_cast<const GameLevelInfo*>(framework::LoadingManager::CurrentLevel().get());
        return level ? level->CoinsReward() : 0;
    }
};
