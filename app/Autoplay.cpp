/*
 * Turns the state of the running game into a queue of pointer steps and feeds the scene's input
 * one step a frame. A new gesture is planned only when the queue is empty, so decisions rest on
 * what the game shows after the last gesture has played out. Plan asks the planners in a fixed
 * order, from screens that cover the game down to placing a card. A planner that returns true
 * claims the frame, even when it queued nothing and only waits. The settle times, the placement
 * marks and held_ carry what must be remembered from one plan to the next.
 */
#include "Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "AutoplayTutorial.h"
#include "adservice/AdService.h"
#include "adservice/FullScreenAd.h"
#include "battle/ActionManager.h"
#include "battle/EarnScreen.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "battle/UpgradeScreen.h"
#include "data/Upgrader.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/nav/NavWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "hand/ScreenRaycast.h"
#include "units/Building.h"
#include "units/SceneManager.h"
#include "units/UnitManager.h"

using engine::Vec2;
using engine::Vec3;

#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/Window.h"

namespace {

constexpr int kGlideFrames = 14;          // frames of a drag from the card to the ground
constexpr int kTapGlideFrames = 6;        // frames the pointer moves from a tapped card to the ground
// The gesture mix: shares of placements made by a drag and by two taps; the rest paint a line.
constexpr float kDragShare = 0.5f;
constexpr float kTapShare = 0.3f;
constexpr int kPaintFrames = 24;          // frames of a painted line
constexpr float kPaintLength = 2.6f;      // world units: three soldiers at one per world unit
constexpr float kScreenMargin = 24;       // pixels kept from the screen's edges
constexpr float kAheadShare = 0.45f;      // of the way from the base to the threat
constexpr float kAheadMin = 2.2f;         // world units in front of the base
constexpr float kAheadMax = 6.0f;
constexpr float kJitter = 0.7f;           // world units of scatter around the chosen point
constexpr float kMeshSnap = 1.5f;         // world units a point may be moved onto the walkable mesh
constexpr int kGroundTries = 6;

// Where a UI rectangle's centre lies on the screen.
Vec2 ScreenCentre(const engine::Transform& transform) {
    // The cast is unchecked, so the transform must belong to a UI object. The mean of the four
    // world corners is the centre even when the rectangle is rotated or scaled.
    const auto& rect = static_cast<const engine::RectTransform&>(transform);
    std::array<Vec3, 4> corners = rect.GetWorldCorners();
    Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    const engine::Canvas* canvas = transform.gameObject().GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
}

// A control of a screen by its object's name.
const engine::Transform* FindByName(const engine::Transform& root, std::string_view name) {
    // Depth first, starting with the root itself: of several objects with the same name, the first
    // in child order wins.
    if (root.gameObject().name == name) return &root;
    for (const engine::Transform* child : root.children())
        if (const engine::Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

// Whether a tap can reach the control: its own object needs an Image that takes raycasts, and it
// must be active in the hierarchy.
bool Catches(const engine::Component& control) {
    const auto* image = control.gameObject().GetComponent<engine::Image>();
    return image && image->raycastTarget() && control.gameObject().activeInHierarchy();
}

// Zero when the team has no living health on the field, which PlanPlacement reads for the red team
// as no enemy about.
float TeamHealth(const UnitManager& units, Team team) {
    float total = 0;
    for (const auto& [tag, list] : units.spawnedUnitsDic)
        if (tag == team)
            for (const Unit* unit : list) total += static_cast<float>(unit->currentHealth);
    return total;
}

// Compares squared distances on the ground plane, as only their order matters and height should
// not count. Units of teams other than blue are enemies here; null when there are none.
const Unit* NearestEnemyTo(const UnitManager& units, Vec3 point) {
    const Unit* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [tag, list] : units.spawnedUnitsDic) {
        if (tag == Team::TEAM_BLUE) continue;
        for (const Unit* unit : list) {
            Vec3 d = unit->transform().position() - point;
            float distance = d.x * d.x + d.z * d.z;
            if (distance < bestDistance) {
                best = unit;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// The cheapest upgrade goes to the lowest-level card, the first of equals.
// Whether the coins buy the next upgrade of the card at index; none of a card at its cap.
bool Affordable(const SaveData& record, const Deck::Data* deck, int index, const CardGrowth& growth) {
    // LowestLevelCard and PlanShop give -1 for no card. This test must come first, since the deck
    // may be null then.
    if (index < 0) return false;
    const Card::Data& card = *(*deck->_Cards)[static_cast<std::size_t>(index)];
    return !Upgrader::AtCap(card) && record.coinCount >= Upgrader::Price(card, growth);
}

// The strict comparison keeps the first of equals: levels 3, 2, 2 give index 1. An empty deck
// gives -1.
int LowestLevelCard(const Deck::Data& deck) {
    int best = -1;
    for (std::size_t i = 0; i < deck._Cards->size(); ++i)
        if (best < 0 || (*deck._Cards)[i]->level < (*deck._Cards)[static_cast<std::size_t>(best)]->level) best = static_cast<int>(i);
    return best;
}

}  // namespace

// Plays one step a frame, so a press and its release reach the input in different frames. Planning
// may leave the queue empty, and then the input is not touched.
void Autoplay::BeforeFrame(engine::Scene& scene) {
    if (steps_.empty()) Plan(scene);
    // Between gestures the pointer stays where it was left, so a person's mouse works too.
    if (steps_.empty()) return;
    PointerStep step = steps_.front();
    steps_.pop_front();
    if (step.down) scene.input.PointerDown(step.position);
    else if (step.up) scene.input.PointerUp(step.position);
    else scene.input.PointerMove(step.position);
    // Follows the steps played, not those queued. As planning waits for an empty queue, Press and
    // Plan read the true state of the button.
    held_ = (held_ || step.down) && !step.up;
}

// Steps with neither flag set are plain moves, so this also serves as a pause of that many frames.
void Autoplay::Hover(Vec2 at, int frames) {
    for (int i = 0; i < frames; ++i) steps_.push_back({at});
}

// Four frames when nothing is held: two moves, the press, the release.
void Autoplay::Tap(Vec2 at) {
    Press(at);
    steps_.push_back({at, false, true});
}

void Autoplay::Press(Vec2 at) {
    if (held_) steps_.push_back({at, false, true});  // a press left held is let go first
    Hover(at, 2);
    steps_.push_back({at, true, false});
}

void Autoplay::Drag(Vec2 from, Vec2 to) {
    Press(from);
    Carry(from, to);
}

// Takes 20 frames: 14 gliding, 3 resting on the target, the release, and 2 more before anything
// new is planned. Expects the button to be down already, as after Press.
void Autoplay::Carry(Vec2 from, Vec2 to) {
    Glide(from, to, kGlideFrames);
    Hover(to, 3);
    steps_.push_back({to, false, true});
    Hover(to, 2);
}

// Counts from 1, so the start is not repeated and the last step lands exactly on the end: with 14
// frames the first step covers 1/14 of the way.
void Autoplay::Glide(Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) steps_.push_back({from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))});
}

bool Autoplay::MenuShowing(engine::Scene& scene) {
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::LoadingManager* loading = framework::LoadingManager::Existing();
    framework::UINode* node = nullptr;
    return ui && ((loading && loading->IsLoading()) || (ui->GetNode("MenuTouchArea", node) && node->IsVisible()));
}

// Picks one button of the menu or of an open end window, lets the screen settle, then taps it.
// While a scene loads it returns false and the later planners get their turn; PlanShop holds back
// by itself through MenuShowing.
bool Autoplay::PlanShell(engine::Scene& scene) {
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::LoadingManager* loading = framework::LoadingManager::Existing();
    if (!ui || (loading && loading->IsLoading())) return false;
    framework::UINode* node = nullptr;
    const engine::Transform* target = nullptr;
    bool training = false;
    bool gift = false;
    if (ui->GetNode("MenuTouchArea", node) && node->IsVisible()) {
        target = &node->transform();
        framework::UINode* menu = nullptr;
        // If the button isn't found, the touch area stays the target and trainingDue_ stays set
        // for the next menu.
        if (trainingDue_ && ui->GetNode("Menu", menu))
            if (const engine::Transform* button = FindByName(menu->transform(), "Training Button")) {
                target = button;
                training = true;
            }
    } else {
        for (const char* window : {"LoseScreen", "WinScreen"})
            if (ui->GetNode(window, node) && static_cast<framework::Window*>(node)->IsOpen()) target = FindByName(node->transform(), "Button");
        framework::UINode* lose = nullptr;
        // The gift goes before the window's main button, once for each time the window is up.
        // After its tap giftTaken_ is set, so the next plan falls through to the main button.
        if (target && settings_.takeGift && !giftTaken_ && ui->GetNode("LoseScreen", lose) && static_cast<framework::Window*>(lose)->IsOpen())
            if (const engine::Transform* button = FindByName(lose->transform(), "Gift Button"); button && button->gameObject().activeInHierarchy()) {
                target = button;
                gift = true;
            }
    }
    // No shell screen is up: the next one must settle from the start, and the next lose window may
    // offer its gift again.
    if (!target) {
        shellSeenAt_ = -1;
        giftTaken_ = false;
        return false;
    }
    // A screen gets time to pop in, as a person needs time to see it.
    const float now = scene.time.unscaledTime;
    if (shellSeenAt_ < 0) shellSeenAt_ = now;
    // Measured in real time, so a paused game clock does not stretch it: a screen first seen at
    // 12.0 is tapped from 12.5 on. Returning true keeps the other planners off meanwhile.
    if (now - shellSeenAt_ < kScreenSettle) return true;
    // If the screen is still there after the tap, it gets a whole settle time again before the
    // next one.
    shellSeenAt_ = -1;
    if (training) trainingDue_ = false;
    if (gift) giftTaken_ = true;
    Tap(ScreenCentre(*target));
    return true;
}

// The order matters: an ad or a shell screen covers the battle, and a tutorial step must be done
// before free play. A press still held once the tutorial lets go has to be finished before any new
// gesture.
void Autoplay::Plan(engine::Scene& scene) {
    // The marks belong to the clock of the old battle. Kept, a nextPlacement of 300 would hold
    // back every card until a clock that started again near zero had reached 300.
    if (LevelManager* level = LevelManager::THIS(); level && level != battle_.get()) {
        battle_ = level;
        marks_ = {};
    }
    if (PlanCloseAd()) return;
    if (PlanShell(scene)) return;
    if (PlanTutorial(scene)) return;
    if (held_) {
        PlanCarry(scene);
        return;
    }
    if (settings_.takeRewards && PlanReward(scene)) return;
    if (PlanShop(scene)) return;
    if (settings_.placeCards) PlanPlacement(scene);
}

bool Autoplay::PlanCloseAd() {
    const adservice::AdService* service = adservice::AdService::Instance();
    const adservice::FullScreenAd* ad = service ? service->fullScreenAd : nullptr;
    // An open ad claims the frame even before it can be closed, so nothing is tapped behind it.
    if (!ad || !ad->IsOpen()) return false;
    if (ad->Closable()) Tap(ScreenCentre(ad->closeButton->transform()));
    return true;
}

// A Wait gesture matches no branch: nothing is queued, but true is returned, so the bot stays
// still while the overlay changes.
bool Autoplay::PlanTutorial(engine::Scene& scene) {
    std::optional<TutorialGesture> gesture = PlanTutorialGesture(scene);
    if (!gesture) return false;
    const engine::Input& input = scene.input;
    if (gesture->kind == TutorialGesture::Kind::Tap) Tap(gesture->from);
    else if (gesture->kind == TutorialGesture::Kind::Press) Press(gesture->from);
    else if (gesture->kind == TutorialGesture::Kind::Drag && held_) Carry(input.pointerPosition, gesture->to);
    else if (gesture->kind == TutorialGesture::Kind::Drag) Drag(gesture->from, gesture->to);
    return true;
}

void Autoplay::PlanCarry(engine::Scene& scene) {
    const Vec2 at = scene.input.pointerPosition;
    std::optional<Vec3> ground = ChooseGround(scene);
    std::optional<Vec2> target = ground ? GroundScreenPoint(scene, *ground) : std::nullopt;
    // With nowhere to go, the card is let go where the pointer stands; otherwise the press would
    // stay held and block all further planning.
    if (!target) {
        steps_.push_back({at, false, true});
        return;
    }
    ++drags_;
    Carry(at, *target);
    // Counts as a placement, so the next card waits its usual gap.
    marks_.lastPlacement = scene.time.time;
    marks_.nextPlacement = scene.time.time + kMinimumGap;
}

// Claims the frame from the moment the button can be tapped, through the settle time, until the
// tap. screenSeenAt_ is shared with PlanShop.
bool Autoplay::PlanReward(engine::Scene& scene) {
    EarnScreen* earn = EarnScreen::THIS();
    if (!earn || !earn->Opened() || !earn->getButton || !Catches(*earn->getButton)) return false;
    const float now = scene.time.unscaledTime;
    if (screenSeenAt_ < 0) screenSeenAt_ = now;
    if (now - screenSeenAt_ >= kScreenSettle) {
        Tap(ScreenCentre(earn->getButton->transform()));
        screenSeenAt_ = -1;
    }
    return true;
}

// Runs as a small state machine over many calls, with at most one tap a call: open the screen,
// browse to the card, buy, and close once the coins run out. What to do next is read afresh from
// the save data and the screen each time.
bool Autoplay::PlanShop(engine::Scene& scene) {
    UpgradeScreen* shop = UpgradeScreen::THIS();
    UIManager* ui = UIManager::THIS();
    LevelManager* level = LevelManager::THIS();
    SaveManager* save = SaveManager::THIS();
    GameManager* game = GameManager::THIS();
    if (!shop || !ui || !level || !save || !game || !ui->upgradeScreenToggleCanvasGroup) return false;
    const engine::CanvasGroup& toggle = *ui->upgradeScreenToggleCanvasGroup;
    // Open means ready for taps: the screen reports itself opened and its close button takes
    // raycasts.
    const bool open = shop->Opened() && shop->closeButton && Catches(*shop->closeButton);
    if (shop->Opened() && !open) return true;  // still fading out
    const SaveData& record = save->saveData;
    const CardGrowth& growth = game->constants().growth;
    const Deck::Data* deck = record._PlayerDeck.get();
    const bool hasCards = deck && deck->_Cards && !deck->_Cards->empty();

    if (!open) {
        // A person leaves the menu before shopping; a shop opened over it would take the menu's
        // taps (TRAINING among them).
        if (MenuShowing(scene)) return false;
        // A new start time marks a new level, or the same one begun again, and makes one visit to
        // the shop due.
        if (level->levelBeginTimestep != marks_.lastLevelBegin) {
            marks_.lastLevelBegin = level->levelBeginTimestep;
            shopDue_ = settings_.buyUpgrades;
            doneShopping_ = !shopDue_;
        }
        if (!shopDue_) return false;
        int target = hasCards ? LowestLevelCard(*deck) : -1;
        bool affordable = Affordable(record, deck, target, growth);
        // Nothing to buy, or the toggle can't be pressed: the visit is over until the next level
        // start.
        if (!affordable || !toggle.interactable()) {
            shopDue_ = false;
            doneShopping_ = true;
            return false;
        }
        Tap(ScreenCentre(toggle.transform()));
        // Restarts the settle time, which then counts from the first plan that finds the screen
        // open.
        screenSeenAt_ = -1;
        return true;
    }

    const float now = scene.time.unscaledTime;
    if (screenSeenAt_ < 0) screenSeenAt_ = now;
    // Only the opening waits here. screenSeenAt_ stays set while the bot browses and buys, and
    // those taps are spaced by the hover after each.
    if (now - screenSeenAt_ < kScreenSettle) return true;
    // Chosen again on each call, because a purchase can move the lowest level elsewhere: levels 2,
    // 1, 1 become 2, 2, 1 after buying the second card, and the bot browses on to the third.
    int target = hasCards ? LowestLevelCard(*deck) : -1;
    bool affordable = Affordable(record, deck, target, growth);
    const engine::Transform& root = shop->transform();
    const engine::Transform* control = nullptr;
    // The toggle that opened the screen also closes it, and the visit ends here.
    if (!affordable) {
        control = &toggle.transform();
        shopDue_ = false;
        doneShopping_ = true;
        screenSeenAt_ = -1;
    } else if (shop->browser->currentIndex != target) {
        // One card further for each plan, until currentIndex is the target.
        control = FindByName(root, "Next");
    } else {
        control = FindByName(root, "Upgrade Button");
        ++upgrades_;
    }
    if (!control) {  // a screen without the expected controls: leave it as it is
        shopDue_ = false;
        doneShopping_ = true;
        return false;
    }
    Tap(ScreenCentre(*control));
    Hover(ScreenCentre(*control), 6);  // the card's bounce
    return true;
}

// Decides whether a card is due, finds a spot for it, then picks one of three gestures at random.
// Returns false without queueing anything when no card is due or no spot is found.
bool Autoplay::PlanPlacement(engine::Scene& scene) {
    ActionManager* actions = ActionManager::THIS();
    UnitManager* units = UnitManager::THIS();
    LevelManager* level = LevelManager::THIS();
    if (!actions || !units || !level || !level->PLAYING_LEVEL || !actions->deckManager || scene.time.timeScale <= 0) return false;
    Internal::OptionCard::DeckManager& hand = *actions->deckManager;
    if (hand.DraggingCard) return false;
    if (hand.CardSelected()) {  // left selected after tapping: tap it again to lower it
        Tap(ScreenCentre(hand.SelectedCard()->backgroundImage->transform()));
        Hover(ScreenCentre(hand.SelectedCard()->backgroundImage->transform()), 4);
        return true;
    }
    const std::vector<Internal::OptionCard::OptionCard*>& cards = hand.Cards();
    if (cards.empty()) return false;

    const float now = scene.time.time;
    if (now < marks_.nextPlacement) return false;
    const float theirs = TeamHealth(*units, Team::TEAM_RED);
    const float ours = TeamHealth(*units, Team::TEAM_BLUE);
    // Stamped with the level's start time, so it lapses by itself when another level begins. It
    // keeps the wholeHand pace going after the first wave has fallen.
    if (theirs > 0) marks_.enemySeenIn = level->levelBeginTimestep;
    // Against 100 enemy health, 80 of its own is too little (80 * 1.2 = 96) and a card is due; 90
    // is enough (108). With no enemy the push interval counts, and the initial lastPlacement of
    // -1e9 makes the first push due at once.
    bool due = theirs > 0 ? theirs > ours * kOutweigh : now - marks_.lastPlacement >= kPushInterval;
    // Replaces the rule above instead of adding to it. Counting from the later of the two times
    // makes the first card wait as well: with placeEvery 4 and a level begun at 10, it comes at
    // 14.
    if (settings_.placeEvery > 0) due = now - std::max(marks_.lastPlacement, level->levelBeginTimestep) >= settings_.placeEvery;
    else if (settings_.wholeHand && marks_.enemySeenIn == level->levelBeginTimestep) due = true;
    if (!due) return false;

    std::optional<Vec3> ground = ChooseGround(scene);
    std::optional<Vec2> target = ground ? GroundScreenPoint(scene, *ground) : std::nullopt;
    if (!target) {
        // Tries again after the gap and not in every frame, which would also draw random numbers
        // each time.
        marks_.nextPlacement = now + kMinimumGap;
        return false;
    }
    // Takes the cards in turn, whatever the size of the hand now: turn 7 with three cards gives
    // index 1.
    Internal::OptionCard::OptionCard& card = *cards[static_cast<std::size_t>(cardTurn_++) % cards.size()];
    const Vec2 cardPoint = ScreenCentre(card.backgroundImage->transform());
    // Below 0.5 is a drag, from 0.5 to below 0.8 two taps, and the rest a painted line.
    const float roll = engine::Random::Value();
    if (roll < kDragShare) {
        // Drag: press on the card, glide out of the hand onto the ground, let go there.
        ++drags_;
        Drag(cardPoint, *target);
    } else if (roll < kDragShare + kTapShare) {
        // Tap the card, then tap the ground.
        ++taps_;
        Tap(cardPoint);
        Glide(cardPoint, *target, kTapGlideFrames);
        Tap(*target);
    } else {
        // Tap the card, then hold on the ground and paint a line across it.
        const engine::NavWorld* nav = engine::NavWorld::Of(scene);
        // Moves an end of the line onto the walkable mesh and gives its screen point, or none if
        // either step fails. Without a mesh the point is used as it is.
        auto onField = [&](Vec3 p) -> std::optional<Vec2> {
            std::optional<Vec3> snapped = nav ? nav->SamplePosition(p, kMeshSnap) : std::optional<Vec3>(p);
            return snapped ? GroundScreenPoint(scene, *snapped) : std::nullopt;
        };
        // The line runs along the world's X axis with the chosen ground at its middle: for x = 4
        // from 2.7 to 5.3.
        std::optional<Vec2> start = onField(*ground - Vec3(kPaintLength * 0.5f, 0, 0));
        std::optional<Vec2> end = onField(*ground + Vec3(kPaintLength * 0.5f, 0, 0));
        // If either end is unusable, the line shrinks to a long press on the chosen point, which
        // has already passed the checks.
        if (!start || !end) {
            start = target;
            end = target;
        }
        ++paints_;
        Tap(cardPoint);
        Glide(cardPoint, *start, 6);
        Hover(*start, 1);
        // Pressed directly, as the pointer is already there. The button stays down through the
        // glide, and that makes it a line.
        steps_.push_back({*start, true, false});
        Glide(*start, *end, kPaintFrames);
        steps_.push_back({*end, false, true});
    }
    marks_.lastPlacement = now;
    marks_.nextPlacement = now + kMinimumGap;
    return true;
}

// Aims between the base and the threat, or a little ahead of the base, then scatters points around
// that aim until one is on the mesh and reachable on the screen.
std::optional<Vec3> Autoplay::ChooseGround(engine::Scene& scene) const {
    const UnitManager& units = *UnitManager::THIS();
    if (!units.playerBuilding || !units.enemyBuilding) return std::nullopt;
    const Vec3 base = units.playerBuilding->transform().position();
    const Vec3 enemyBase = units.enemyBuilding->transform().position();
    Vec3 toEnemy = enemyBase - base;
    toEnemy.y = 0;
    // At least 1, so the division below holds even if both bases stand on the same spot.
    const float fieldLength = std::max(glm::length(toEnemy), 1.0f);
    const Vec3 forward = toEnemy / fieldLength;
    // Forward turned by a right angle on the ground: (0, 0, 1) gives (1, 0, 0).
    const Vec3 side{forward.z, 0, -forward.x};

    Vec3 aim;
    if (const Unit* threat = NearestEnemyTo(units, base)) {
        Vec3 d = threat->transform().position() - base;
        d.y = 0;
        float distance = glm::length(d);
        // A threat standing on the base itself has no direction, so the way to the enemy base is
        // used.
        Vec3 direction = distance > 1e-3f ? d / distance : forward;
        // A threat 10 units away is met at 4.5; one at 3 would give 1.35 and is raised to 2.2; one
        // at 20 would give 9 and is cut to 6.
        aim = base + direction * std::clamp(distance * kAheadShare, kAheadMin, kAheadMax);
    } else {
        aim = base + forward * engine::Random::Range(kAheadMin + 0.5f, kAheadMin + 2.5f) + side * engine::Random::Range(-3.0f, 3.0f);
    }
    const engine::NavWorld* nav = engine::NavWorld::Of(scene);
    for (int attempt = 0; attempt < kGroundTries; ++attempt) {
        Vec3 point = aim + forward * engine::Random::Range(-kJitter, kJitter) + side * engine::Random::Range(-kJitter, kJitter);
        // Stay in the own half of the field.
        float along = glm::dot(point - base, forward);
        // Only the part along the field is pulled back, one unit short of the middle: in a field
        // of 20 the limit is 9, and a point at 11 moves back by 2.
        if (along > fieldLength * 0.5f - 1) point -= forward * (along - (fieldLength * 0.5f - 1));
        if (nav) {
            std::optional<Vec3> onMesh = nav->SamplePosition(point, kMeshSnap);
            // Each further attempt draws its own scatter, so a miss here doesn't doom the next.
            if (!onMesh) continue;
            point = *onMesh;
        }
        if (GroundScreenPoint(scene, point)) return point;
    }
    return std::nullopt;
}

// Where a pointer must go to hit this world point, or none if a press there would not reach the
// ground.
std::optional<Vec2> Autoplay::GroundScreenPoint(engine::Scene& scene, Vec3 world) const {
    const SceneManager* cameras = SceneManager::THIS();
    const engine::Camera* camera = cameras ? cameras->gameCamera.get() : nullptr;
    if (!camera) return std::nullopt;
    Vec3 screen = camera->WorldToScreenPoint(world);
    Vec2 point{screen.x, screen.y};
    // A z of zero or less is behind the camera, where x and y mean nothing. The margin leaves 24
    // to 516 on a screen 540 pixels wide.
    if (screen.z <= 0 || point.x < kScreenMargin || point.y < kScreenMargin ||
        point.x > static_cast<float>(engine::Screen::width) - kScreenMargin ||
        point.y > static_cast<float>(engine::Screen::height) - kScreenMargin)
        return std::nullopt;
    const ActionManager* actions = ActionManager::THIS();
    // The hand's own area is ruled out apart from the UI test below, by its rectangle alone.
    if (const auto* area = actions ? actions->screenRaycast_CardArea : nullptr; area && area->actionArea &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(*area->actionArea, point, area->canvas ? area->canvas->eventCamera() : nullptr))
        return std::nullopt;
    // Other UI under the pointer would take the press in place of the ground.
    if (const engine::EventSystem* events = engine::EventSystem::Current(scene); events && events->IsPointerOverUI(point)) return std::nullopt;
    return point;
}
