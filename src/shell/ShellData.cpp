#include "shell/ShellData.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "shell/GameLevelInfo.h"
#include "shell/HoldClockStateBehaviour.h"
#include "shell/InGameStateBehaviour.h"
#include "shell/LoseStateBehaviour.h"
#include "shell/MenuStateBehaviour.h"
#include "shell/ShopStateBehaviour.h"
#include "shell/WinStateBehaviour.h"

namespace {

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": not valid JSON: " + e.what());
    }
}

std::shared_ptr<framework::LevelCollection> ReadLevels(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object() || !json.contains("levels") || !json["levels"].is_array())
        throw std::runtime_error(file + ": levels: an array of levels is required");
    auto collection = std::make_shared<framework::LevelCollection>();
    for (std::size_t i = 0; i < json["levels"].size(); ++i) {
        const nlohmann::json& entry = json["levels"][i];
        const std::string field = file + ": levels[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            throw std::runtime_error(field + ".name: a level needs a name");
        if (!entry.contains("scene") || !entry["scene"].is_string()) throw std::runtime_error(field + ".scene: a level needs a scene");
        auto level = std::make_shared<GameLevelInfo>(entry["name"].get<std::string>(), entry["scene"].get<std::string>());
        if (entry.contains("coinsReward")) {
            if (!entry["coinsReward"].is_number_integer() || entry["coinsReward"].get<long long>() < 0)
                throw std::runtime_error(field + ".coinsReward: a whole number of coins, 0 or more");
            level->m_coinsReward = entry["coinsReward"].get<std::int32_t>();
        }
        collection->levels.push_back(std::move(level));
    }
    return collection;
}

std::string Field(const nlohmann::json& fields, const char* name) {
    if (!fields.contains(name) || !fields[name].is_string()) throw std::runtime_error(std::string(name) + ": a state name is required");
    return fields[name].get<std::string>();
}

}  // namespace

ShellData ShellData::Load(const std::string& folder) {
    ShellData data;
    data.levels = ReadLevels(ReadJson(folder + "/levels.json"), folder + "/levels.json");
    data.states = ReadJson(folder + "/states.json");
    data.windows = ReadJson(folder + "/windows.json");
    data.states["source"] = folder + "/states.json";
    data.windows["source"] = folder + "/windows.json";
    data.keepSoundSwitches = data.Flag("OptionsWindow", "keepSwitches", false);
    return data;
}

std::string ShellData::Text(const std::string& window, const std::string& field) const {
    if (!windows.contains(window) || !windows[window].contains(field) || !windows[window][field].is_string())
        throw std::runtime_error(windows.value("source", std::string("windows.json")) + ": " + window + "." + field +
                                 ": a text is required");
    return windows[window][field].get<std::string>();
}

std::string ShellData::TextOr(const std::string& window, const std::string& field, const std::string& fallback) const {
    if (!windows.contains(window) || !windows[window].contains(field)) return fallback;
    return Text(window, field);
}

bool ShellData::Flag(const std::string& window, const std::string& field, bool fallback) const {
    if (!windows.contains(window) || !windows[window].contains(field)) return fallback;
    if (!windows[window][field].is_boolean())
        throw std::runtime_error(windows.value("source", std::string("windows.json")) + ": " + window + "." + field +
                                 ": true or false is required");
    return windows[window][field].get<bool>();
}

ShellMachine ShellMachine::Make(const ShellData& data, std::shared_ptr<framework::IntValue> money) {
    ShellMachine m;
    if (money) m.money = std::move(money);
    const std::string source = data.states.value("source", std::string("states.json"));
    framework::BehaviourMakers makers;
    makers["InGameStateBehaviour"] = [](const nlohmann::json&, framework::StateMachineDescription&) {
        return std::make_unique<InGameStateBehaviour>();
    };
    makers["HoldClockStateBehaviour"] = [](const nlohmann::json&, framework::StateMachineDescription&) {
        return std::make_unique<HoldClockStateBehaviour>();
    };
    makers["MenuStateBehaviour"] = [&m, &data](const nlohmann::json& f, framework::StateMachineDescription& machine) {
        auto b = std::make_unique<MenuStateBehaviour>();
        b->m_nextState = &machine.State(Field(f, "nextState"));
        b->m_currentLevelIndex = m.levelIndex;
        b->m_allLevels = data.levels;
        return b;
    };
    makers["ShopStateBehaviour"] = [](const nlohmann::json& f, framework::StateMachineDescription& machine) {
        auto b = std::make_unique<ShopStateBehaviour>();
        b->m_mainMenuState = &machine.State(Field(f, "mainMenuState"));
        return b;
    };
    makers["WinStateBehaviour"] = [&m, &data](const nlohmann::json&, framework::StateMachineDescription&) {
        auto b = std::make_unique<WinStateBehaviour>();
        b->m_allLevels = data.levels;
        b->m_currentLevelScriptableData = m.levelIndex;
        b->m_moneyAmountScriptableData = m.money;
        return b;
    };
    makers["LoseStateBehaviour"] = [](const nlohmann::json&, framework::StateMachineDescription&) {
        return std::make_unique<LoseStateBehaviour>();
    };
    m.description = framework::StateMachineDescription::FromJson(data.states, makers, source);
    auto state = [&](const char* key) -> framework::StateAsset* {
        if (!data.states.contains(key) || !data.states[key].is_string())
            throw std::runtime_error(source + ": " + key + ": the name of a state is required");
        framework::StateAsset* s = m.description->FindState(data.states[key].get<std::string>());
        if (!s) throw std::runtime_error(source + ": " + key + ": no state \"" + data.states[key].get<std::string>() + "\"");
        return s;
    };
    m.idle = state("idle");
    m.menu = state("menu");
    m.shop = state("shop");
    m.inGame = state("inGame");
    m.win = state("win");
    m.lose = state("lose");
    return m;
}
