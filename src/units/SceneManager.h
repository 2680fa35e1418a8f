#pragma once
// The battle scene's holder of its cameras. gameCamera renders the battlefield: ground rays are
// cast from it, health bars face it and coin flights start from its screen projection. uiCamera
// renders the UI canvas that coins fly into. mainCamera is wired with the scene and read by nothing.
#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/Object.h"

class SceneManager : public Internal::Core::Singleton<SceneManager> {
public:
    engine::Weak<engine::Camera> mainCamera;
    engine::Weak<engine::Camera> gameCamera;
    engine::Weak<engine::Camera> uiCamera;
};
