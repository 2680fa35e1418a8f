#pragma once
// The battle scene with the hand and placement wired in, on a portrait 1080 x 1920 screen, and
// synthetic mouse or touch input aimed at cards or at points of the field.
#include <optional>
#include <vector>

#include "../battle/BattleFixture.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "units/SceneManager.h"
#include "units/Soldier.h"
#include "units/templates/Battlefield.h"

namespace placement_test {

using Internal::OptionCard::DeckManager;
using Internal::OptionCard::OptionCard;

class PlacementFixture : public BattleFixture, public testsupport::PointerDriver {
protected:
    engine::Scene& PointerScene() override { return *scene; }
    void PointerFrame() override { Step(); }

    // Two cards in the hand, basic then heavy, with these amounts; the first wave comes at 30 s.
    void BuildBattle(int basicAmount, int heavyAmount = 1) {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        UseSmallAssets();
        assets.cards.at("basic")->spawnAmount = basicAmount;
        assets.cards.at("heavy")->spawnAmount = heavyAmount;
        for (auto& [name, deck] : assets.timedDecks)
            for (auto& entry : deck->timedCards) entry.timeStamp += 30;
        Build();
        // The pose of each soldier as placement leaves it, before its agent takes over.
        onLog = [this](engine::Log::Level, std::string_view line) {
            if (!line.starts_with("PlaceSoldier")) return;
            Team team = line.find("TEAM_BLUE") != std::string_view::npos ? Team::TEAM_BLUE : Team::TEAM_RED;
            engine::Transform& t = units().TeamUnits(team).back()->transform();
            placed.push_back({team, t.position(), t.forward()});
        };
        Step();
    }

    struct Pose {
        Team team;
        engine::Vec3 position, forward;
    };
    std::vector<Pose> placed;

    DeckManager& hand() { return *actions().deckManager; }
    OptionCard* Card(std::size_t i) { return hand().Cards().at(i); }
    const engine::Camera& gameCamera() { return *SceneManager::THIS()->gameCamera; }
    std::vector<Unit*>& Blue() { return units().TeamUnits(Team::TEAM_BLUE); }

    engine::Vec2 ScreenOfCard(const OptionCard& card) {
        engine::Vec3 s = SceneManager::THIS()->uiCamera->WorldToScreenPoint(card.backgroundImage->transform().position());
        return {s.x, s.y};
    }
    engine::Vec2 ScreenOfGround(engine::Vec3 world) {
        engine::Vec3 s = gameCamera().WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Where the pointer ray meets the ground.
    engine::Vec3 GroundUnder(engine::Vec2 screen) {
        auto hit = engine::Physics::Raycast(gameCamera().ScreenPointToRay(screen), std::numeric_limits<float>::infinity(),
                                            1u << Battlefield::kGroundLayer);
        EXPECT_TRUE(hit.has_value());
        return hit ? hit->point : engine::Vec3(0);
    }

    void DragCardTo(const OptionCard& card, engine::Vec2 to) {
        engine::Vec2 from = ScreenOfCard(card);
        Press(from);
        MoveHeld(from, to, 8);
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-5f; t += kFrame) Step();
    }
};

}  // namespace placement_test
