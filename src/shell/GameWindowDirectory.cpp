/*
 * Packs typed arguments into Parameters and opens a window through OpenWindowById. Each opener
 * starts from a null pointer, lets that call fill it and returns it, so the result is null if
 * nothing was filled in. The end-game windows open as Single with "Gameplay", the shop and the
 * options as Overlay with "MainMenu".
 */
#include "shell/GameWindowDirectory.h"

#include "shell/EndGameWindow.h"
#include "shell/GameLevelInfo.h"
#include "shell/OptionsWindow.h"

using framework::OpenMode;
using framework::Parameters;
using framework::Window;

Window* GameWindowDirectory::OpenEndGameWindow(bool win, const GameLevelInfo* gameLevelInfo,
                                               std::function<void()> endGameButtonCallback) {
    Parameters parameters;
    parameters.RegisterKeyValue(EndGameWindow::END_GAME_BUTTON_CALLBACK, std::move(endGameButtonCallback), false, true);
    // The reward is registered only for a win with level info; a win with a null gameLevelInfo
    // still opens "WinScreen", but without the reward key.
    if (win && gameLevelInfo)
        parameters.RegisterKeyValue(EndGameWindow::END_GAME_COINS_REWARD, gameLevelInfo->m_coinsReward, false, true);
    Window* window = nullptr;
    OpenWindowById(win ? "WinScreen" : "LoseScreen", window, "Gameplay", OpenMode::Single, parameters, false, true, true);
    return window;
}

Window* GameWindowDirectory::OpenShopWindow() {
    Window* window = nullptr;
    OpenWindowById("ShopWindow", window, "MainMenu", OpenMode::Overlay, Parameters{}, false, true, true);
    return window;
}

Window* GameWindowDirectory::OpenOptionsWindow(bool soundState, bool musicState, std::function<void(bool)> soundStateChanged,
                                               std::function<void(bool)> musicStateChanged) {
    Parameters parameters;
    // OptionsWindow::Initialize reads all four values under these same keys and returns false if
    // one is missing.
    parameters.RegisterKeyValue(OptionsWindow::MUSIC_STATE_KEY, musicState, false, false);
    parameters.RegisterKeyValue(OptionsWindow::SOUND_STATE_KEY, soundState, false, false);
    parameters.RegisterKeyValue(OptionsWindow::SOUND_STATE_CHANGED_CALLBACK, std::move(soundStateChanged), false, true);
    parameters.RegisterKeyValue(OptionsWindow::MUSIC_STATE_CHANGED_CALLBACK, std::move(musicStateChanged), false, true);
    Window* window = nullptr;
    OpenWindowById("OptionsWindow", window, "MainMenu", OpenMode::Overlay, parameters, true, true, true);
    return window;
}
