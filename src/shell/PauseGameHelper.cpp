/*
 * Keeps a static pause flag with its owner and writes the matching time scale, 0 or 1, to the
 * current scene.
 */
#include "shell/PauseGameHelper.h"

#include "engine/Scene.h"

bool PauseGameHelper::IsPaused() { return m_isPaused; }
const void* PauseGameHelper::PauseSource() { return m_pauseSource; }

// A request that fits neither branch changes nothing: while A holds the pause, PauseGame(false, B)
// leaves it in place.
void PauseGameHelper::PauseGame(bool pause, const void* pauseSource) {
    if (!m_isPaused && pause) {
        m_isPaused = true;
        m_pauseSource = pauseSource;
        SetTimeScale(0);
    } else if (m_isPaused && !pause && pauseSource == m_pauseSource) {
        ForceUnpauseGame();
    }
}

void PauseGameHelper::ForceUnpauseGame() {
    m_isPaused = false;
    m_pauseSource = nullptr;
    SetTimeScale(1);
}

void PauseGameHelper::SetTimeScale(float scale) {
    if (engine::Scene* scene = engine::Scene::Current()) scene->time.timeScale = scale;
}
