/*
 * Leads the player through the first steps of the game as a state machine: Update looks at step_
 * each frame and moves on when that step's condition holds, or leaves the move to a callback.
 * Starting at level 0 the path is Card, Drop, WaitingForWin, Reward, Upgrade, Shopping and Done.
 * Starting at a later level it goes from WaitingForWin straight to Upgrade and then to Done.
 */
#include "tutorial/TutorialDriver.h"

#include <utility>

#include "battle/ActionManager.h"
#include "battle/EarnScreen.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/SaveManagerExtenstions.h"
#include "battle/UIManager.h"
#include "battle/UpgradeScreen.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/render/ModelBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "tutorial/BattleWatch.h"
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

bool UpgradeToggleUsable() {
    const UIManager* ui = UIManager::THIS();
    return ui && ui->upgradeScreenToggleCanvasGroup && ui->upgradeScreenToggleCanvasGroup->interactable();
}

}  // namespace

bool TutorialDriver::PlayRunning() const { return BattleWatch::PlayRunning(scene(), playAllowed); }

void TutorialDriver::HoldClock(bool hold) { BattleWatch::HoldClock(hold); }

void TutorialDriver::Update() {
    switch (step_) {
        case Step::WaitingForPlay:
            if (!SaveManagerExtenstions::IsNotComplete(OnboardingStep::TEMP_STEP)) {
                step_ = Step::Done;
            } else if (PlayRunning()) {
                // The starting level picks the path now and later shows, by comparison, that the
                // level index has moved on.
                levelAtStart_ = SaveManager::THIS()->saveData.levelIndex;
                if (levelAtStart_ == 0) BeginCard();
                else step_ = Step::WaitingForWin;
            }
            break;
        case Step::Drop:
            // A drop in the soldier count means some were placed: with 5 counted at the start of
            // the step, 4 ends it.
            if (BattleWatch::HandSoldiers() < handBefore_) EndDrop();
            break;
        case Step::WaitingForWin:
            // A start at level 1 or later waits for no win, only for running play and a usable
            // upgrade button.
            if (levelAtStart_ > 0) {
                if (PlayRunning() && UpgradeToggleUsable()) BeginUpgrade();
            } else if (const EarnScreen* earn = EarnScreen::THIS();
                       earn && earn->Opened() && SaveManager::THIS()->saveData.levelIndex != levelAtStart_) {
                HoldReward();
            }
            break;
        case Step::Upgrade:
            if (const UpgradeScreen* upgrade = UpgradeScreen::THIS(); upgrade && upgrade->Opened()) Finish();
            break;
        case Step::Shopping:
            if (const UpgradeScreen* upgrade = UpgradeScreen::THIS(); !upgrade || !upgrade->Opened()) {
                step_ = Step::Done;
                // deal_ is emptied and the step set to Done before the call, so the held deal runs
                // once even if it leads back here.
                if (std::function<void()> deal = std::exchange(deal_, nullptr)) deal();
            }
            break;
        // Card is left through the highlight's success callback and Reward through the replaced
        // OnGet, so there is nothing to poll; Done is final.
        case Step::Card:
        case Step::Reward:
        case Step::Done:
            break;
    }
}

void TutorialDriver::BeginCard() {
    step_ = Step::Card;
    HoldClock(true);
    // Needs a dealt hand: the deck manager must be set and hold at least one card.
    Internal::OptionCard::OptionCard& card = *ActionManager::THIS()->deckManager->Cards().front();
    // The highlighter may outlive this driver, so its callback holds only a weak reference and
    // does nothing once the driver is gone.
    engine::Weak<TutorialDriver> self(this);
    Highlighter2D* h = Highlighter2D::Highlight(BattleWatch::UiCamera(), card.backgroundImage, kBlackoutDelay,
                                                [self] {
                                                    if (self) self->BeginDrop();
                                                },
                                                0.2f, kCardText, BattleWatch::CentredOffset(*card.backgroundImage, kCardTextAbove));
    // The press on the card is the start of its drag: the drop step follows in the same gesture.
    h->PressThrough(true);
}

