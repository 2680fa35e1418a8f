#pragma once
// The options: a sound and a music toggle, each with an on and an off picture; a change runs
// the callback the window was opened with, plays the click and reports the click. A third
// toggle switches the window to full screen and back (engine::Screen::fullScreen).
#include <functional>
#include <string>

#include "engine/Object.h"
#include "framework/Window.h"
#include "sound/GameSounds.h"

namespace engine {
class GameObject;
class Toggle;
}

class OptionsWindow : public framework::Window {
public:
    static constexpr const char* SOUND_STATE_KEY = "SoundState";
    static constexpr const char* MUSIC_STATE_KEY = "MusicState";
    static constexpr const char* SOUND_STATE_CHANGED_CALLBACK = "SoundChangedCallback";
    static constexpr const char* MUSIC_STATE_CHANGED_CALLBACK = "MusicChangedCallbacks";

    engine::Weak<engine::Toggle> m_soundToggle;
    engine::Weak<engine::GameObject> m_soundOnImage;
    engine::Weak<engine::GameObject> m_soundOffImage;
    engine::Weak<engine::Toggle> m_musicToggle;
    engine::Weak<engine::GameObject> m_musicOnImage;
    engine::Weak<engine::GameObject> m_musicOffImage;
    engine::Weak<engine::Toggle> m_fullScreenToggle;
    engine::Weak<engine::GameObject> m_fullScreenOnImage;
    engine::Weak<engine::GameObject> m_fullScreenOffImage;
    std::string m_toggleClickedSound = GameSounds::kToggleClick;
    std::function<void(bool)> m_soundStateChangedCallback;
    std::function<void(bool)> m_musicStateChangedCallback;

    bool Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                    std::function<void()> onRefreshed) override;
    void RefreshState();
    void SoundToggleChanged(bool toggled);
    void MusicToggleChanged(bool toggled);
    void FullScreenToggleChanged(bool toggled);

protected:
    void Awake() override;
    // F11 switches full screen while the window is open too.
    void Update() override;

private:
    void ToggleChanged(const std::function<void(bool)>& callback, bool toggled, const std::string& analyticsId,
                       engine::Toggle* toggle);
};
