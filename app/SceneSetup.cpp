/*
 * Builds the program's three scenes through builders registered with the scene library. Battle and
 * training take the same path: the playfield comes first, because the shell's UI is laid on a
 * canvas found in it, then pieces of the playfield join the shell's layers, and last the
 * controller and state runner are added. Each of these two builds makes its own state machine,
 * shared with the callbacks that move it when a level ends. The splash scene gets just the ads and
 * the splash screen.
 */
#include "SceneSetup.h"

#include <algorithm>

#include "AdsSetup.h"
#include "MenuProgress.h"

#include "battle/BattleScene.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/SceneLibrary.h"
#include "engine/ui/Canvas.h"
#include "framework/BackButton.h"
#include "hand/CardBrowser.h"
#include "framework/StateMachineRunner.h"
#include "hand/DeckManager.h"
#include "shell/EndGameWindow.h"
#include "shell/GameController.h"
#include "shell/GameLevelInfo.h"
#include "shell/OptionsWindow.h"
#include "shell/LayerNode.h"
#include "shell/SkeletonGameUI.h"
#include "shell/templates/ShellUITemplate.h"
#include "shell/templates/SplashTemplate.h"
#include "sound/ShellSounds.h"
#include "tutorial/PlaceMoreHint.h"
#include "tutorial/TutorialDriver.h"

namespace {

LayerNode& Layer(engine::GameObject& parent, const char* id) {
    auto* node = parent.AddComponent<LayerNode>();
    node->id = id;
    return *node;
}

// The shell's state machine and GameController; a loaded scene is shown in shownState.
framework::StateMachineRunner* AddController(engine::Scene& scene, const ShellData& data, const ShellUI& ui, const ShellMachine& machine,
                                             framework::StateAsset* initialState, framework::StateAsset* shownState) {
    // The runner starts in initialState, while the controller is given shownState as its menu
    // state. The battle passes idle and menu; training passes its in-game state for both, so there
    // the controller's menu state is play itself.
    engine::GameObject* shell = scene.Create("GameController");
    auto* runner = shell->AddComponent<framework::StateMachineRunner>();
    runner->description = machine.description;
    runner->initialState = initialState;
    auto* controller = shell->AddComponent<GameController>();
    controller->m_stateMachineDescription = machine.description;
    controller->m_idleState = machine.idle;
    controller->m_menuState = shownState;
    controller->m_shopState = machine.shop;
    controller->m_inGameState = machine.inGame;
    // The back button's handler holds a weak handle, so once the controller is gone it answers
    // false instead of calling a dead object.
    engine::Weak<GameController> weak(controller);
    ui.backButton->onBack = [weak] { return weak && weak->BackPressed(); };
    // The mixer follows the options' toggles, and the toggles open on the mixer's state, which
    // outlives the scene.
    ShellSounds::WireToggles(*ui.options->m_soundToggle.get(), *ui.options->m_musicToggle.get(), data.keepSoundSwitches);
    controller->m_dummySoundState = engine::Audio::SoundOn();
    controller->m_dummyMusicState = engine::Audio::MusicOn();
    return runner;
}

void BuildBattle(engine::Scene& scene, GameAssets& assets, const ShellData& data, const BattleExtras& extras) {
    // This must run before the shell is built: the canvas is reached through the deck manager that
    // the battle creates, and neither lookup is checked for null.
    engine::GameObject* root = BuildScene(scene, assets, extras.tutorial);
    auto* canvas = scene.FindObjectOfType<Internal::OptionCard::DeckManager>()->gameObject().GetComponentInParent<engine::Canvas>();
    ShellUI ui = ShellUITemplate::Build(scene, *canvas, data);
    AdsSetup::WireBattle(scene, extras.ads, assets.earnings, *ui.ui);
    ui.gallery->constants = &assets.constants;
    // The save manager is looked up at each call, not captured, so the gallery follows whichever
    // one is current and gets null when there is none.
    ui.gallery->deckSource = [] {
        SaveManager* save = SaveManager::THIS();
        return save ? save->saveData._PlayerDeck.get() : nullptr;
    };
    auto* progress = root->AddComponent<MenuProgress>();
    progress->text = ui.menuProgress;
    progress->levelLines = ui.levelLines;

    // The battle's own pieces join the shell's layers; they start hidden, under the menu.
    LayerNode& gameplay = Layer(ui.ui->gameObject(), "GameplayLayer");
    gameplay.AddPiece(scene.FindObjectOfType<Internal::OptionCard::DeckManager>()->gameObject());
    // These pieces are found by name and skipped when absent. Renaming one of the objects
    // therefore raises no error here; it just stays out of the layer and is not hidden with it.
    for (const char* name : {"Level Label", "Upgrade Toggle"})
        if (engine::GameObject* piece = scene.Find(name)) gameplay.AddPiece(*piece);
    gameplay.AddPiece(*ui.pauseButton);
    gameplay.Toggle(false);
    LayerNode& wallet = Layer(ui.ui->gameObject(), "WalletLayer");
    if (engine::GameObject* coins = scene.Find("Coin Counter")) wallet.AddPiece(*coins);

    // The machine is shared because the loss listener below outlives this function and keeps its
    // own copy of the pointer.
    auto machine = std::make_shared<ShellMachine>(ShellMachine::Make(data));
    framework::StateMachineRunner* runner = AddController(scene, data, ui, *machine, machine->idle, machine->menu);
    // The guided battle begins when the player leaves the menu, not under it.
    auto inGame = [runner = engine::Weak<framework::StateMachineRunner>(runner), inGame = machine->inGame] {
        // Compared afresh at each call, so the answer follows the state machine; a runner that is
        // gone counts as not in play.
        return runner && runner->CurrentState() == inGame;
    };
    if (auto* tutorial = scene.FindObjectOfType<TutorialDriver>()) tutorial->playAllowed = inGame;
    if (auto* hint = scene.FindObjectOfType<PlaceMoreHint>()) hint->playAllowed = inGame;
    auto* level = scene.FindObjectOfType<LevelManager>();
    // With levelRewardInBattle on, the loaded level's reward replaces the level manager's own
    // winCoins; otherwise that value is left alone.
    if (level && assets.earnings.levelRewardInBattle) level->winCoins = GameLevelInfo::LoadedReward();
    if (level)
        level->onLevelLost.AddListener([machine] { machine->description->StartTransition(*machine->lose); });
}

// The yard opens in play: the goal wins the level, the water loses it. The yard pays its own
// coins (into its save manager), so the win window's line says what the clear paid.
void BuildTraining(engine::Scene& scene, const ShellData& data, TrainingSetup& training) {
    auto machine = std::make_shared<ShellMachine>(ShellMachine::Make(data));
    // An empty slot shared with the win callback. The callbacks must be handed over before the
    // windows exist, since the UI needs the canvas that the training build makes, so the window is
    // put in further down.
    auto winWindow = std::make_shared<engine::Weak<EndGameWindow>>();
    training.Build(scene, {[machine, winWindow, &training] {
                               machine->description->StartTransition(*machine->win);
                               // Without a window in the slot the win still changes state and just
                               // the reward line is left out.
                               if (EndGameWindow* window = winWindow->get()) window->SetRewardLine(training.ClearLine());
                           },
                           [machine] { machine->description->StartTransition(*machine->lose); },
                           {}},
                   data.TextOr("Training", "moveHint", ""));
    auto* canvas = scene.Find(TrainingScene::kCanvasName)->GetComponent<engine::Canvas>();
    ShellUI ui = ShellUITemplate::Build(scene, *canvas, data, data.TextOr("Training", "loseTitle", ""));
    framework::UINode* node = nullptr;
    // A missing node leaves the slot empty, and a node of another type makes the cast null; both
    // end in the callback's check.
    if (ui.ui->GetNode("WinScreen", node)) *winWindow = dynamic_cast<EndGameWindow*>(node);
    // Out of play (a window up) the stick must not take the pointer from the window's buttons.
    LayerNode& gameplay = Layer(ui.ui->gameObject(), "GameplayLayer");
    gameplay.AddPiece(*ui.pauseButton);
    if (engine::GameObject* stick = scene.Find("Virtual Joystick")) gameplay.AddPiece(*stick);
    LayerNode& wallet = Layer(ui.ui->gameObject(), "WalletLayer");
    if (engine::GameObject* coins = scene.Find(TrainingScene::kWalletLineName)) wallet.AddPiece(*coins);
    AddController(scene, data, ui, *machine, machine->inGame, machine->inGame);
}

}  // namespace

