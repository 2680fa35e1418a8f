// One frame of the battle screen's UI: a hand of eight cards (face, icon, frame, amount and
// info texts) and a coin counter, laid out, filled into the canvas batch and hit by the pointer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Creates an object under parent and sets its size and position. The cast relies on
// Create<RectTransform> giving the object a RectTransform as its transform.
RectTransform& Rect(Scene& s, const char* name, Transform& parent, Vec2 pos, Vec2 size) {
    auto& rt = static_cast<RectTransform&>(s.Create<RectTransform>(name, &parent)->transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return rt;
}

// The scene both benchmarks share, built outside their timed loops. It sets the global screen size
// before creating the canvas, and keeps pointers to the parts the benchmarks drive; the scene owns
// those objects, so the pointers are good only as long as this struct lives.
struct Screenful {
    Scene scene;
    Canvas* canvas;
    EventSystem* events;
    Text* counter;
    Screenful() {
        Screen::width = 1080;
        Screen::height = 1920;
        GameObject* root = scene.Create<RectTransform>("canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        events = scene.Create("events")->AddComponent<EventSystem>();
        const Sprite& panel = SpriteAtlas::Default().Get("rounded");
        for (int i = 0; i < 8; ++i) {
            // Centres run from -420 to 420 in steps of 120, while a card is 200 wide, so
            // neighbours overlap by 80.
            RectTransform& card = Rect(scene, "card", root->transform(), {-420 + i * 120.0f, -760}, {200, 300});
            auto* face = card.gameObject().AddComponent<Image>();
            face->SetSprite(&panel);
            face->SetType(Image::Type::Sliced);
            Rect(scene, "icon", card, {0, 40}, {120, 120}).gameObject().AddComponent<Image>()->SetSprite(&SpriteAtlas::Default().Get("circle"));
            auto* amount = Rect(scene, "amount", card, {0, -60}, {180, 50}).gameObject().AddComponent<Text>();
            amount->SetText("x3");
            auto* info = Rect(scene, "info", card, {0, -110}, {180, 40}).gameObject().AddComponent<Text>();
            info->SetFontSize(24);
            info->SetText("Heavy soldier");
        }
        counter = Rect(scene, "coins", root->transform(), {300, 880}, {300, 80}).gameObject().AddComponent<Text>();
        counter->SetText("120 <sprite name=\"coin\">");
        // One frame runs here so that first-frame work stays out of the timings.
        scene.Step(1 / 60.0f);
    }
};

// Times a canvas rebuild after a text change. The number grows on each pass, so the counter's text
// differs from the one before; making the string and setting it are part of the measured time.
void BM_CanvasRebuild(benchmark::State& state) {
    Screenful s;
    int coins = 0;
    for (auto _ : state) {
        s.counter->SetText(std::to_string(++coins) + " <sprite name=\"coin\">");
        s.canvas->Rebuild();
        benchmark::DoNotOptimize(s.canvas->batch().vertices.data());
    }
    // Describes the last rebuild only, after the loop has ended.
    state.counters["vertices"] = static_cast<double>(s.canvas->batch().vertices.size());
}
BENCHMARK(BM_CanvasRebuild);

// Times a raycast at one fixed point in a scene that stays unchanged between passes. The hits
// vector lives outside the loop, so its storage can be reused.
void BM_PointerRaycast(benchmark::State& state) {
    Screenful s;
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        s.events->RaycastAll({300, 200}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_PointerRaycast);

}  // namespace

BENCHMARK_MAIN();
