#pragma once
// Level changes for scene events and buttons, through the loading manager; while no level has
// been loaded, reloading and advancing do nothing.
#include <memory>

#include "engine/Component.h"
#include "framework/LevelCollection.h"

class LevelHelper : public engine::Component {
public:
    void LoadLevel(std::shared_ptr<framework::LevelInfo> level);
    void LoadNextLevel(const framework::LevelCollection& collection);
    void ReloadLevel();
};
