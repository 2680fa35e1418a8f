// Input at the edges of what a window delivers, fed through the real window backend (SDL's
// offscreen driver) into the battle: absurd window sizes, a pointer far outside the window, a
// finger and the mouse at once, keys held down. None of it may stop the game: no error, no
// exception, nothing on the field or the UI at a position that is not a number, no card left
// hanging in a drag once every pointer is up, and afterwards the bot still places soldiers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "SceneSetup.h"
#include "data/AssetLoader.h"
#include "data/GameAssets.h"
#include "engine/KeyCode.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "tests/engine/Support.h"
#include "tests/engine/render/GlFixture.h"

namespace fs = std::filesystem;
using engine::Vec2;

namespace {

constexpr float kFrame = testsupport::kDisplayFrame;
constexpr int kWidth = 540, kHeight = 960;  // window points

class BadInput : public testing::TestWithParam<engine::GlApi> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Prefs::SetDirectory(saves_.str());
        engine::Random::Seed(17);
        assets_ = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);

        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        o.api = GetParam();
        std::string error;
        backend_ = engine::Backend::Open(o, error);
        ASSERT_TRUE(backend_) << "no window for the input tests: " << error;
        scene = std::make_unique<engine::Scene>();
        BuildScene(*scene, *assets_);
        scene->onRender = [this] {
            if (draw_) backend_->Draw(*scene);
            else engine::QuadQueue::Clear();
        };
        Frames(30);  // the level has loaded and the hand is dealt
        ASSERT_FALSE(Cards().empty());
    }

    void TearDown() override {
        scene.reset();
        backend_.reset();
        engine::Prefs::SetDirectory("");
    }

    // Frames of the game as the program runs them: the window's events, the step, the drawing.
    void Frames(int count, bool draw = true) {
        draw_ = draw;
        for (int i = 0; i < count; ++i) {
            SDL_PumpEvents();
            ASSERT_TRUE(backend_->PollEvents(*scene));
            if (bot_) bot_->BeforeFrame(*scene);
            ASSERT_NO_THROW(scene->Step(kFrame));
        }
    }

    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = WindowId();
            e.motion.x = static_cast<Sint32>(at.x);
            e.motion.y = static_cast<Sint32>(at.y);
        } else {
            e.button.windowID = WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(at.y);
        }
        Push(e);
    }
    // at: window points; fingers report their place as a share of the window.
    void Finger(Uint32 type, SDL_FingerID id, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / static_cast<float>(WindowWidth());
        e.tfinger.y = at.y / static_cast<float>(WindowHeight());
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode key, bool repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = WindowId();
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
    void Resize(int width, int height) {
        SDL_SetWindowSize(backend_->window().sdl(), width, height);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.windowID = WindowId();
        e.window.data1 = width;
        e.window.data2 = height;
        Push(e);
    }

    Uint32 WindowId() const { return SDL_GetWindowID(backend_->window().sdl()); }
    int WindowWidth() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(backend_->window().sdl(), &w, &h);
        return w;
    }
    int WindowHeight() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(backend_->window().sdl(), &w, &h);
        return h;
    }

    Internal::OptionCard::DeckManager& Hand() const { return *scene->FindObjectOfType<Internal::OptionCard::DeckManager>(); }
    const std::vector<Internal::OptionCard::OptionCard*>& Cards() const { return Hand().Cards(); }
    // Until every card is back in its place and takes the pointer again, as a person waits
    // for a card in flight.
    void SettleHand() {
        for (int i = 0; i < 180; ++i) {
            bool settled = true;
            for (const Internal::OptionCard::OptionCard* card : Cards()) settled = settled && card->CanRaycast();
            if (settled) return;
            Frames(1);
        }
        ADD_FAILURE() << "the hand has not settled after three seconds";
    }

    // The centre of a card, in window points (origin top-left).
    Vec2 CardPoint(std::size_t index) const {
        const engine::RectTransform& rect = *Cards().at(index)->rootRect;
        std::array<engine::Vec3, 4> corners = rect.GetWorldCorners();
        engine::Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
        const engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
        Vec2 pixels = engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
        return {pixels.x, static_cast<float>(engine::Screen::height) - pixels.y};
    }
    // A point on the field in front of the player's base, in window points.
    Vec2 FieldPoint() const { return {static_cast<float>(WindowWidth()) * 0.5f, static_cast<float>(WindowHeight()) * 0.55f}; }

    // Every object active in the scene stands somewhere real.
    static void ExpectFinite(const engine::Transform& t, int& bad) {
        if (!t.gameObject().activeInHierarchy()) return;
        engine::Vec3 p = t.position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            if (++bad <= 3) ADD_FAILURE() << "\"" << t.gameObject().name << "\" stands at a position that is not a number";
        }
        for (const engine::Transform* child : t.children()) ExpectFinite(*child, bad);
    }

    // What every case ends with: the window back to normal, every pointer up, and the game
    // still playing as before.
    void ExpectTheGamePlaysOn() {
        if (WindowWidth() != kWidth || WindowHeight() != kHeight) Resize(kWidth, kHeight);
        Frames(20);
        ASSERT_EQ(engine::Screen::width, kWidth);
        EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
        int bad = 0;
        for (const engine::GameObject* root : scene->roots()) ExpectFinite(root->transform(), bad);
        EXPECT_FALSE(Hand().DraggingCard) << "a card is still dragged with every pointer up";
        EXPECT_TRUE(scene->input.touches.empty());

        const int before = playerPlacements;
        bot_.emplace();
        Frames(600, false);
        bot_.reset();
        EXPECT_GT(playerPlacements, before) << "the bot placed nothing afterwards";
        EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
    }

    std::unique_ptr<engine::Scene> scene;
    int playerPlacements = 0;

