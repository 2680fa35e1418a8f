/*
 * Runs the player's placement from pick to soldier, and places soldiers for other callers through
 * PlaceSoldier. Start hooks the hand's callbacks; a pick or leaving the card area starts the
 * ground ray, whose reports create and move the flag. The flag is the shared state: without one
 * neither a drop nor a tap places anything, and PlaceUnitViaUser reads the spot from it.
 * GenerateDeck must have filled the hand first, because card views point into the records that
 * handDeck_ owns.
 */
#include "battle/ActionManager.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "battle/GameManager.h"
#include "battle/RequireManager.h"
#include "core/Helper.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteAtlas.h"
#include "hand/DeckManager.h"
#include "hand/EnvironmentRaycast.h"
#include "hand/OptionCard.h"
#include "hand/Pointer.h"
#include "hand/ScreenRaycast.h"
#include "units/Coin.h"
#include "units/PoolManager.h"
#include "units/SceneManager.h"
#include "units/Soldier.h"
#include "units/UnitManager.h"

using engine::Vec3;
using Internal::Core::Helper;
using Internal::OptionCard::OptionCard;

namespace {

const Vec3 kUp{0, 1, 0};
const engine::Color kFlagColor{1.0f, 0.85f, 0.2f, 1};

// One line per soldier, so a headless run shows who was placed where.
void LogPlacement(Team team, UnitType type, const std::string& card, const Vec3& at) {
    char line[160];
    // snprintf cuts a line that would pass 160 bytes, so a long card name shortens the log and
    // cannot overrun the buffer.
    std::snprintf(line, sizeof line, "PlaceSoldier %s %s %s at (%.3f, %.3f, %.3f)", std::string(TeamName(team)).c_str(),
                  std::string(UnitTypeName(type)).c_str(), card.c_str(), at.x, at.y, at.z);
    engine::Log::Info(line);
}

}  // namespace

// The wiring must be complete before Start runs. The callbacks capture this, so the deck manager
// must not call them once this object is gone.
void ActionManager::Start() {
    if (!deckManager || !screenRaycast_CardArea || !environmentRaycast)
        throw std::logic_error("ActionManager: the hand, the card area and the ground ray must be wired (BuildPlacement)");
    deckManager->OnDragAndPick = [this] { OnPick(); };
    deckManager->OnClickAndPick = [this] { OnPick(); };
    deckManager->OnCardDropped = [this] { OnCardDropped(); };
}

void ActionManager::OnPick() {
    ShowPlaceableGround(true);
    // For a card picked inside the card area the ray waits until Event_UserExitedLocation starts
    // it.
    const bool inside = screenRaycast_CardArea->Inside;
    deckManager->OnEnteredDectArea(inside);
    if (!inside) StartGroundRay();
}

void ActionManager::OnCardDropped() {
    // A drop on the HUD, outside the window or past the placeable half sends the card home.
    if (flag && deckManager->CardSelected() && deckManager->DraggingCard && PointerOnField()) PlaceUnitViaUser();
    // Comes after the placement, which still needs the flag.
    StopFlagging();
    ShowPlaceableGround(false);
}

bool ActionManager::PointerOnField() {
    const engine::Vec2 at = Internal::Raycast::Pointer::Position(scene().input);
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(engine::Screen::width) || at.y >= static_cast<float>(engine::Screen::height))
        return false;
    // With no event system in the scene the UI test is skipped and the ray alone decides.
    if (const engine::EventSystem* events = engine::EventSystem::Current(scene()); events && events->IsPointerOverUI(at))
        return false;
    bool found = false;
    // Relies on ForceUpdate calling back before it returns, as found is a local read right after.
    // A hit also moves the flag, or creates it, so callers can place at the pointer's present
    // spot.
    environmentRaycast->ForceUpdate(GameCamera(), environmentLayerMask, [this, &found](Vec3 position, engine::GameObject*) {
        found = true;
        SetFlagPosition(position);
    });
    return found;
}

void ActionManager::ShowPlaceableGround(bool shown) {
    if (engine::GameObject* tint = placeableTint.get(); tint && tint->activeSelf() != shown) tint->SetActive(shown);
}

