#include "ShellFixture.h"
#include "engine/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/WindowDirectory.h"
#include "hand/CardBrowser.h"
#include "hand/OptionCard.h"
#include "shell/EndGameWindow.h"
#include "shell/GameWindowDirectory.h"
#include "shell/OptionsWindow.h"

namespace {

class WindowsTest : public ShellFixture {};

// A positive reward shows "+" and the coins; a reward of 0 is refused by the default-value
// check (one error line) and the line is hidden, also when the window showed a reward before.
TEST_F(WindowsTest, WinRewardLineShowsPositiveRewardsOnly) {
    Build({100, 0, 100});
    auto& window = Window<EndGameWindow>("WinScreen");
    ASSERT_NE(GameWindowDirectory::OpenEndGameWindow(true, static_cast<GameLevelInfo*>(Level(0).get()), [] {}), nullptr);
    EXPECT_TRUE(window.m_rewardsParent->activeSelf());
    EXPECT_EQ(window.m_rewardsLabel->text(), "+100");
    EXPECT_TRUE(log.errors.empty());

    ASSERT_NE(GameWindowDirectory::OpenEndGameWindow(true, static_cast<GameLevelInfo*>(Level(1).get()), [] {}), nullptr);
    EXPECT_FALSE(window.m_rewardsParent->activeSelf());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("CoinsReward"), std::string::npos);
}

