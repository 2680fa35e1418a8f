/*
 * Ties the game's start, pause, teardown and rewards to the other managers, which it looks up at
 * each call. Awake prepares the constants before Start loads the level from the save record.
 */
#include "battle/GameManager.h"

#include <stdexcept>

#include "battle/ActionManager.h"
#include "battle/LevelManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "data/SaveLimits.h"
#include "data/DeckReward.h"
#include "engine/Scene.h"
#include "units/PoolManager.h"
#include "units/UnitManager.h"
#include "units/feedback/ProgressBar.h"

Internal::Game::Constants& GameManager::constants() const {
    if (!Constants) throw std::logic_error("GameManager has no Constants asset");
    return *Constants;
}

void GameManager::Awake() {
    // Shared by all progress bars, so an existing block is kept.
    if (!ProgressBar::MPB_PB) ProgressBar::MPB_PB = std::make_unique<engine::MaterialPropertyBlock>();
    constants().Init();
}

void GameManager::Start() {
    RequireManager<LevelManager>("LevelManager").LoadLevel(RequireManager<SaveManager>("SaveManager").saveData.levelIndex);
}

// Enemy waves are timed on this scaled clock, so they wait as well.
void GameManager::SetPaused(bool paused) { scene().time.timeScale = paused ? 0.0f : 1.0f; }

void GameManager::Deconstruct() {
    RequireManager<ActionManager>("ActionManager").Deconstruct();
    RequireManager<UnitManager>("UnitManager").Deconstruct();
    RequireManager<LevelManager>("LevelManager").StopSpawningEnemies();
    RequireManager<PoolManager>("PoolManager").Deconstruct();
}

// LevelWin calls this before it writes the save, so the joined card is part of that record.
void GameManager::RewardPlayer(const Card& card, std::function<void()> OnGet) {
    SaveData& save = RequireManager<SaveManager>("SaveManager").saveData;
    if (!save._PlayerDeck) throw std::logic_error("RewardPlayer: the save record has no player deck");
    // Join needs a list to work on, even an empty one.
    if (!save._PlayerDeck->_Cards) save._PlayerDeck->_Cards.emplace();
    // A full deck is shown the card but keeps its size: the next start must read the record.
    Card::Data shown(card);
    DeckReward taken = DeckReward::Join(*save._PlayerDeck, card, constants().growth, SaveLimits::kMaxDeckCards);
    // Join left no card, so the local copy is shown; it lives only until this function returns.
    if (!taken.card) taken.card = &shown;
    RequireManager<UIManager>("UIManager").ShowRewardScreen(taken, std::move(OnGet));
}
