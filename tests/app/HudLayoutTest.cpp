// Nothing of the HUD covers another piece of it, or a base, at the phone's two portrait sizes
// and in landscape: the top bar's controls (with a five-digit coin count), the level label,
// the enemy's base with its bar under the menu's title, and the player's base under the hand
// and the words of the tutorial's drop step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "battle/EarnScreen.h"
#include "battle/templates/HudLayout.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "meta/SavedMeta.h"
#include "tutorial/Finger.h"
#include "tutorial/TutorialDriver.h"
#include "units/Building.h"
#include "units/SceneManager.h"
#include "units/UnitManager.h"

namespace apptest {
namespace {

using HudTest = AppFixture;

struct Box {
    std::string name;
    engine::Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    void Add(engine::Vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Meets(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

// A UI rectangle on the screen; a text by what it draws.
Box OnScreen(const std::string& name, const engine::RectTransform& rect) {
    Box box{name};
    engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    std::array<engine::Vec3, 4> corners = rect.GetWorldCorners();
    if (const auto* text = rect.gameObject().GetComponent<engine::Text>()) {
        const engine::Rect drawn = text->textBounds();
        corners = {rect.TransformPoint({drawn.x, drawn.y, 0}), rect.TransformPoint({drawn.x + drawn.width, drawn.y + drawn.height, 0}),
                   rect.TransformPoint({drawn.x, drawn.y + drawn.height, 0}), rect.TransformPoint({drawn.x + drawn.width, drawn.y, 0})};
    }
    for (const engine::Vec3& c : corners) box.Add(engine::RectTransformUtility::WorldToScreenPoint(camera, c));
    return box;
}

// A base with its health bar, as the game camera shows it.
Box OnScreen(const std::string& name, const Building& base, const engine::Camera& camera) {
    Box box{name};
    std::vector<engine::MeshRenderer*> renderers;
    base.gameObject().GetComponentsInChildren<engine::MeshRenderer>(renderers);
    for (const engine::MeshRenderer* r : renderers) {
        if (!r->mesh) continue;
        const engine::Bounds b = r->mesh->bounds();
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 local{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
            const engine::Vec3 s = camera.WorldToScreenPoint(r->transform().TransformPoint(local));
            box.Add({s.x, s.y});
        }
    }
    return box;
}

const engine::RectTransform& Rect(engine::Scene& scene, const char* name) {
    const engine::GameObject* go = scene.Find(name);
    EXPECT_NE(go, nullptr) << name;
    return static_cast<const engine::RectTransform&>(go->transform());
}

// The coin counter's panel: the one that grows with the count.
const engine::RectTransform& CoinPanel(engine::Scene& scene) {
    std::vector<engine::Image*> images;
    scene.Find("Coin Counter")->GetComponentsInChildren<engine::Image>(images);
    return images.front()->rectTransform();
}

std::vector<std::string> Overlaps(const std::vector<Box>& boxes) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Meets(boxes[j])) out.push_back(boxes[i].name + " / " + boxes[j].name);
    return out;
}

class HudSizes : public HudTest, public testing::WithParamInterface<engine::Vec2> {};

TEST_P(HudSizes, NoTwoPiecesOfTheHudMeet) {
    Options options = Autoplayed(1);
    options.width = static_cast<int>(GetParam().x);
    options.height = static_cast<int>(GetParam().y);
    options.seconds = 30;
    run.reset();
    engine::Random::Seed(3);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    std::vector<Box> menu, drop;
    run->Play([&] {
        engine::Scene& scene = run->scene();
        const UnitManager* units = UnitManager::THIS();
        const SceneManager* cameras = SceneManager::THIS();
        if (!units || !units->enemyBuilding || !cameras) return false;
        const engine::Camera& camera = *cameras->gameCamera;
        if (menu.empty())
            if (const engine::GameObject* title = scene.Find("Menu") ? scene.Find("Menu") : nullptr; title) {
                std::vector<engine::Text*> texts;
                title->GetComponentsInChildren<engine::Text>(texts);
                for (engine::Text* t : texts)
                    if (t->text() == "DECKFRONT") menu.push_back(OnScreen("title", t->rectTransform()));
                if (!menu.empty()) menu.push_back(OnScreen("enemy base", *units->enemyBuilding, camera));
            }
        const TutorialDriver* driver = scene.FindObjectOfType<TutorialDriver>();
        const auto* finger = Internal::Visuals::Tutorial::Finger::Current();
        if (driver && driver->step() == TutorialDriver::Step::Drop && finger && finger->fingerImage->color().a > 0.99f) {
            Internal::SavedMeta::SavedMeta::THIS()->Add("coin", 99999);
            return true;
        }
        return false;
    });
    ASSERT_FALSE(menu.empty()) << "the menu was never seen";
    EXPECT_EQ(Overlaps(menu), std::vector<std::string>{});

    engine::Scene& scene = run->scene();
    run->Play([&] { return scene.time.frameCount % 2 == 0; });  // the counter lays its panel out
    const auto* finger = Internal::Visuals::Tutorial::Finger::Current();
    ASSERT_NE(finger, nullptr) << "the drop step never showed";
    const engine::Camera& camera = *SceneManager::THIS()->gameCamera;
    std::vector<Box> hud{OnScreen("upgrade", Rect(scene, "Upgrade Toggle")), OnScreen("level", Rect(scene, "Level Label")),
                         OnScreen("pause", Rect(scene, "Pause Button")), OnScreen("coins", CoinPanel(scene)),
                         OnScreen("enemy base", *UnitManager::THIS()->enemyBuilding, camera)};
    EXPECT_EQ(Overlaps(hud), std::vector<std::string>{});
    drop = {OnScreen("player base", *UnitManager::THIS()->playerBuilding, camera), OnScreen("hand", finger->fingerImage->rectTransform()),
            OnScreen("words", finger->infoText->rectTransform())};
    EXPECT_EQ(Overlaps({drop[0], drop[1]}), std::vector<std::string>{});
    EXPECT_EQ(Overlaps({drop[0], drop[2]}), std::vector<std::string>{});
}

// The reward screen, with the ads' coin line and x2 offer, at the end of the first win: its
// words, stars, card and buttons each stand clear of the others.
TEST_P(HudSizes, NoTwoPiecesOfTheRewardScreenMeet) {
    Options options = Autoplayed(2);  // the run would end with the first level, before its reward
    options.width = static_cast<int>(GetParam().x);
    options.height = static_cast<int>(GetParam().y);
    options.skipTutorial = true;
    run.reset();
    engine::Random::Seed(3);
    run = std::make_unique<GameRun>(options, Assets(), nullptr);
    int shownFor = 0;  // frames since the screen opened: its pieces pop in
    run->Play([&] {
        const EarnScreen* earn = EarnScreen::THIS();
        shownFor = earn && earn->Opened() ? shownFor + 1 : 0;
        return shownFor > 30;
    });
    ASSERT_GT(shownFor, 30) << "the reward screen never showed";
    const engine::Transform& screen = EarnScreen::THIS()->transform();
    std::vector<Box> pieces;
    for (const char* name : {"Level", "Title", "Star 1", "Star 2", "Star 3", "Coins", "Card", "Card Line", "Double Offer", "Get Button",
                             "Coin Line"}) {
        const engine::Transform* piece = screen.Find(name);
        ASSERT_NE(piece, nullptr) << name;
        if (piece->gameObject().activeInHierarchy()) pieces.push_back(OnScreen(name, static_cast<const engine::RectTransform&>(*piece)));
    }
    EXPECT_EQ(Overlaps(pieces), std::vector<std::string>{});
}

// The canvas is never scaled above the window's height over the reference's, so the bar ends
// at the same share of the height on every window: the damage numbers' ceiling lies under it.
TEST_F(HudTest, DamageNumbersStayBelowTheTopBar) {
    const float barBottom = 1 - ::HudLayout::kBarBottom / 1920.0f;
    EXPECT_LE(Assets().game->constants.damageNumberCeiling, barBottom);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudSizes, testing::Values(engine::Vec2(540, 960), engine::Vec2(720, 1280), engine::Vec2(1280, 720)),
                         [](const testing::TestParamInfo<engine::Vec2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" + std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace apptest
