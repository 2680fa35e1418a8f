/*
 * Reads the shell's levels, states and window texts from three JSON files, checks them against
 * each other and builds the state machine from the result. ShellData::Load runs one reader per
 * file and gathers their errors, so it either returns data that passed the checks or throws.
 * ShellMachine::Make comes after it and leans on those checks: it looks states up by name and
 * picks behaviours by type without testing either again.
 */
#include "shell/ShellData.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "data/AssetError.h"
#include "data/AssetLoader.h"
#include "data/AssetReader.h"
#include "data/SaveLimits.h"
#include "shell/GameLevelInfo.h"
#include "shell/HoldClockStateBehaviour.h"
#include "shell/InGameStateBehaviour.h"
#include "shell/LoseStateBehaviour.h"
#include "shell/MenuStateBehaviour.h"
#include "shell/ShopStateBehaviour.h"
#include "shell/WinStateBehaviour.h"

namespace {

// The texts the shell's windows show; each is required, and no other is read.
const struct {
    const char* window;
    std::vector<const char*> fields;
} kWindowTexts[] = {
    {"Splash", {"title", "subtitle"}},
    {"Menu", {"title", "tap", "options", "cards", "training"}},
    {"WinScreen", {"title", "button"}},
    {"LoseScreen", {"title", "button"}},
    {"OptionsWindow", {"title", "sound", "music", "fullScreen", "on", "off", "close"}},
    {"ShopWindow", {"title", "close"}},
};

// Texts a window may leave out, the shell then showing what it did before they existed.
const struct {
    const char* window;
    std::vector<const char*> fields;
} kOptionalTexts[] = {
    {"Training", {"moveHint", "loseTitle"}},  // the yard's line until the first move; its lose window's title
};

// These strings are both the type names accepted in states.json and the keys by which Make picks a
// class. A new behaviour needs its place in ReadBehaviour and in Make, and in the roles of
// CheckRoles if it belongs to a single state.
constexpr const char* kMenu = "MenuStateBehaviour";
constexpr const char* kInGame = "InGameStateBehaviour";
constexpr const char* kWin = "WinStateBehaviour";
constexpr const char* kLose = "LoseStateBehaviour";
constexpr const char* kShop = "ShopStateBehaviour";
constexpr const char* kHoldClock = "HoldClockStateBehaviour";

// Dumping the text as JSON adds the quotes and escapes quotes and control characters inside it, so
// an odd name stays readable in a message.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Joins names for a message: three names give "a, b or c", two give "a or b", and one stands
// alone.
std::string List(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

// Turns an AssetError into lines of the shared list, so that one bad file does not keep the next
// from being read. Other exceptions pass through.
template <class Read>
void Guard(std::vector<std::string>& errors, Read read) {
    try {
        read();
    } catch (const AssetError& e) {
        errors.insert(errors.end(), e.lines().begin(), e.lines().end());
    }
}

// Needs at least one entry in scenes, since the first one is taken as the scene the game opens on.
// The checks rely on Fail not returning: the code after the empty test calls front() on the levels
// straight away.
std::shared_ptr<framework::LevelCollection> ReadLevels(const std::string& path, const std::vector<std::string>& scenes) {
    const nlohmann::json document = AssetLoader::ParseFile(path);
    AssetReader r(path, document);
    auto collection = std::make_shared<framework::LevelCollection>();
    std::set<std::string> names;
    for (AssetReader& entry : r.Objects("levels")) {
        auto level = std::make_shared<GameLevelInfo>(entry.String("name"), entry.String("scene"));
        if (level->name().empty()) entry.Fail("name", "a level needs a name");
        // insert reports false in second when the name is already in the set, which makes the
        // second bearer of a name the one that is reported.
        if (!names.insert(level->name()).second) entry.Fail("name", "the level " + Quoted(level->name()) + " is named twice");
        if (std::find(scenes.begin(), scenes.end(), level->sceneName()) == scenes.end())
            entry.Fail("scene", "no scene named " + Quoted(level->sceneName()) + "; a level loads " + List(scenes));
        // The level's built-in reward of 100 is passed as the fallback, and whatever comes out
        // goes through the same save limit check.
        level->m_coinsReward = entry.Int("coinsReward", level->m_coinsReward);
        if (std::optional<std::string> problem = SaveLimits::CheckCoinsReward(level->m_coinsReward)) entry.Fail("coinsReward", *problem);
        entry.Finish();
        collection->levels.push_back(std::move(level));
    }
    // The splash loads the first level: it must be the game itself.
    if (collection->levels.empty()) r.Fail("levels", "must hold at least one level");
    if (collection->levels.front()->sceneName() != scenes.front())
        r.Fail("levels", "the first level is the one the game opens on and must load " + Quoted(scenes.front()) + ", not " +
                             Quoted(collection->levels.front()->sceneName()));
    r.Finish();
    return collection;
}

// The type decides which further field is read: the menu names the state it moves on to, the shop
// the one it returns to, and the others have none. Whether the named state exists cannot be told
// yet, as later states are still unread; CheckRoles settles that.
ShellStates::Behaviour ReadBehaviour(AssetReader& r) {
    ShellStates::Behaviour b;
    b.type = r.String("type");
    if (b.type == kMenu) b.nextState = r.String("nextState");
    else if (b.type == kShop) b.mainMenuState = r.String("mainMenuState");
    else if (b.type != kInGame && b.type != kWin && b.type != kLose && b.type != kHoldClock)
        r.Fail("type", "unknown behaviour " + Quoted(b.type) + "; a state holds " +
                           List({kMenu, kInGame, kWin, kLose, kShop, kHoldClock}));
    r.Finish();
    return b;
}

// The parts of the flow, each played by one state that holds its behaviour; no other state holds it.
void CheckRoles(AssetReader& r, const ShellStates& s) {
    // The clock-holding behaviour has no row here, so it is not tied to one state; the only limit
    // on where it sits is the in-game check further down.
    const struct {
        const char* key;
        const std::string& state;
        const char* behaviour;  // null: none of its own
    } roles[] = {{"idle", s.idle, nullptr}, {"menu", s.menu, kMenu},  {"shop", s.shop, kShop},
                 {"inGame", s.inGame, kInGame}, {"win", s.win, kWin}, {"lose", s.lose, kLose}};
    auto find = [&](const std::string& name) -> const ShellStates::State* {
        for (const ShellStates::State& state : s.states)
            if (state.name == name) return &state;
        return nullptr;
    };
    auto holds = [](const ShellStates::State& state, const char* type) {
        return std::count_if(state.behaviours.begin(), state.behaviours.end(), [&](const auto& b) { return b.type == type; });
    };
    // First pass: each part must name an existing state, and one that no earlier part has taken.
    // If "menu" and "shop" both name the same state, the error lands on "shop", the later row.
    for (std::size_t i = 0; i < std::size(roles); ++i) {
        if (!find(roles[i].state)) r.Fail(roles[i].key, "no state named " + Quoted(roles[i].state));
        for (std::size_t j = 0; j < i; ++j)
            if (roles[j].state == roles[i].state)
                r.Fail(roles[i].key, "the state " + Quoted(roles[i].state) + " already plays " + roles[j].key + "; each part has a state of its own");
    }
    // Second pass: every state is held against every part that has a behaviour. The part's own
    // state must hold exactly one, so none and two both fail, and any other state must hold none.
    for (std::size_t i = 0; i < s.states.size(); ++i)
        for (const auto& role : roles) {
            if (!role.behaviour) continue;
            const auto count = holds(s.states[i], role.behaviour);
            const std::string field = "states[" + std::to_string(i) + "].behaviours";
            if (s.states[i].name == role.state && count != 1)
                r.FailAt(field, std::string("the ") + role.key + " state must hold one " + role.behaviour + ", got " + std::to_string(count));
            if (s.states[i].name != role.state && count > 0)
                r.FailAt(field, std::string(role.behaviour) + " belongs to the " + role.key + " state " + Quoted(role.state));
        }
    // The pointer is used unchecked because the first pass has already failed on a part whose
    // state is missing. The same goes for the menu and shop lookups below.
    const ShellStates::State& inGame = *find(s.inGame);
    if (holds(inGame, kHoldClock) > 0) r.Fail("inGame", "the in-game state must not hold the clock (" + std::string(kHoldClock) + ")");
    // This also guarantees that the name Make looks up for the menu's next state exists, since it
    // must equal the in-game state found above. The shop's check below does the same for its way
    // back.
    for (const ShellStates::Behaviour& b : find(s.menu)->behaviours)
        if (b.type == kMenu && b.nextState != s.inGame)
            r.Fail("menu", "the menu's nextState must be the in-game state " + Quoted(s.inGame) + ", which shows the game, not " +
                               Quoted(b.nextState));
    for (const ShellStates::Behaviour& b : find(s.shop)->behaviours)
        if (b.type == kShop && b.mainMenuState != s.menu)
            r.Fail("shop", "the shop's mainMenuState must be the menu state " + Quoted(s.menu) + ", not " + Quoted(b.mainMenuState));
}

ShellStates ReadStates(const std::string& path) {
    const nlohmann::json document = AssetLoader::ParseFile(path);
    AssetReader r(path, document);
    ShellStates s;
    s.idle = r.String("idle");
    s.menu = r.String("menu");
    s.shop = r.String("shop");
    s.inGame = r.String("inGame");
    s.win = r.String("win");
    s.lose = r.String("lose");
    std::vector<AssetReader> states = r.Objects("states");
    if (states.empty()) r.Fail("states", "must hold at least one state");
    // The count is tested before the entries are read, so an oversized list is turned down without
    // building its states.
    if (states.size() > ShellStates::kMaxStates)
        r.Fail("states", "holds " + std::to_string(states.size()) + " states; at most " + std::to_string(ShellStates::kMaxStates));
    std::set<std::string> names;
    for (AssetReader& entry : states) {
        ShellStates::State state;
        state.name = entry.String("name");
        if (state.name.empty()) entry.Fail("name", "a state needs a name");
        if (!names.insert(state.name).second) entry.Fail("name", "the state " + Quoted(state.name) + " is named twice");
        std::vector<AssetReader> behaviours = entry.Objects("behaviours");
        if (behaviours.size() > ShellStates::kMaxBehaviours)
            entry.Fail("behaviours", "holds " + std::to_string(behaviours.size()) + " behaviours; at most " +
                                         std::to_string(ShellStates::kMaxBehaviours));
        for (AssetReader& behaviour : behaviours) state.behaviours.push_back(ReadBehaviour(behaviour));
        entry.Finish();
        s.states.push_back(std::move(state));
    }
    r.Finish();
    // Runs once the whole list is in, because parts and behaviours may name states that stand
    // later in the file.
    CheckRoles(r, s);
    return s;
}

// The longest fade the loading screen may take: the player waits through two of them.
constexpr float kMaxFadeSeconds = 5;

void ReadLoadingScreen(AssetReader& r, ShellData& data) {
    // The section may be left out as a whole, and each of its fields too; data then keeps the
    // values it came with.
    if (!r.Has("LoadingScreen")) return;
    AssetReader screen = r.Object("LoadingScreen");
    data.loadingFadeSeconds = screen.Float("animationTime", data.loadingFadeSeconds);
    // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
    // The message spells out the 5, so it has to change along with kMaxFadeSeconds.
    if (!(data.loadingFadeSeconds > 0 && data.loadingFadeSeconds <= kMaxFadeSeconds))
        screen.Fail("animationTime", "a fade takes more than 0 and at most 5 seconds");
    data.loadingMaxScale = screen.Float("maxScale", data.loadingMaxScale);
    if (!(data.loadingMaxScale > 0)) screen.Fail("maxScale", "the open view needs a scale above 0");
    screen.Finish();
}

// Returns the texts by window and field, and writes the sound switch setting and the loading
// screen's values straight into data on the way.
std::map<std::string, std::map<std::string, std::string>, std::less<>> ReadWindows(const std::string& path, ShellData& data) {
    bool& keepSwitches = data.keepSoundSwitches;
    const nlohmann::json document = AssetLoader::ParseFile(path);
    AssetReader r(path, document);
    std::map<std::string, std::map<std::string, std::string>, std::less<>> windows;
    for (const auto& window : kWindowTexts) {
        AssetReader texts = r.Object(window.window);
        for (const char* field : window.fields) windows[window.window][field] = texts.String(field);
        // This flag sits among the options window's texts, so it has to be read before Finish
        // closes that section.
        if (std::string_view(window.window) == "OptionsWindow") keepSwitches = texts.Bool("keepSwitches", false);
        texts.Finish();
    }
    for (const auto& window : kOptionalTexts) {
        if (!r.Has(window.window)) continue;
        // Only fields that are present get an entry, which is how TextOr can tell that its
        // fallback is due.
        AssetReader texts = r.Object(window.window);
        for (const char* field : window.fields)
            if (texts.Has(field)) windows[window.window][field] = texts.String(field);
        texts.Finish();
    }
    ReadLoadingScreen(r, data);
    r.Finish();
    return windows;
}

}  // namespace

ShellData ShellData::Load(const std::string& folder, const std::vector<std::string>& scenes) {
    ShellData data;
    std::vector<std::string> errors;
    Guard(errors, [&] { data.levels = ReadLevels(folder + "/levels.json", scenes); });
    Guard(errors, [&] { data.states = ReadStates(folder + "/states.json"); });
    Guard(errors, [&] { data.windows = ReadWindows(folder + "/windows.json", data); });
    // Thrown only after all three files were tried, so a mistake in levels.json and another in
    // states.json show up together. The partly filled data is dropped with the throw.
    if (!errors.empty()) throw AssetError(errors);
    return data;
}

// The reference points into windows and lasts as long as that entry does. Asking for a field
// outside the tables above throws, and so does asking for an optional one the file left out;
// TextOr is meant for those.
const std::string& ShellData::Text(const std::string& window, const std::string& field) const {
    auto texts = windows.find(window);
    if (texts == windows.end() || !texts->second.contains(field))
        throw std::out_of_range("the shell reads no text " + window + "." + field + " from windows.json");
    return texts->second.at(field);
}

// Returns a copy, since the fallback may be a temporary that is gone after the call.
std::string ShellData::TextOr(const std::string& window, const std::string& field, const std::string& fallback) const {
    auto texts = windows.find(window);
    if (texts == windows.end() || !texts->second.contains(field)) return fallback;
    return texts->second.at(field);
}

// Expects data that went through Load. The state pointers it hands out belong to the description,
// which the returned machine holds, so they must not be used after the description is gone.
ShellMachine ShellMachine::Make(const ShellData& data) {
    ShellMachine m;
    m.description = std::make_shared<framework::StateMachineDescription>();
    // All states are added before any behaviour is made, so a menu listed first can point at an
    // in-game state listed after it. It also means no state is added once pointers to states have
    // been taken.
    for (const ShellStates::State& state : data.states.states) m.description->AddState(state.name);
    for (const ShellStates::State& authored : data.states.states) {
        framework::StateAsset& state = m.description->State(authored.name);
        for (const ShellStates::Behaviour& b : authored.behaviours) {
            if (b.type == kMenu) {
                auto menu = std::make_unique<MenuStateBehaviour>();
                menu->m_nextState = &m.description->State(b.nextState);
                // The menu and the win behaviour are given the same level index and the same level
                // collection, so both work on one record of the player's progress.
                menu->m_currentLevelIndex = m.levelIndex;
                menu->m_allLevels = data.levels;
                state.AddBehaviour(std::move(menu));
            } else if (b.type == kShop) {
                auto shop = std::make_unique<ShopStateBehaviour>();
                shop->m_mainMenuState = &m.description->State(b.mainMenuState);
                state.AddBehaviour(std::move(shop));
            } else if (b.type == kWin) {
                auto win = std::make_unique<WinStateBehaviour>();
                win->m_allLevels = data.levels;
                win->m_currentLevelScriptableData = m.levelIndex;
                win->m_moneyAmountScriptableData = m.money;
                state.AddBehaviour(std::move(win));
            } else if (b.type == kLose) {
                state.AddBehaviour(std::make_unique<LoseStateBehaviour>());
            } else if (b.type == kInGame) {
                state.AddBehaviour(std::make_unique<InGameStateBehaviour>());
            } else {
                // What is left here can only be the clock holder, because ReadBehaviour refuses
                // unknown types. A type added there without a branch here would silently become
                // one.
                state.AddBehaviour(std::make_unique<HoldClockStateBehaviour>());
            }
        }
    }
    // CheckRoles has made sure that these six names exist and differ, so each pointer leads to a
    // state of its own.
    m.idle = &m.description->State(data.states.idle);
    m.menu = &m.description->State(data.states.menu);
    m.shop = &m.description->State(data.states.shop);
    m.inGame = &m.description->State(data.states.inGame);
    m.win = &m.description->State(data.states.win);
    m.lose = &m.description->State(data.states.lose);
    return m;
}
