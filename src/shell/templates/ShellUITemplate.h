#pragma once
// The shell's UI over a scene's canvas: the UI root with the window manager and the back
// button, the "Menu" node (title, the "TAP TO PLAY" area "MenuTouchArea", the options and cards
// buttons, and TRAINING when the collection has a level of that name), the pause button, and the windows "WinScreen", "LoseScreen", "OptionsWindow" and
// "ShopWindow", laid out in canvas units of the 1080 x 1920 portrait canvas, texts from
// windows.json. Every window starts closed, the menu hidden.
#include <functional>
#include <vector>

#include "shell/ShellData.h"

namespace engine {
class Canvas;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace framework {
class BackButton;
}  // namespace framework

namespace Internal::OptionCard {
class CardBrowser;
}

class OptionsWindow;
class SkeletonGameUI;

struct ShellUI {
    SkeletonGameUI* ui = nullptr;
    framework::BackButton* backButton = nullptr;
    Internal::OptionCard::CardBrowser* gallery = nullptr;  // the shop's cards
    engine::GameObject* pauseButton = nullptr;
    OptionsWindow* options = nullptr;
    engine::Text* menuProgress = nullptr;  // under TAP TO PLAY: the game's progress, written by the game
    std::vector<engine::Text*> levelLines;  // atop the win and lose windows: the level's number, written by the game
};

struct ShellUITemplate {
    static constexpr int kMenuOrder = 40;
    static constexpr int kWindowOrder = 50;
    static constexpr const char* kTrainingLevel = "Training";

    // loseTitle: the lose window's title where it is not LoseScreen's own (empty: its own).
    static ShellUI Build(engine::Scene& scene, engine::Canvas& canvas, const ShellData& data, const std::string& loseTitle = "");
};
