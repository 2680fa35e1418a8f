/*
 * Hands a level to the loading manager: a given one, the one that follows the current level, or
 * the current one again. Without a loading manager instance the request is dropped.
 */
#include "shell/LevelHelper.h"

#include "framework/LoadingManager.h"

namespace {
void Load(std::shared_ptr<framework::LevelInfo> level) {
    framework::LoadingProgress* progress = nullptr;
    if (framework::LoadingManager* loading = framework::LoadingManager::Instance()) loading->StartLoading(std::move(level), progress);
}
}  // namespace

void LevelHelper::LoadLevel(std::shared_ptr<framework::LevelInfo> level) { Load(std::move(level)); }

void LevelHelper::LoadNextLevel(const framework::LevelCollection& collection) {
    // Holding the shared pointer here keeps the level alive while its raw pointer is used for the
    // lookup.
    std::shared_ptr<framework::LevelInfo> current = framework::LoadingManager::CurrentLevel();
    if (!current) return;
    std::shared_ptr<framework::LevelInfo> next;
    collection.GetNextLevel(current.get(), true, next);
    Load(next);  // none: the loading manager refuses it
}

void LevelHelper::ReloadLevel() {
    if (std::shared_ptr<framework::LevelInfo> current = framework::LoadingManager::CurrentLevel()) Load(current);
}
