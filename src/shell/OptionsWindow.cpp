/*
 * Keeps three toggles, their on and off pictures and the settings behind them in step. Awake wires
 * each toggle to its handler, and the handlers meet in ToggleChanged, which redraws the pictures
 * before it runs the setting's callback. Sound and music states come in through the opening
 * parameters, whereas full screen is read from and written to engine::Screen directly.
 */
#include "shell/OptionsWindow.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Toggle.h"
#include "framework/GameUI.h"

void OptionsWindow::Awake() {
    Window::Awake();
    if (engine::Toggle* t = m_soundToggle.get()) t->onValueChanged.AddListener([this](bool on) { SoundToggleChanged(on); });
    if (engine::Toggle* t = m_musicToggle.get()) t->onValueChanged.AddListener([this](bool on) { MusicToggleChanged(on); });
    if (engine::Toggle* t = m_fullScreenToggle.get())
        t->onValueChanged.AddListener([this](bool on) { FullScreenToggleChanged(on); });
}

void OptionsWindow::Update() {
    engine::Toggle* t = m_fullScreenToggle.get();
    // Full screen can change without this toggle being clicked, so the two are compared each
    // frame. The toggle is set without notifying, which skips the handler's click sound and
    // analytics, and so the pictures need their own refresh here.
    if (!t || t->isOn() == engine::Screen::fullScreen) return;
    t->SetIsOnWithoutNotify(engine::Screen::fullScreen);
    RefreshState();
}

bool OptionsWindow::Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                               std::function<void()> onRefreshed) {
    Window::Initialize(openMode, parameters, std::move(onRefreshed));
    bool sound = false, music = false;
    // All four parameters are required; if one is missing the opening is refused before a toggle
    // is touched.
    if (!parameters.GetValue(SOUND_STATE_KEY, sound) || !parameters.GetValue(MUSIC_STATE_KEY, music) ||
        !parameters.GetValue(SOUND_STATE_CHANGED_CALLBACK, m_soundStateChangedCallback) ||
        !parameters.GetValue(MUSIC_STATE_CHANGED_CALLBACK, m_musicStateChangedCallback))
        return false;
    // Setting without notification keeps the opening itself from counting as a change made by the
    // player.
    if (engine::Toggle* t = m_soundToggle.get()) t->SetIsOnWithoutNotify(sound);
    if (engine::Toggle* t = m_musicToggle.get()) t->SetIsOnWithoutNotify(music);
    if (engine::Toggle* t = m_fullScreenToggle.get()) t->SetIsOnWithoutNotify(engine::Screen::fullScreen);
    RefreshState();
    return true;
}

void OptionsWindow::RefreshState() {
    auto show = [](const engine::Weak<engine::Toggle>& toggle, const engine::Weak<engine::GameObject>& on,
                   const engine::Weak<engine::GameObject>& off) {
        // A toggle that is gone counts as off, so its off picture shows.
        const bool isOn = toggle && toggle->isOn();
        if (engine::GameObject* go = on.get()) go->SetActive(isOn);
        if (engine::GameObject* go = off.get()) go->SetActive(!isOn);
    };
    show(m_soundToggle, m_soundOnImage, m_soundOffImage);
    show(m_musicToggle, m_musicOnImage, m_musicOffImage);
    show(m_fullScreenToggle, m_fullScreenOnImage, m_fullScreenOffImage);
}

void OptionsWindow::SoundToggleChanged(bool toggled) {
    ToggleChanged(m_soundStateChangedCallback, toggled, "SoundToggle", m_soundToggle.get());
}

void OptionsWindow::MusicToggleChanged(bool toggled) {
    ToggleChanged(m_musicStateChangedCallback, toggled, "MusicToggle", m_musicToggle.get());
}

void OptionsWindow::FullScreenToggleChanged(bool toggled) {
    // Writing the flag also keeps Update from turning the toggle back on the next frame.
    ToggleChanged([](bool on) { engine::Screen::fullScreen = on; }, toggled, "FullScreenToggle", m_fullScreenToggle.get());
}

void OptionsWindow::ToggleChanged(const std::function<void(bool)>& callback, bool toggled, const std::string& analyticsId,
                                  engine::Toggle* toggle) {
    RefreshState();
    if (callback) callback(toggled);
    if (framework::GameUI* ui = framework::GameUI::Instance()) {
        ui->PlayButtonSound(m_toggleClickedSound);
        ui->SendButtonClickedAnalytics(analyticsId, id, toggle ? toggle->gameObject().name : std::string());
    }
}
