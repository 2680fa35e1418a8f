#include "tutorial/TutorialDriver.h"

#include "battle/ActionManager.h"
#include "battle/EarnScreen.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/SaveManagerExtenstions.h"
#include "battle/UIManager.h"
#include "battle/UpgradeScreen.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/render/ModelBuilder.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "tutorial/Blackout.h"
#include "tutorial/HighlightFinger.h"
#include "tutorial/Highlighter2D.h"
#include "tutorial/Highlighter3D.h"
#include "units/SceneManager.h"
#include "units/UnitManager.h"

using namespace Internal::Visuals::Tutorial;

namespace {

constexpr float kCardTextAbove = 330;  // canvas units above the card
const engine::Vec3 kDropTextOffset{0, 300, 0};  // canvas units above the marker
constexpr float kUpgradeTextBelow = -340;  // canvas units below the button
const engine::Color kMarkerColor{1.0f, 0.86f, 0.25f, 1};

int HandSoldiers(const ActionManager& actions) {
    const Deck::Data* hand = actions.handDeck();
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

// An offset from the image that puts the finger's text at the middle of the screen, above it:
// the first card sits at the screen's edge, and a text centred on it would run off.
engine::Vec3 CentredOffset(const engine::Image& image, float above) {
    const engine::Canvas* canvas = image.canvas() ? image.canvas()->rootCanvas() : nullptr;
    if (!canvas) return {0, above, 0};
    const engine::Vec2 at = engine::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), image.transform().position());
    return {(static_cast<float>(engine::Screen::width) * 0.5f - at.x) / canvas->scaleFactor(), above, 0};
}

engine::Camera* UiCamera() { return SceneManager::THIS() ? SceneManager::THIS()->uiCamera.get() : nullptr; }

}  // namespace

bool TutorialDriver::PlayRunning() const {
    const LevelManager* level = LevelManager::THIS();
    const ActionManager* actions = ActionManager::THIS();
    return (!playAllowed || playAllowed()) && level && level->PLAYING_LEVEL && actions && actions->deckManager && !actions->deckManager->Cards().empty() &&
           scene().time.timeScale > 0 && !ScreenOpen();
}

void TutorialDriver::HoldClock(bool hold) {
    if (GameManager* game = GameManager::THIS()) game->SetPaused(hold);
}

void TutorialDriver::Update() {
    switch (step_) {
        case Step::WaitingForPlay:
            if (!SaveManagerExtenstions::IsNotComplete(OnboardingStep::TEMP_STEP)) {
                step_ = Step::Done;
            } else if (PlayRunning()) {
                levelAtStart_ = SaveManager::THIS()->saveData.levelIndex;
                if (levelAtStart_ == 0) BeginCard();
                else step_ = Step::WaitingForWin;
            }
            break;
        case Step::Drop:
            if (ActionManager* actions = ActionManager::THIS(); actions && HandSoldiers(*actions) < handBefore_) EndDrop();
            break;
        case Step::WaitingForWin:
            if (SaveManager::THIS()->saveData.levelIndex != levelAtStart_ || levelAtStart_ > 0) {
                const UIManager* ui = UIManager::THIS();
                if (PlayRunning() && ui && ui->upgradeScreenToggleCanvasGroup && ui->upgradeScreenToggleCanvasGroup->interactable())
                    BeginUpgrade();
            }
            break;
        case Step::Upgrade:
            if (const UpgradeScreen* upgrade = UpgradeScreen::THIS(); upgrade && upgrade->Opened()) Finish();
            break;
        case Step::Card:
        case Step::Done:
            break;
    }
}

void TutorialDriver::BeginCard() {
    step_ = Step::Card;
    HoldClock(true);
    Internal::OptionCard::OptionCard& card = *ActionManager::THIS()->deckManager->Cards().front();
    engine::Weak<TutorialDriver> self(this);
    Highlighter2D::Highlight(UiCamera(), card.backgroundImage, kBlackoutDelay,
                             [self] {
                                 if (self) self->BeginDrop();
                             },
                             0.2f, kCardText, CentredOffset(*card.backgroundImage, kCardTextAbove));
}

void TutorialDriver::BeginDrop() {
    step_ = Step::Drop;
    const UnitManager* units = UnitManager::THIS();
    const SceneManager* cameras = SceneManager::THIS();
    engine::Vec3 base = units->playerBuilding->transform().position();
    engine::Vec3 toEnemy = units->enemyBuilding->transform().position() - base;
    toEnemy.y = 0;
    const engine::Vec3 point = base + glm::normalize(toEnemy) * kDropAhead;
    engine::ModelBuilder model(scene(), "Drop Marker");
    engine::GameObject* disc = model.Part(engine::PrimitiveType::Cylinder, engine::Vec3(0), {kMarkerSize, 0.02f, kMarkerSize}, kMarkerColor);
    engine::GameObject& root = disc->transform().parent()->gameObject();
    root.transform().SetPosition({point.x, 0.01f, point.z});
    marker_ = &root;
    Highlighter3D* h = Highlighter3D::Highlight(cameras->gameCamera.get(), *disc, UiCamera(), 0, nullptr, 0.2f, kDropText, kDropTextOffset);
    h->AutoClose(false);
    // The player drags a card out of the dimmed hand onto the ground: nothing may block that.
    Blackout::THIS()->SetBlock(false);
    handBefore_ = HandSoldiers(*ActionManager::THIS());
}

void TutorialDriver::EndDrop() {
    Highlighter3D::THIS()->Complete();
    if (engine::GameObject* m = marker_.get()) scene().Destroy(m);
    step_ = Step::WaitingForWin;
    HoldClock(false);
}

void TutorialDriver::BeginUpgrade() {
    step_ = Step::Upgrade;
    HoldClock(true);
    engine::CanvasGroup& toggle = *UIManager::THIS()->upgradeScreenToggleCanvasGroup;
    engine::Image* image = toggle.gameObject().GetComponentInChildren<engine::Image>();
    HighlightFinger::Create(UiCamera(), *image, kFadeDuration);
    HighlightFinger* h = HighlightFinger::Current();
    h->Fade(1, kFadeDuration, 0);
    h->SetText(kUpgradeText, CentredOffset(*image, kUpgradeTextBelow));
}

void TutorialDriver::Finish() {
    HighlightFinger::CloseStatic();
    SaveManagerExtenstions::SetComplete(OnboardingStep::TEMP_STEP);
    SaveManager::THIS()->Save();
    step_ = Step::Done;
}

void TutorialDriver::OnDestroy() {
    if (engine::GameObject* m = marker_.get()) scene().Destroy(m);
}
