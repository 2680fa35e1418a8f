#pragma once
// A pause of the game clock with one owner: the first pause request takes it, later ones are
// ignored whoever makes them, and only the owner's unpause (or ForceUnpauseGame) lifts it.
// The clock is the time scale of the running scene.
namespace engine {
class Scene;
}

class PauseGameHelper {
public:
    PauseGameHelper() = delete;

    static bool IsPaused();
    static const void* PauseSource();
    static void PauseGame(bool pause, const void* pauseSource);
    static void ForceUnpauseGame();

private:
    static void SetTimeScale(float scale);
    static inline bool m_isPaused = false;
    static inline const void* m_pauseSource = nullptr;
};
