#include <set>

#include "BattleFixture.h"
#include "data/AssetLoader.h"
#include "battle/BattleScene.h"
#include "battle/FieldCamera.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/ScreenRaycast.h"
#include "units/ParticleManager.h"
#include "units/PoolManager.h"
#include "units/SceneManager.h"
#include "units/feedback/BrokenText.h"

namespace {

class BattleSceneTest : public BattleFixture {
protected:
    void BuildGame() {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        content = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
        scene = std::make_unique<engine::Scene>();
        BattleScene::Build(*scene, *content, layout);
        Step();
    }
    void TearDown() override {
        scene.reset();
        BattleFixture::TearDown();
    }
    const engine::Camera& camera() { return *SceneManager::THIS()->gameCamera; }
    engine::Vec2 OnScreen(engine::Vec3 world) {
        engine::Vec3 s = camera().WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    BattleLayout layout = BattleLayout::Game();
    std::unique_ptr<GameAssets> content;
};

// Every unit type a card of the assets can place has its unit pool and its skin pool, the
// shots and coins have theirs, and both kinds of blood are there: a missing one would only
// show as an error when that card is first played.
TEST_F(BattleSceneTest, EveryCardsUnitTypeHasItsPools) {
    BuildGame();
    std::set<UnitType> types;
    for (const auto& [name, card] : content->cards) types.insert(card->unitType);
    for (UnitType type : types) {
        EXPECT_NO_THROW(units().Key2Hash(type)) << UnitTypeName(type);
        EXPECT_NO_THROW(PoolManager::THIS()->Key2Hash(UnitTypeName(type))) << UnitTypeName(type);
    }
    for (const char* key : {"bullet", "coin"}) EXPECT_NO_THROW(PoolManager::THIS()->Key2Hash(key)) << key;
    for (const char* key : {"blood1", "blood2"})
        EXPECT_NO_THROW(Internal::Managers::Particle::ParticleManager::THIS()->Key2Int(key)) << key;
    EXPECT_EQ(units().playerBuilding->transform().position(), layout.playerBase);
    EXPECT_EQ(units().enemyBuilding->transform().position(), layout.enemyBase);
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
}

// The walkable mesh leaves every obstacle's footprint out: the nearest walkable point to an
// obstacle's centre lies outside its box, while open ground is walkable where it is.
TEST_F(BattleSceneTest, SoldiersWalkAroundTheObstacles) {
    BuildGame();
    const engine::NavWorld& nav = *engine::NavWorld::Of(*scene);
    for (const BattleObstacle& obstacle : layout.obstacles) {
        std::optional<engine::Vec3> nearest = nav.SamplePosition(obstacle.center, 3);
        ASSERT_TRUE(nearest) << obstacle.name;
        engine::Vec3 d = *nearest - obstacle.center;
        EXPECT_GT(std::hypot(d.x, d.z), std::min(obstacle.size.x, obstacle.size.z) * 0.5f) << obstacle.name;
    }
    for (engine::Vec3 open : {engine::Vec3(0, 0, -5), engine::Vec3(-4, 0, 6), engine::Vec3(4.5f, 0, 3)}) {
        std::optional<engine::Vec3> nearest = nav.SamplePosition(open, 3);
        ASSERT_TRUE(nearest);
        EXPECT_LT(glm::distance(*nearest, open), 0.05f);
    }
}

// The camera frames the whole field in portrait: its four corners on screen, the enemy base
// below the top row of UI, the player's base above the card area. The pointer's ground ray
// through any point of the field finds the ground there; beyond the edge it finds nothing.
TEST_F(BattleSceneTest, TheFieldIsInViewAndThePointerFindsItsGround) {
    BuildGame();
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const float halfX = layout.fieldSize.x / 2, halfZ = layout.fieldSize.y / 2;
    for (float x : {-halfX, halfX})
        for (float z : {-halfZ, halfZ}) {
            engine::Vec2 corner = OnScreen({x, 0, z});
            EXPECT_GE(corner.x, 0) << x << ", " << z;
            EXPECT_LE(corner.x, w) << x << ", " << z;
            EXPECT_GE(corner.y, 0) << x << ", " << z;
            EXPECT_LE(corner.y, h * 0.85f) << "below the level label and the upgrade toggle: " << x << ", " << z;
        }
    const auto* area = actions().screenRaycast_CardArea;
    const float cardTop =
        engine::RectTransformUtility::WorldToScreenPoint(area->canvas->eventCamera(), area->actionArea->GetWorldCorners()[1]).y;
    EXPECT_GT(OnScreen(layout.playerBase + engine::Vec3(0, 0, 1.2f)).y, cardTop) << "the front of the player's base";
    EXPECT_LT(OnScreen(layout.enemyBase + engine::Vec3(0, 3.6f, 0)).y, h * 0.9f) << "the top of the enemy base";

    const std::uint32_t mask = actions().environmentLayerMask;
    // Cards land on the player's half only.
    for (engine::Vec3 ground : {engine::Vec3(0, 0, -6), engine::Vec3(-5, 0, -0.5f), engine::Vec3(5.5f, 0, -11), engine::Vec3(2, 0, -4)}) {
        auto hit = engine::Physics::Raycast(camera().ScreenPointToRay(OnScreen(ground)), std::numeric_limits<float>::infinity(), mask);
        ASSERT_TRUE(hit) << ground.x << ", " << ground.z;
        EXPECT_LT(glm::distance(hit->point, ground), 0.01f);
    }
    for (engine::Vec3 beyond : {engine::Vec3(halfX + 1, 0, -4), engine::Vec3(0, 0, 0.5f), engine::Vec3(-5, 0, 10), engine::Vec3(2, 0, 4)})
        EXPECT_FALSE(engine::Physics::Raycast(camera().ScreenPointToRay(OnScreen(beyond)), 1e6f, mask)) << beyond.x << ", " << beyond.z;
}

// In a window narrower than 9:16 the view widens so the field's width stays in view; wider
// windows keep the framed view.
TEST(FieldCameraTest, NarrowWindowsWidenTheView) {
    struct Case {
        float aspect, fieldOfView;
    };
    const float framed = 26;
    const float narrow = FieldCamera::FieldOfViewFor(framed, 0.45f);
    for (Case c : {Case{9.0f / 16, framed}, Case{0.75f, framed}, Case{1.6f, framed}})
        EXPECT_FLOAT_EQ(FieldCamera::FieldOfViewFor(framed, c.aspect), c.fieldOfView) << c.aspect;
    // The half-width seen at unit depth is the same at both aspects.
    EXPECT_NEAR(std::tan(glm::radians(narrow) / 2) * 0.45f, std::tan(glm::radians(framed) / 2) * 9 / 16, 1e-5f);
}

}  // namespace

// Damage numbers rise up the screen; the HUD (hand, level label, coin counter, screens) stays on top of them.
TEST_F(BattleSceneTest, DamageNumbersDrawUnderEveryScreenCanvas) {
    BuildGame();
    BrokenText* number = BrokenText::Break(25, engine::Vec3(0, 1, 8), engine::Vec3(0, 0, 1), engine::Vec3(1));
    ASSERT_NE(number, nullptr);
    const engine::Canvas* numbers = number->gameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(numbers, nullptr);
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::EnabledCanvases(*scene, canvases);
    int screens = 0;
    for (engine::Canvas* canvas : canvases) {
        if (canvas->effectiveRenderMode() == engine::RenderMode::WorldSpace || canvas->sortingCanvas() != canvas) continue;
        ++screens;
        EXPECT_GT(std::pair(canvas->sortingLayerValue(), canvas->effectiveSortingOrder()),
                  std::pair(numbers->sortingLayerValue(), numbers->effectiveSortingOrder()))
            << canvas->gameObject().name;
    }
    EXPECT_GE(screens, 3);
}
