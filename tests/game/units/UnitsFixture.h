#pragma once
// A small battle for the units tests: the battle scene as the game wires it (its real
// battlefield and walkable mesh, the units wiring, both bases, the coin counter), three cards and
// a level whose only wave comes long after any test ends, a fixed seed, a frame step that is
// exact in binary (1/64 s) so timings compare to the frame, and soldiers placed the way the
// placement code places them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSetup.h"
#include "data/GameAssets.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "meta/SavedMeta.h"
#include "tests/game/Support.h"
#include "units/Building.h"
#include "units/ParticleManager.h"
#include "units/PoolManager.h"
#include "units/SceneManager.h"
#include "units/Skin.h"
#include "units/Soldier.h"
#include "units/UnitManager.h"
#include "units/feedback/ProgressBar.h"

namespace unitstest {

using engine::Vec3;
using Internal::SavedMeta::SavedMeta;
using Internal::SavedMeta::SavedMetaDisplay;

inline constexpr float kFrame = testsupport::kExactFrame;
inline constexpr float kHeight = 0.083f;     // placement height above the ground point

class UnitsFixture : public testsupport::BattleBase {
protected:
    UnitsFixture() : BattleBase(kFrame, 5) {}

    void SetUp() override {
        BattleBase::SetUp();
        basic = &AddCard("basic", UnitType::SOLDIER_BASIC);
        heavy = &AddCard("heavy", UnitType::SOLDIER_HEAVY);
        sniper = &AddCard("sniper", UnitType::SOLDIER_SNIPER);
        auto deck = std::make_unique<Deck>();
        deck->cards = {basic, heavy};
        deck->maxBuildingHealh = 100;
        Internal::Game::Constants& c = assets.constants;
        c.playerDefaultDeck = assets.decks.emplace("start", std::move(deck)).first->second.get();
        auto calm = std::make_unique<TimedDeck>();
        calm->maxBuildingHealh = 100;
        calm->timedCards = {{{basic}, 1e6f}};
        c.enemyDecksPerLevel = {assets.timedDecks.emplace("calm", std::move(calm)).first->second.get()};
        c.playerRewards = {heavy};
        c.teams = {{Team::TEAM_BLUE, kBlue, {0, 0, 0, 1}, "skin_blue"},
                   {Team::TEAM_RED, kRed, {0, 0, 0, 1}, "skin_red"},
                   {Team::TEAM_GRAY, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, "skin_gray"}};
        c.unitVisualData = {{UnitType::SOLDIER_BASIC, "info", "icon_basic"},
                            {UnitType::SOLDIER_HEAVY, "info", "icon_heavy"},
                            {UnitType::SOLDIER_SNIPER, "info", "icon_sniper"}};
    }

    // The scene, started by one frame: the level is loaded, both bases armed.
    void Build() {
        BuildScene(assets);
        Step();
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f))); }
    // Steps until done answers true; false when maxSeconds pass first.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 30) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // A soldier of card for team at ground point, wired as placement wires it.
    Soldier& Place(Team team, const Card& card, Vec3 ground, bool raider = false) {
        Vec3 forward = team == Team::TEAM_RED ? Vec3(0, 0, -1) : Vec3(0, 0, 1);
        Soldier* s = units().SpawnUnit<Soldier>(card.unitType, soldierParent(), ground + Vec3(0, kHeight, 0), forward, Vec3(1));
        s->SetStats(card.maxHealth, card.damage, card.fireRate, card.accuracy, card.range, card.speed);
        s->SetTeam(team);
        s->OnRequestEnemyUnit = [](Unit& member) { return UnitManager::THIS()->GetEnemyUnit(member); };
        s->OnKilledCallback.Clear();
        s->raider = raider;
        s->OnPlace();
        s->SearchForEnemy();
        s->SetEnabled(true);
        units().AddUnit(*s);
        return *s;
    }

    // A soldier spawned, coloured and wired but neither sent after an enemy nor registered: it
    // stands where it is.
    Soldier& Spawn(Team team, const Card& card, Vec3 ground) {
        Soldier* s = units().SpawnUnit<Soldier>(card.unitType, soldierParent(), ground + Vec3(0, kHeight, 0), {0, 0, 1}, Vec3(1));
        s->SetStats(card.maxHealth, card.damage, card.fireRate, card.accuracy, card.range, card.speed);
        s->SetTeam(team);
        s->OnRequestEnemyUnit = [](Unit& member) { return UnitManager::THIS()->GetEnemyUnit(member); };
        s->OnPlace();
        return *s;
    }

    PoolManager& pools() { return *PoolManager::THIS(); }
    Internal::Managers::Particle::ParticleManager& particles() { return *Internal::Managers::Particle::ParticleManager::THIS(); }
    Internal::Game::Constants& tuning() { return assets.constants; }
    engine::Transform* soldierParent() { return scene->Find("Soldiers") ? &scene->Find("Soldiers")->transform() : nullptr; }
    SavedMetaDisplay& coins() { return SavedMeta::THIS()->GetMeta("coin"); }

    // Copies of a unit type's pool that are out in play.
    int UnitsOut(UnitType type) { return units().unitClusters[static_cast<std::size_t>(units().Key2Hash(type))].pool->countActive(); }
    int PoolOut(std::string_view key) { return pools().Cluster(key).pool->countActive(); }

    static float Fill(const ProgressBar& bar) {
        const engine::MaterialPropertyBlock* block = bar.rend->slotBlock(0);
        return block ? block->GetFloat("_Fill") : -1;
    }

    static constexpr engine::Color kBlue{0, 0, 1, 1};
    static constexpr engine::Color kRed{1, 0, 0, 1};

    Card* basic = nullptr;
    Card* heavy = nullptr;
    Card* sniper = nullptr;
};

}  // namespace unitstest