const engine::Camera* ActionManager::GameCamera() const { return RequireManager<SceneManager>("SceneManager").gameCamera.get(); }

Internal::Raycast::OnPositionFound ActionManager::FlagFollower() {
    return [this](Vec3 position, engine::GameObject* hit) { OnPositionFound(position, hit); };
}

void ActionManager::StartGroundRay() { environmentRaycast->StartChecking(GameCamera(), environmentLayerMask, FlagFollower()); }

void ActionManager::GenerateDeck(const Deck::Data& referenceDeckData) {
    std::unique_ptr<Deck::Data> clone = Deck::Data::Clone(referenceDeckData);
    const Internal::Game::Constants& constants = RequireManager<GameManager>("GameManager").constants();
    const engine::SpriteAtlas& sprites = engine::SpriteAtlas::Default();
    // Look every type up before the first card view is taken, so a missing one leaves the hand empty.
    for (const auto& record : *clone->_Cards) constants.GetUnitVisualData(record->unitType);
    for (const auto& record : *clone->_Cards) {
        OptionCard* view = deckManager->GetNewCard();
        const auto& visuals = constants.GetUnitVisualData(record->unitType);
        // A missing icon is only logged; the card still joins the hand and can be played.
        const engine::Sprite* icon = sprites.Find(visuals.unitIcon);
        if (!icon)
            engine::Log::Error("hand: no sprite \"" + visuals.unitIcon + "\" for the icon of " +
                               std::string(UnitTypeName(record->unitType)) + " cards");
        view->SetIcon(icon).SetInfo(visuals.unitInfo).SetAmount(record->spawnAmount);
        // A raw pointer into the clone. Moving the clone into handDeck_ below moves only
        // ownership, so the record stays where it is and the pointer holds until handDeck_ is
        // reset or replaced.
        Card::Data* data = record.get();
        view->GenericData = data;
        // Called once per soldier placed: an amount of 3 becomes 2 in the record and on the view
        // together.
        view->OnCardUsed = [view, data] { view->SetAmount(--data->spawnAmount); };
        deckManager->AddCard(view);
    }
    if (!clone->_Cards->empty()) deckManager->Setup();
    handDeck_ = std::move(clone);
}

void ActionManager::OnPositionFound(Vec3 position, engine::GameObject* /*hit*/) { SetFlagPosition(position); }

void ActionManager::SetFlagPosition(Vec3 position) {
    // Made on the first ground hit, so a flag means that the ray has found ground since the last
    // one was removed. The material is kept and shared by later flags.
    if (!flag) {
        engine::GameObject* marker = scene().Create("Flag");
        marker->hideInHierarchy = true;
        marker->transform().SetLocalScale(Vec3(kFlagScale));
        auto* renderer = marker->AddComponent<engine::MeshRenderer>();
        renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
        if (!flagMaterial_) flagMaterial_ = engine::Material::Make("Unlit", kFlagColor);
        renderer->SetSharedMaterial(flagMaterial_);
        flag = marker;
    }
    flag->transform().SetPosition(position);
    // Uses the same facing call as PlaceUnitViaUser, so the preview looks the way the placed
    // soldier will.
    if (Unit* halo = haloUnit.get()) halo->SetPosAndForward(StandingPoint(position), Helper::GetForwardIgnoreY(position, Vec3(0)));
}

// Lifts the point first and then looks for the mesh near it. With no nav world, or no mesh within
// placementExtent, ground (2, 0, 3) gives (2, 0.083, 3).
Vec3 ActionManager::StandingPoint(Vec3 ground) const {
    const Vec3 at = ground + kUp * kSoldierHeight;
    if (const engine::NavWorld* nav = engine::NavWorld::Of(scene()))
        if (std::optional<Vec3> onMesh = nav->SamplePosition(at, nav->settings().placementExtent)) return *onMesh;
    return at;
}

Card::Data* ActionManager::CurrentCardData() const {
    if (!deckManager->CardSelected()) return nullptr;
    // The cast holds because GenerateDeck stores a Card::Data pointer in each view's GenericData.
    // The record belongs to handDeck_, not to the caller.
    return static_cast<Card::Data*>(deckManager->SelectedCard()->GenericData);
}

