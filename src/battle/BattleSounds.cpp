/*
 * Turns changes in the battle's state into sounds. Build loads the sounds and adds the listener
 * and the component; Start then hooks the hand's callbacks and begins the battle music. From there
 * LateUpdate polls, and each watcher compares the present value with the one it stored last frame,
 * so a sound marks a change and not a state. A watcher whose manager is absent skips its turn and
 * keeps its stored value.
 */
#include "battle/BattleSounds.h"

#include <functional>
#include <utility>

#include "battle/ActionManager.h"
#include "battle/EarnScreen.h"
#include "battle/UpgradeScreen.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SceneAudio.h"
#include "hand/DeckManager.h"
#include "meta/SavedMeta.h"
#include "meta/SavedMetaDisplay.h"
#include "sound/GameSounds.h"
#include "sound/MusicTracks.h"
#include "sound/TemplateSounds.h"
#include "units/Building.h"
#include "units/UnitManager.h"

namespace {

// The old callback moves into the new one and runs first; an empty one is skipped, as calling an
// empty std::function throws. Only the pointer to clip is kept, so the name must outlive the
// callback.
void Chain(std::function<void()>& callback, const char* clip) {
    callback = [inner = std::move(callback), clip] {
        if (inner) inner();
        engine::Audio::Play(clip, engine::AudioGroup::Interface);
    };
}

void PlayAtBase(engine::Scene& scene, const Building& base, const char* clip) {
    scene.audio().PlayAt(clip, engine::AudioGroup::Effects, base.transform().position(), 1, TemplateSounds::kFieldNearDistance);
}

}  // namespace

void BattleSounds::Build(engine::Scene& scene, engine::GameObject& battle, engine::GameObject& gameCamera) {
    GameSounds::Load(engine::Audio::mixer());
    gameCamera.AddComponent<engine::AudioListener>();
    scene.Create("Battle Sounds", &battle.transform())->AddComponent<BattleSounds>();
}

void BattleSounds::Start() {
    // After the placement code installed its callbacks: ours run after them.
    if (ActionManager* actions = ActionManager::THIS(); actions && actions->deckManager) {
        Internal::OptionCard::DeckManager& hand = *actions->deckManager;
        Chain(hand.OnDragAndPick, GameSounds::kCardPick);
        Chain(hand.OnClickAndPick, GameSounds::kCardPick);
        Chain(hand.OnCardDropped, GameSounds::kCardDrop);
    }
    engine::Audio::PlayMusic(MusicTracks::kBattle);
}

void BattleSounds::LateUpdate() {
    WatchBases();
    WatchCoins();
    WatchScreens();
    WatchPlacements();
}

void BattleSounds::WatchBases() {
    UnitManager* units = UnitManager::THIS();
    if (!units) return;
    auto watch = [this](const Building* base, int& last, bool player) {
        if (!base) return;
        // Only a drop sounds: 100 to 80 is a hit, 20 to 0 the fall. The stored 0 at the start, and
        // a base restored to full health, stay silent.
        if (base->currentHealth < last) {
            PlayAtBase(scene(), *base, base->currentHealth > 0 ? GameSounds::kBaseHit : GameSounds::kBaseFall);
            if (base->currentHealth <= 0 && player) engine::Audio::Play(GameSounds::kLoseSting, engine::AudioGroup::Effects);
        }
        last = base->currentHealth;
    };
    watch(units->playerBuilding, playerBaseHealth_, true);
    watch(units->enemyBuilding, enemyBaseHealth_, false);
}

void BattleSounds::WatchCoins() {
    auto* meta = Internal::SavedMeta::SavedMeta::THIS();
    if (!meta || !meta->Has("coin")) return;
    int coins = meta->GetMeta("coin").Amount();
    // The initial -1 means no reading yet, so a loaded balance of 50 is silent and a later 53
    // plays one sound. Spending just lowers the mark.
    if (coins_ >= 0 && coins > coins_) engine::Audio::Play(GameSounds::kCoinLand, engine::AudioGroup::Interface);
    coins_ = coins;
}

void BattleSounds::WatchScreens() {
    EarnScreen* reward = EarnScreen::THIS();
    UpgradeScreen* upgrades = UpgradeScreen::THIS();
    const bool rewardOpen = reward && reward->Opened();
    const bool open = rewardOpen || (upgrades && upgrades->Opened());
    // Both screens count as one state: going from one to the other with no closed frame between
    // leaves the music running.
    if (open == screenOpen_) return;
    screenOpen_ = open;
    if (rewardOpen) engine::Audio::Play(GameSounds::kFanfare, engine::AudioGroup::Effects);
    engine::Audio::PlayMusic(open ? MusicTracks::kMenu : MusicTracks::kBattle);
}

void BattleSounds::WatchPlacements() {
    UnitManager* units = UnitManager::THIS();
    if (!units) return;
    const std::size_t blue = units->TeamUnits(Team::TEAM_BLUE).size();
    // Several soldiers added in one frame give one sound.
    if (blue > blueUnits_) engine::Audio::Play(GameSounds::kPlacement, engine::AudioGroup::Interface);
    blueUnits_ = blue;
}
