#pragma once
// The shell's authored data, read from the shell folder of the assets: the level collection
// (levels.json), the state machine (states.json) and the texts and switches of the windows and
// the loading screen's fades (windows.json).
// Each file is read by the strict asset reader (unknown fields refused) and checked for a flow
// that can be played: the first level opens the battle, the menu leads into the game, and a win
// and a loss each open their own window and lead back. Load throws AssetError with one line per
// file that is wrong, naming the file and the field.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/IntValue.h"
#include "framework/LevelCollection.h"
#include "framework/StateMachineDescription.h"

// states.json as read: the states in order, and which of them plays which part.
struct ShellStates {
    struct Behaviour {
        std::string type;       // "MenuStateBehaviour", ...
        std::string nextState;  // MenuStateBehaviour: the state the menu's touch leads to
        std::string mainMenuState;  // ShopStateBehaviour: the state closing the shop returns to
    };
    struct State {
        std::string name;
        std::vector<Behaviour> behaviours;
    };
    std::vector<State> states;
    std::string idle, menu, shop, inGame, win, lose;  // state names

    static constexpr std::size_t kMaxStates = 64;
    static constexpr std::size_t kMaxBehaviours = 8;  // per state
};

struct ShellData {
    std::shared_ptr<framework::LevelCollection> levels;
    ShellStates states;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> windows;  // window, field: text
    // The options' sound and music switches are kept in the preference store (windows.json:
    // OptionsWindow.keepSwitches); off, they last as long as the program.
    bool keepSoundSwitches = false;
    // windows.json: LoadingScreen, optional; what the loading screen is built with.
    float loadingFadeSeconds = 0.5f;  // seconds of each fade of the mask
    float loadingMaxScale = 5;        // the mask's scale with the view fully open

    // scenes: the scenes a level may load; the first level must load the first of them.
    static ShellData Load(const std::string& folder, const std::vector<std::string>& scenes);
    // The text of a window's field; one the shell does not read throws std::out_of_range.
    const std::string& Text(const std::string& window, const std::string& field) const;
    // A text the file may leave out: fallback when it does.
    std::string TextOr(const std::string& window, const std::string& field, const std::string& fallback) const;
};

// The shared values of a running shell and the machine made from states.json.
struct ShellMachine {
    std::shared_ptr<framework::StateMachineDescription> description;
    std::shared_ptr<framework::IntValue> levelIndex = std::make_shared<framework::IntValue>();
    std::shared_ptr<framework::IntValue> money = std::make_shared<framework::IntValue>();
    framework::StateAsset* idle = nullptr;
    framework::StateAsset* menu = nullptr;
    framework::StateAsset* shop = nullptr;
    framework::StateAsset* inGame = nullptr;
    framework::StateAsset* win = nullptr;
    framework::StateAsset* lose = nullptr;

    static ShellMachine Make(const ShellData& data);
};