void ActionManager::CreateHalo() {
    // One halo at a time, and none before the ray has hit ground.
    if (haloUnit || !flag) return;
    Card::Data* data = CurrentCardData();
    if (!data) return;
    const Vec3 ground = flag->transform().position();
    Unit* halo = RequireManager<UnitManager>("UnitManager")
                     .SpawnUnit(data->unitType, soldierParent, StandingPoint(ground), Helper::GetForwardIgnoreY(ground, Vec3(0)), Vec3(1));
    // A preview only: it stands still and is never registered, so nothing targets it.
    halo->SetEnabled(false);
    halo->SetMaxHealth(data->maxHealth);
    halo->SetTeam(Team::TEAM_BLUE);
    halo->OnPlace();
    // Drops whatever kill handlers the unit came with, so removing the preview pays no reward.
    halo->OnKilledCallback.Clear();
    haloUnit = halo;
}

void ActionManager::DestroyHalo() {
    if (Unit* halo = haloUnit.get()) halo->Deconstruct();
    haloUnit.Reset();
}

void ActionManager::DestroyFlag() {
    if (engine::GameObject* marker = flag.get()) scene().Destroy(marker);
    // Cleared at once, so the flag tests in the rest of this frame already see none.
    flag.Reset();
}

void ActionManager::StopFlagging() {
    // The ray stops first: a report arriving after DestroyFlag would create a new flag.
    environmentRaycast->StopChecking();
    DestroyFlag();
    DestroyHalo();
}

void ActionManager::Event_UserEnterCardLocation() {
    if (deckManager->CardSelected()) {
        deckManager->OnEnteredDectArea(true);
        environmentRaycast->StopChecking();
    }
    DestroyFlag();
    DestroyHalo();
}

void ActionManager::Event_UserExitedLocation() {
    if (!deckManager->CardSelected()) return;
    deckManager->OnEnteredDectArea(false);
    // Before CreateHalo, which gives up when no flag exists.
    StartGroundRay();
    if (deckManager->DraggingCard) CreateHalo();
}

void ActionManager::LateUpdate() {
    // Catches a card that lost its selection without a drop.
    if (!deckManager->CardSelected()) ShowPlaceableGround(false);
    if (!flag) return;
    const engine::Input& input = scene().input;
    if (Internal::Raycast::Pointer::WentDown(input)) {
        // Must come before the flag's position is read, since it moves the flag to the pointer.
        // The position is stored even when nothing is placed, so painting measures from the press.
        const bool onField = PointerOnField();
        lastEnvironmentPosition = flag->transform().position();
        if (onField && deckManager->CardSelected() && !deckManager->DraggingCard) PlaceUnitViaUser();
    }
    // Holding and moving paints soldiers along the path, one per minimumDistanceToPlace of ground.
    if (flag && Internal::Raycast::Pointer::Held(input) && deckManager->CardSelected() && !deckManager->DraggingCard) {
        // The flag was tested again above because a tap that spends the card destroys it. On the
        // frame of the press this distance is zero, so a tap does not place twice.
        drag = lastEnvironmentPosition - flag->transform().position();
        // At most one painted placement a frame: with a minimum of 1, a jump of 3 units places
        // once, at the new point, and measuring restarts there.
        if (glm::length(drag) >= minimumDistanceToPlace) {
            lastEnvironmentPosition = flag->transform().position();
            PlaceUnitViaUser();
        }
    }
}