engine::GameObject* BuildScene(engine::Scene& scene, GameAssets& assets, const TutorialSettings& tutorial) {
    engine::GameObject* root = BattleScene::Build(scene, assets);
    TutorialWiring::Add(scene, root->transform(), tutorial);
    return root;
}

const std::vector<std::string>& LevelSceneNames() {
    // Built on the first call and kept for the whole run, so callers may hold on to the reference.
    static const std::vector<std::string> names = {kBattleScene, TrainingScene::kName};
    return names;
}

bool IsSceneName(const std::string& name) {
    const std::vector<std::string>& levels = LevelSceneNames();
    // The splash scene is accepted here but is not in the level list, so a level cannot name it.
    // The match is exact, capitals included.
    return name == kSplashScene || std::find(levels.begin(), levels.end(), name) != levels.end();
}

void RegisterScenes(GameAssets& assets, const ShellData& shell, const BattleExtras& extras, TrainingSetup& training) {
    // The builders capture references and run later, so a change made to the settings after
    // registering is seen by the next scene built.
    engine::SceneLibrary::Register(kSplashScene, [&shell, &extras](engine::Scene& scene) {
        AdsSetup::Build(scene, extras.ads, extras.noAds);
        SplashTemplate::Build(scene, shell);
    });
    engine::SceneLibrary::Register(kBattleScene, [&assets, &shell, &extras](engine::Scene& scene) { BuildBattle(scene, assets, shell, extras); });
    engine::SceneLibrary::Register(TrainingScene::kName, [&shell, &training](engine::Scene& scene) { BuildTraining(scene, shell, training); });
}
