#pragma once
// The shell's authored data, read from the shell folder of the assets: the level collection
// (levels.json), the state machine (states.json) and the texts and switches of the windows
// (windows.json).
// A bad file throws std::runtime_error naming the file and the field.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/IntValue.h"
#include "framework/LevelCollection.h"
#include "framework/StateMachineDescription.h"

struct ShellData {
    std::shared_ptr<framework::LevelCollection> levels;
    nlohmann::json states;
    nlohmann::json windows;
    // The options' sound and music switches are kept in the preference store (windows.json:
    // OptionsWindow.keepSwitches); off, they last as long as the program.
    bool keepSoundSwitches = false;

    static ShellData Load(const std::string& folder);
    // The text of a window's field; throws naming windows.json and the field when it is missing.
    std::string Text(const std::string& window, const std::string& field) const;
    // The same, fallback when the field is absent.
    std::string TextOr(const std::string& window, const std::string& field, const std::string& fallback) const;
    // A window's yes-or-no field, fallback when absent; throws naming windows.json and the field
    // when it is not a boolean.
    bool Flag(const std::string& window, const std::string& field, bool fallback) const;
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

    // money: the wallet the win state adds to; none: a wallet of its own.
    static ShellMachine Make(const ShellData& data, std::shared_ptr<framework::IntValue> money = nullptr);
};