private:
    testsupport::TempDir saves_{"deckfront-input"};
    testsupport::LogCapture log_{[this](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Info && line.rfind("PlaceSoldier TEAM_BLUE", 0) == 0) ++playerPlacements;
    }};
    std::unique_ptr<GameAssets> assets_;
    std::unique_ptr<engine::Backend> backend_;
    std::optional<Autoplay> bot_;
    bool draw_ = true;
};

}  // namespace

TEST_P(BadInput, AbsurdWindowSizes) {
    struct Size {
        int width, height;
    };
    for (Size s : {Size{1, 1}, Size{8000, 90}, Size{90, 8000}, Size{1, 3000}, Size{3000, 1}}) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        Resize(s.width, s.height);
        Frames(2);
        ASSERT_EQ(WindowWidth(), s.width);
        ASSERT_EQ(WindowHeight(), s.height);
        EXPECT_EQ(engine::Screen::width, WindowWidth());
        EXPECT_EQ(engine::Screen::height, WindowHeight());
        // Taps on a card and on the field, and a drag between them, at this size.
        SettleHand();
        Mouse(SDL_MOUSEBUTTONDOWN, CardPoint(0));
        Frames(2);
        Mouse(SDL_MOUSEMOTION, FieldPoint());
        Frames(2);
        Mouse(SDL_MOUSEBUTTONUP, FieldPoint());
        Frames(2);
        Mouse(SDL_MOUSEBUTTONDOWN, FieldPoint());
        Mouse(SDL_MOUSEBUTTONUP, FieldPoint());
        Frames(10);
    }
    ExpectTheGamePlaysOn();
}

TEST_P(BadInput, APointerFarOutsideTheWindow) {
    const std::array<Vec2, 4> outside = {Vec2(-5000, -5000), Vec2(kWidth * 40.0f, kHeight / 2.0f), Vec2(kWidth / 2.0f, kHeight * 40.0f),
                                         Vec2(-1, kHeight + 1)};
    for (Vec2 far : outside) {
        // A card dragged out of the window and let go there.
        SettleHand();
        Mouse(SDL_MOUSEBUTTONDOWN, CardPoint(0));
        Frames(2);
        Mouse(SDL_MOUSEMOTION, FieldPoint());
        Frames(3);
        ASSERT_TRUE(Hand().DraggingCard);
        Mouse(SDL_MOUSEMOTION, far);
        Frames(3);
        Mouse(SDL_MOUSEBUTTONUP, far);
        Frames(3);
        // Pressed outside, let go on the field; and a finger that slides off the window.
        Mouse(SDL_MOUSEBUTTONDOWN, far);
        Frames(2);
        Mouse(SDL_MOUSEBUTTONUP, FieldPoint());
        SettleHand();
        Finger(SDL_FINGERDOWN, 41, CardPoint(1));
        Frames(2);
        Finger(SDL_FINGERMOTION, 41, far);
        Frames(2);
        Finger(SDL_FINGERUP, 41, far);
        Frames(10);
    }
    ExpectTheGamePlaysOn();
}