// Without a button callback the end-game window refuses to open, and the directory hands
// back none.
TEST_F(WindowsTest, EndGameWindowNeedsItsButtonCallback) {
    Build();
    EXPECT_EQ(GameWindowDirectory::OpenEndGameWindow(false, nullptr, nullptr), nullptr);
    EXPECT_FALSE(Window("LoseScreen").IsOpen());
    int clicks = 0;
    framework::Window* lose = GameWindowDirectory::OpenEndGameWindow(false, nullptr, [&clicks] { ++clicks; });
    ASSERT_EQ(lose, &Window("LoseScreen"));
    Window<EndGameWindow>("LoseScreen").m_endGameButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

// Each of the four parameters is needed: without any one the options window stays closed.
TEST_F(WindowsTest, OptionsWindowRefusesToOpenWithoutAnyParameter) {
    Build();
    const char* keys[] = {OptionsWindow::SOUND_STATE_KEY, OptionsWindow::MUSIC_STATE_KEY, OptionsWindow::SOUND_STATE_CHANGED_CALLBACK,
                          OptionsWindow::MUSIC_STATE_CHANGED_CALLBACK};
    for (const char* missing : keys) {
        framework::Parameters parameters;
        for (const char* key : keys) {
            if (key == missing) continue;
            if (key == keys[0] || key == keys[1]) parameters.RegisterKeyValue(key, true, false, false);
            else parameters.RegisterKeyValue(key, std::function<void(bool)>([](bool) {}), false, true);
        }
        framework::Window* window = nullptr;
        EXPECT_FALSE(framework::WindowDirectory::OpenWindowById("OptionsWindow", window, "MainMenu", framework::OpenMode::Overlay,
                                                                parameters, true, true, true))
            << missing;
        EXPECT_EQ(window, nullptr);
        EXPECT_FALSE(Window("OptionsWindow").IsOpen()) << missing;
    }
}

// Opening sets the toggles and their pictures without a callback; switching one afterwards
// shows its other picture, runs its callback, plays the click and reports the click.
TEST_F(WindowsTest, OptionsTogglesSetSilentlyThenReportChanges) {
    Build();
    engine::Mixer& mixer = engine::Audio::mixer();
    mixer.SetPaused(false);
    mixer.SetSoundOn(true);
    auto clicking = [&mixer, &options = Window<OptionsWindow>("OptionsWindow")] {
        const int click = mixer.ClipId(options.m_toggleClickedSound);
        for (int i = 0; i < engine::Mixer::kVoiceCap; ++i)
            if (mixer.voice(i).clip == click && mixer.voice(i).end > mixer.now()) return true;
        return false;
    };
    std::vector<bool> sound, music;
    auto* opened = GameWindowDirectory::OpenOptionsWindow(
        false, true, [&sound](bool on) { sound.push_back(on); }, [&music](bool on) { music.push_back(on); });
    ASSERT_NE(opened, nullptr);
    auto& options = Window<OptionsWindow>("OptionsWindow");
    EXPECT_FALSE(options.m_soundToggle->isOn());
    EXPECT_TRUE(options.m_musicToggle->isOn());
    EXPECT_FALSE(options.m_soundOnImage->activeSelf());
    EXPECT_TRUE(options.m_soundOffImage->activeSelf());
    EXPECT_TRUE(options.m_musicOnImage->activeSelf());
    EXPECT_FALSE(options.m_musicOffImage->activeSelf());
    EXPECT_TRUE(sound.empty());
    EXPECT_TRUE(music.empty());

    mixer.Flush(10);  // whatever sounded before has ended
    ASSERT_FALSE(clicking());
    options.m_musicToggle->SetIsOn(false);
    EXPECT_EQ(music, std::vector<bool>{false});
    EXPECT_TRUE(sound.empty());
    EXPECT_TRUE(options.m_musicOffImage->activeSelf());
    EXPECT_FALSE(options.m_musicOnImage->activeSelf());
    mixer.Flush(0.01f);
    EXPECT_TRUE(clicking()) << "the toggle's click is heard";
    EXPECT_EQ(CountInfo("id=MusicToggle window=OptionsWindow"), 1);
    options.m_soundToggle->SetIsOn(true);
    EXPECT_EQ(sound, std::vector<bool>{true});
    EXPECT_TRUE(options.m_soundOnImage->activeSelf());
    EXPECT_EQ(CountInfo("id=SoundToggle window=OptionsWindow"), 1);
}

// The full-screen toggle shows the screen's state when the window opens and while it is open
// (F11 switches it too), and a press asks the screen for the other state.
TEST_F(WindowsTest, FullScreenToggleFollowsAndSwitchesTheScreen) {
    Build();
    engine::Screen::fullScreen = true;
    ASSERT_NE(GameWindowDirectory::OpenOptionsWindow(false, false, [](bool) {}, [](bool) {}), nullptr);
    auto& options = Window<OptionsWindow>("OptionsWindow");
    EXPECT_TRUE(options.m_fullScreenToggle->isOn());
    EXPECT_TRUE(options.m_fullScreenOnImage->activeSelf());
    options.m_fullScreenToggle->SetIsOn(false);
    EXPECT_FALSE(engine::Screen::fullScreen);
    EXPECT_TRUE(options.m_fullScreenOffImage->activeSelf());
    EXPECT_EQ(CountInfo("id=FullScreenToggle window=OptionsWindow"), 1);

    engine::Screen::fullScreen = true;  // F11
    Frame();
    EXPECT_TRUE(options.m_fullScreenToggle->isOn());
    EXPECT_TRUE(options.m_fullScreenOnImage->activeSelf());
    EXPECT_EQ(CountInfo("id=FullScreenToggle window=OptionsWindow"), 1) << "following the screen is no press";
    engine::Screen::fullScreen = false;
}

// The shop browses the deck its source names at every opening, from the first card.
TEST_F(WindowsTest, ShopWindowBrowsesTheDeckAfreshAtEachOpening) {
    Build();
    Internal::Game::Constants constants;
    constants.unitVisualData = {{UnitType::SOLDIER_BASIC, "RIFLEMAN", "icon_basic"}, {UnitType::SOLDIER_HEAVY, "HEAVY", "icon_heavy"}};
    constants.Init();
    Deck::Data deck;
    deck._Cards.emplace();
    for (UnitType type : {UnitType::SOLDIER_BASIC, UnitType::SOLDIER_HEAVY}) {
        Card card;
        card.unitType = type;
        deck._Cards->push_back(std::make_unique<Card::Data>(card));
    }
    Internal::OptionCard::CardBrowser& cards = *shellUI.gallery;
    cards.constants = &constants;
    cards.deckSource = [&deck] { return &deck; };

    framework::Window* shop = GameWindowDirectory::OpenShopWindow();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(cards.IsOpen());
    EXPECT_EQ(cards.cardIndexText->text(), "1/2");
    EXPECT_EQ(cards.optionCard->infoText->text(), "RIFLEMAN");
    cards.Next();
    EXPECT_EQ(cards.optionCard->infoText->text(), "HEAVY");
    shop->Close(framework::CloseMode::RegularClose, false);
    EXPECT_FALSE(cards.IsOpen());

    deck._Cards->push_back(std::make_unique<Card::Data>(*(*deck._Cards)[0]));
    ASSERT_NE(GameWindowDirectory::OpenShopWindow(), nullptr);
    EXPECT_EQ(cards.cardIndexText->text(), "1/3");
    EXPECT_EQ(cards.optionCard->infoText->text(), "RIFLEMAN");
}

}  // namespace
