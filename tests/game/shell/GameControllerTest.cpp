#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hand/CardBrowser.h"
#include "framework/TouchArea.h"
#include "framework/WindowManager.h"
#include "shell/EndGameWindow.h"
#include "shell/ShopStateBehaviour.h"

namespace {

using framework::TouchEvent;
using framework::TouchEventType;

class GameControllerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Build();
    }
};

// The options window's pause belongs to the controller: its close lifts it, but a pause that
// another owner took before stays theirs.
TEST_F(GameControllerTest, OptionsPauseIsTheControllersOwn) {
    Transition(machine.inGame);
    controller->OpenOptions("Gameplay");
    ASSERT_TRUE(Window("OptionsWindow").IsOpen());
    EXPECT_TRUE(PauseGameHelper::IsPaused());
    EXPECT_EQ(PauseGameHelper::PauseSource(), controller);
    EXPECT_EQ(scene->time.timeScale, 0);
    Window("OptionsWindow").Close(framework::CloseMode::RegularClose, true);
    EXPECT_FALSE(PauseGameHelper::IsPaused());
    EXPECT_EQ(scene->time.timeScale, 1);

    const int other = 0;
    PauseGameHelper::PauseGame(true, &other);
    controller->OpenOptions("Gameplay");
    EXPECT_EQ(PauseGameHelper::PauseSource(), &other);
    Window("OptionsWindow").Close(framework::CloseMode::RegularClose, true);
    EXPECT_TRUE(PauseGameHelper::IsPaused());
    EXPECT_EQ(PauseGameHelper::PauseSource(), &other);
    EXPECT_EQ(scene->time.timeScale, 0);
}

// Only a pointer-down on the menu's own touch area leaves the menu.
TEST_F(GameControllerTest, OnlyAPressOnTheMenuAreaLeavesTheMenu) {
    Transition(machine.menu);
    ASSERT_EQ(State(), machine.menu);
    auto& area = Window<framework::TouchArea>("MenuTouchArea");
    struct Case {
        std::string node;
        TouchEventType type;
    };
    for (const Case& c : {Case{"MenuTouchArea", TouchEventType::PointerUp}, Case{"MenuTouchArea", TouchEventType::Click},
                          Case{"OtherArea", TouchEventType::PointerDown}}) {
        framework::TouchArea::AreaTouched().Invoke(TouchEvent{c.node, c.type});
        EXPECT_EQ(State(), machine.menu) << c.node << " " << static_cast<int>(c.type);
    }
    area.Touch(TouchEventType::PointerDown);
    EXPECT_EQ(State(), machine.inGame);
    EXPECT_FALSE(Window<framework::UINode>("Menu").IsVisible());
    // The menu no longer listens once left.
    Transition(machine.shop);
    area.Touch(TouchEventType::PointerDown);
    EXPECT_EQ(State(), machine.shop);
}

// A win adds the level's coins, moves the index past it and shows the reward; its button
// loads the next level of the collection, the first after the last, and the loaded scene
// puts the machine back into the menu.
TEST_F(GameControllerTest, WinButtonLoadsTheNextLevelWrappingToTheFirst) {
    struct Case {
        int loaded, next;
    };
    for (const Case& c : {Case{0, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.loaded);
        framework::LoadingManager::SetCurrentLevel(Level(c.loaded));
        const int money = machine.money->Value();
        Transition(machine.win);
        EXPECT_EQ(machine.money->Value(), money + 100);
        EXPECT_EQ(machine.levelIndex->Value(), c.loaded + 1);
        auto& window = Window<EndGameWindow>("WinScreen");
        ASSERT_TRUE(window.IsOpen());
        window.m_endGameButton->onClick.Invoke();
        EXPECT_EQ(State(), machine.idle);
        EXPECT_FALSE(window.IsOpen());
        Frame(3);
        EXPECT_EQ(framework::LoadingManager::CurrentLevel(), Level(c.next));
        EXPECT_EQ(scene->pendingLoad(), "Scene" + std::to_string(c.next));
        EXPECT_EQ(State(), machine.menu);
        EXPECT_EQ(machine.levelIndex->Value(), c.next);
        scene->LoadScene("");
        Frame(kWindowFrames);  // the loading run ends
    }
}

// The lose window's button reloads the level it was lost on.
TEST_F(GameControllerTest, LoseButtonReloadsTheSameLevel) {
    framework::LoadingManager::SetCurrentLevel(Level(1));
    Transition(machine.lose);
    auto& window = Window<EndGameWindow>("LoseScreen");
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(machine.money->Value(), 0);
    window.m_endGameButton->onClick.Invoke();
    Frame(3);
    EXPECT_EQ(framework::LoadingManager::CurrentLevel(), Level(1));
    EXPECT_EQ(scene->pendingLoad(), "Scene1");
}

// The player closing the shop returns to the menu; the state left another way closes the
// window at once (no animation) and moves the machine nowhere else.
TEST_F(GameControllerTest, ShopClosedByThePlayerOrLeftAnotherWay) {
    auto& shop = Window("ShopWindow");
    controller->OpenShop("MainMenu");
    ASSERT_EQ(State(), machine.shop);
    ASSERT_TRUE(shop.IsOpen());
    EXPECT_TRUE(shellUI.gallery->IsOpen());
    shop.Close(framework::CloseMode::RegularClose, true);
    EXPECT_EQ(State(), machine.menu);
    EXPECT_TRUE(machine.shop->Behaviour<ShopStateBehaviour>()->m_manuallyClosed);
    EXPECT_FALSE(shellUI.gallery->IsOpen());
    Frame(kWindowFrames);
    EXPECT_FALSE(shop.IsVisible());

    controller->OpenShop("MainMenu");
    ASSERT_TRUE(shop.IsOpen());
    Frame(kWindowFrames);
    int closes = 0;
    shop.Closed.AddListener([&closes](framework::Window&, framework::CloseMode mode) {
        EXPECT_EQ(mode, framework::CloseMode::NonUserControlled);
        ++closes;
    });
    Transition(machine.inGame);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_FALSE(shop.IsVisible());  // at once, not at the end of an animation
    EXPECT_FALSE(shellUI.gallery->IsOpen());
    Frame(kWindowFrames);
    EXPECT_EQ(State(), machine.inGame);
}

// A change of level closes every window at once and parks the machine in the idle state.
TEST_F(GameControllerTest, ChangeLevelClosesEveryWindowAndIdles) {
    Transition(machine.inGame);
    controller->OpenOptions("Gameplay");
    ASSERT_TRUE(Window("OptionsWindow").IsOpen());
    controller->ChangeLevel(Level(2));
    EXPECT_FALSE(Window("OptionsWindow").IsVisible());
    EXPECT_EQ(State(), machine.idle);
    EXPECT_FALSE(PauseGameHelper::IsPaused());  // the options' own close lifted its pause
    Frame(3);
    EXPECT_EQ(scene->pendingLoad(), "Scene2");
}

}  // namespace
