#pragma once
// Opens the shell's windows by id with their parameters: the end-game windows ("WinScreen",
// "LoseScreen"), the shop ("ShopWindow") and the options ("OptionsWindow").
#include <functional>

#include "framework/WindowDirectory.h"

class GameLevelInfo;

class GameWindowDirectory : public framework::WindowDirectory {
public:
    GameWindowDirectory() = delete;

    // gameLevelInfo may be null (a loss on another kind of level).
    static framework::Window* OpenEndGameWindow(bool win, const GameLevelInfo* gameLevelInfo,
                                                std::function<void()> endGameButtonCallback);
    static framework::Window* OpenShopWindow();
    static framework::Window* OpenOptionsWindow(bool soundState, bool musicState, std::function<void(bool)> soundStateChanged,
                                                std::function<void(bool)> musicStateChanged);
};
