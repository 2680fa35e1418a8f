/*
 * Answers the tutorial's questions by reading the battle's global instances afresh on each call,
 * and keeps no state of its own. An instance that is absent gives the quiet answer: no soldiers,
 * no open screen, play not running, no camera. The text offset depends only on the image's canvas
 * and the screen width.
 */
#include "tutorial/BattleWatch.h"

#include "battle/ActionManager.h"
#include "battle/EarnScreen.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "units/SceneManager.h"
#include "battle/UpgradeScreen.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"

namespace BattleWatch {

// A zero or negative spawnAmount adds nothing, so amounts 5, -1 and 3 give 8. Zero also stands for
// a hand that does not exist yet.
int HandSoldiers() {
    const ActionManager* actions = ActionManager::THIS();
    const Deck::Data* hand = actions ? actions->handDeck() : nullptr;
    if (!hand || !hand->_Cards) return 0;
    int total = 0;
    for (const auto& card : *hand->_Cards) total += card->spawnAmount > 0 ? card->spawnAmount : 0;
    return total;
}

bool ScreenOpen() {
    const EarnScreen* earn = EarnScreen::THIS();
    const UpgradeScreen* upgrade = UpgradeScreen::THIS();
    return (earn && earn->Opened()) || (upgrade && upgrade->Opened());
}

// playAllowed is asked first, so it runs even when no level exists.
bool PlayRunning(const engine::Scene& scene, const std::function<bool()>& playAllowed) {
    const LevelManager* level = LevelManager::THIS();
    const ActionManager* actions = ActionManager::THIS();
    return (!playAllowed || playAllowed()) && level && level->PLAYING_LEVEL && actions && actions->deckManager &&
           !actions->deckManager->Cards().empty() && scene.time.timeScale > 0 && !ScreenOpen();
}

void HoldClock(bool hold) {
    if (GameManager* game = GameManager::THIS()) game->SetPaused(hold);
}

engine::Camera* UiCamera() { return SceneManager::THIS() ? SceneManager::THIS()->uiCamera.get() : nullptr; }

// Dividing by the root canvas's scale factor turns pixels into canvas units: on a screen 1080
// wide, an image at x 900 with factor 1.5 gets (540 - 900) / 1.5 = -240.
engine::Vec3 CentredOffset(const engine::Image& image, float above) {
    const engine::Canvas* canvas = image.canvas() ? image.canvas()->rootCanvas() : nullptr;
    if (!canvas) return {0, above, 0};
    const engine::Vec2 at = engine::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), image.transform().position());
    return {(static_cast<float>(engine::Screen::width) * 0.5f - at.x) / canvas->scaleFactor(), above, 0};
}

}  // namespace BattleWatch