void ActionManager::PlaceUnitViaUser() {
    Card::Data* data = CurrentCardData();
    if (!data || !data->CanAct() || !flag) return;
    OptionCard* card = deckManager->SelectedCard();
    const bool atOnce = RequireManager<GameManager>("GameManager").constants().spawnAtOnce;
    UnitManager& units = RequireManager<UnitManager>("UnitManager");
    // Never more in one frame than the crowd takes: the rest stay on the card.
    const int count = std::min(atOnce ? data->spawnAmount : 1, units.CrowdRoom());
    const Vec3 point = flag->transform().position();
    const Vec3 facing = Helper::GetForwardIgnoreY(point, Vec3(0));
    // With 5 soldiers on the card and room for 3, three are placed and two stay. With no room the
    // loop is skipped and the card is kept.
    for (int i = 0; i < count; ++i) {
        Vec3 offset(0);
        // A lone soldier lands exactly on the flag; several spread over a square of 2 by 2 units
        // round it.
        if (count != 1) {
            offset.x = engine::Random::Range(-kScatter, kScatter);
            offset.z = engine::Random::Range(-kScatter, kScatter);
        }
        const Vec3 at = point + offset + kUp * kSoldierHeight;
        Soldier* soldier = units.SpawnUnit<Soldier>(data->unitType, soldierParent, at, facing, Vec3(1));
        soldier->SetStats(data->maxHealth, data->damage, data->fireRate, data->accuracy, data->range, data->speed);
        soldier->SetTeam(Team::TEAM_BLUE);
        // Set before SearchForEnemy runs. It holds the unit manager by reference, so the manager
        // must outlive the soldier.
        soldier->OnRequestEnemyUnit = [&units](Unit& member) { return units.GetEnemyUnit(member); };
        // The hand's soldiers throw no coin when they fall; PlaceSoldier adds that handler for its
        // own.
        soldier->OnKilledCallback.Clear();
        soldier->OnPlace();
        soldier->SearchForEnemy();
        soldier->SetEnabled(true);
        units.AddUnit(*soldier);
        LogPlacement(Team::TEAM_BLUE, data->unitType, "hand", at);
        if (card->OnCardUsed) card->OnCardUsed();
    }
    // Runs after the loop has spent the amounts. An empty card leaves the hand and its flag goes
    // too, so callers must test flag again.
    if (!data->CanAct()) {
        deckManager->RemoveCard(card);
        StopFlagging();
    }
}

void ActionManager::PlaceSoldier(Team teamTag, const Card& data, Vec3 position, Vec3 /*forward*/, bool raider) {
    UnitManager& units = RequireManager<UnitManager>("UnitManager");
    const Vec3 at = position + kUp * kSoldierHeight;
    Soldier* soldier = units.SpawnUnit<Soldier>(data.unitType, soldierParent, at, Vec3(0, 0, -1), Vec3(1));
    soldier->SetStats(data.maxHealth, data.damage, data.fireRate, data.accuracy, data.range, data.speed);
    soldier->SetTeam(teamTag);
    soldier->raider = raider;
    // Splash comes from the tuning by unit type, not from the card.
    const Internal::Game::Constants::SplashData splash = units.tuning().SplashOf(data.unitType);
    soldier->splashRadius = splash.radius;
    soldier->splashShare = splash.share;
    soldier->OnRequestEnemyUnit = [&units](Unit& member) { return units.GetEnemyUnit(member); };
    // The reward: SOLDIER_BASIC throws its coin at speed 1, up to SOLDIER_TANK at 5.
    soldier->OnKilledCallback.Add(this, [](Unit& fallen) {
        Coin* coin = RequireManager<PoolManager>("PoolManager").Spawn<Coin>("coin");
        // No coin from the pool means no reward, and the fall goes on as usual.
        if (!coin) return;
        // The speed is the enum's number less 4, so a type numbered 7 throws at 3; renumbering
        // UnitType changes the rewards.
        coin->Ignite(fallen.transform().position() + kUp, static_cast<float>(static_cast<int>(fallen.unitType) - 4), 1);
    });
    soldier->OnPlace();
    soldier->SearchForEnemy();
    soldier->SetEnabled(true);
    units.AddUnit(*soldier);
    LogPlacement(teamTag, data.unitType, data.name, at);
}

void ActionManager::Deconstruct() {
    // The hand goes before handDeck_ is reset, since its views hold raw pointers to those records.
    deckManager->Deconstruct();
    ShowPlaceableGround(false);
    environmentRaycast->StopChecking();
    DestroyHalo();
    DestroyFlag();
    handDeck_.reset();
}