TEST_P(BadInput, AFingerAndTheMouseAtOnce) {
    // The mouse drags a card onto the field; a finger lands mid-drag on another card and drags
    // it too; the mouse lets go first, then the finger.
    Mouse(SDL_MOUSEBUTTONDOWN, CardPoint(0));
    Frames(2);
    Mouse(SDL_MOUSEMOTION, FieldPoint());
    Frames(3);
    ASSERT_TRUE(Hand().DraggingCard);
    Finger(SDL_FINGERDOWN, 7, CardPoint(1));
    Frames(2);
    Finger(SDL_FINGERMOTION, 7, FieldPoint() + Vec2(40, 0));
    Mouse(SDL_MOUSEMOTION, FieldPoint() - Vec2(40, 0));
    Frames(3);
    Mouse(SDL_MOUSEBUTTONUP, FieldPoint() - Vec2(40, 0));
    Frames(2);
    Finger(SDL_FINGERUP, 7, FieldPoint() + Vec2(40, 0));
    SettleHand();
    // Two fingers and the mouse, let go in the other order, the mouse last.
    Finger(SDL_FINGERDOWN, 8, CardPoint(0));
    Finger(SDL_FINGERDOWN, 9, FieldPoint());
    Mouse(SDL_MOUSEBUTTONDOWN, CardPoint(1));
    Frames(2);
    Finger(SDL_FINGERMOTION, 8, FieldPoint());
    Mouse(SDL_MOUSEMOTION, FieldPoint() + Vec2(0, 60));
    Frames(3);
    Finger(SDL_FINGERUP, 9, FieldPoint());
    Finger(SDL_FINGERUP, 8, FieldPoint());
    Frames(2);
    Mouse(SDL_MOUSEBUTTONUP, FieldPoint() + Vec2(0, 60));
    Frames(30);
    ExpectTheGamePlaysOn();
}

TEST_P(BadInput, KeysHeldDown) {
    const std::array<SDL_Keycode, 8> keys = {SDLK_SPACE, SDLK_ESCAPE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_LEFT, SDLK_UP, SDLK_a, SDLK_LSHIFT};
    for (SDL_Keycode key : keys) Key(SDL_KEYDOWN, key, false);
    Frames(1);
    for (SDL_Keycode key : keys) EXPECT_TRUE(scene->input.GetKeyDown(key)) << key;
    // The system repeats held keys; they stay held, and went down only once.
    for (int i = 0; i < 120; ++i) {
        for (SDL_Keycode key : keys) Key(SDL_KEYDOWN, key, true);
        Frames(1);
        ASSERT_EQ(scene->input.keysHeld.size(), keys.size());
        ASSERT_TRUE(scene->input.keysDown.empty());
    }
    // Held through a drag and a tap of the cards.
    Mouse(SDL_MOUSEBUTTONDOWN, CardPoint(0));
    Frames(2);
    Mouse(SDL_MOUSEMOTION, FieldPoint());
    Frames(3);
    Mouse(SDL_MOUSEBUTTONUP, FieldPoint());
    Frames(20);
    for (SDL_Keycode key : keys) Key(SDL_KEYUP, key, false);
    Frames(1);
    EXPECT_TRUE(scene->input.keysHeld.empty());
    ExpectTheGamePlaysOn();
}

INSTANTIATE_TEST_SUITE_P(Gl, BadInput, engine::test::BothApis(), engine::test::ApiName);