void TutorialDriver::BeginDrop() {
    step_ = Step::Drop;
    const UnitManager* units = UnitManager::THIS();
    const SceneManager* cameras = SceneManager::THIS();
    engine::Vec3 base = units->playerBuilding->transform().position();
    engine::Vec3 toEnemy = units->enemyBuilding->transform().position() - base;
    // Dropping the height keeps the marker's distance level with the ground: an offset of (3, 5,
    // 4) becomes (3, 0, 4), with direction (0.6, 0, 0.8). The bases must differ in x or z, as a
    // zero vector has no direction.
    toEnemy.y = 0;
    const engine::Vec3 point = base + glm::normalize(toEnemy) * kDropAhead;
    engine::ModelBuilder model(scene(), "Drop Marker");
    engine::GameObject* disc = model.Part(engine::PrimitiveType::Cylinder, engine::Vec3(0), {kMarkerSize, 0.02f, kMarkerSize}, kMarkerColor);
    // The disc is a child of the model's root; the root is what gets placed, remembered and
    // destroyed, taking the disc with it.
    engine::GameObject& root = disc->transform().parent()->gameObject();
    root.transform().SetPosition({point.x, 0.01f, point.z});
    marker_ = &root;
    Highlighter3D* h = Highlighter3D::Highlight(cameras->gameCamera.get(), *disc, BattleWatch::UiCamera(), 0, nullptr, 0.2f, kDropText, kDropTextOffset);
    // A tap on the marker must not end this step; EndDrop completes it once soldiers have left the
    // hand, which is also why no success callback is passed.
    h->AutoClose(false);
    // The player drags a card out of the dimmed hand onto the ground: nothing may block that.
    Blackout::THIS()->SetBlock(false);
    handBefore_ = BattleWatch::HandSoldiers();
}

void TutorialDriver::EndDrop() {
    Highlighter3D::THIS()->Complete();
    if (engine::GameObject* m = marker_.get()) scene().Destroy(m);
    step_ = Step::WaitingForWin;
    // The clock has been held since BeginCard, through the whole drag, and runs again from here.
    HoldClock(false);
}

// The reward screen's GET would deal the next level at once: it leads to the upgrade step first,
// on the next level's field (its label, both bases standing), so the field shows what the
// upgrades are bought for.
void TutorialDriver::HoldReward() {
    step_ = Step::Reward;
    EarnScreen* earn = EarnScreen::THIS();
    engine::Weak<TutorialDriver> self(this);
    // The screen's own handler moves into deal_ and this one takes its place, so the next level is
    // dealt only when Shopping ends.
    deal_ = std::exchange(earn->OnGet, [self] {
        if (!self) return;
        // The saved index already names the next level, because HoldReward is reached only after
        // it has changed.
        if (LevelManager* level = LevelManager::THIS()) level->PresentLevel(SaveManager::THIS()->saveData.levelIndex);
        self->BeginUpgrade();
    });
}

void TutorialDriver::BeginUpgrade() {
    step_ = Step::Upgrade;
    HoldClock(true);
    // Relies on the toggle being set and having an Image on it or below it, as both are
    // dereferenced unchecked.
    engine::CanvasGroup& toggle = *UIManager::THIS()->upgradeScreenToggleCanvasGroup;
    engine::Image* image = toggle.gameObject().GetComponentInChildren<engine::Image>();
    HighlightFinger::Create(BattleWatch::UiCamera(), *image, kFadeDuration);
    HighlightFinger* h = HighlightFinger::Current();
    h->Fade(1, kFadeDuration, 0);
    h->SetText(kUpgradeText, BattleWatch::CentredOffset(*image, kUpgradeTextBelow));
}

void TutorialDriver::Finish() {
    HighlightFinger::CloseStatic();
    // Progress is saved as soon as the upgrade screen opens, so quitting while shopping doesn't
    // repeat the tutorial.
    SaveManagerExtenstions::SetComplete(OnboardingStep::TEMP_STEP);
    SaveManager::THIS()->Save();
    // deal_ is set only on the path through Reward; without it no deal is waiting for the upgrade
    // screen to close.
    step_ = deal_ ? Step::Shopping : Step::Done;
}

void TutorialDriver::OnDestroy() {
    // Covers a driver destroyed in the middle of the drop step; after EndDrop the weak reference
    // no longer yields a marker to destroy.
    if (engine::GameObject* m = marker_.get()) scene().Destroy(m);
}
