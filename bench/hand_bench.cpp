// One steady frame of the battle screen's hand: the real card template, N cards dealt and laid
// out, nothing moving. The deck grows by a card a won level, so a frame must not cost more for
// cards that did not change. A second figure changes one card's amount every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/Card.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "hand/templates/HandTemplate.h"

namespace {

using Internal::OptionCard::DeckManager;
using Internal::OptionCard::OptionCard;

constexpr float kFrame = 1.0f / 60.0f;

struct DealtHand {
    engine::Scene scene;
    DeckManager* deck = nullptr;
    std::vector<std::unique_ptr<Card::Data>> records;

    explicit DealtHand(int cards) {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::GameObject* root = scene.Create<engine::RectTransform>("Canvas");
        auto* canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>()->referenceResolution = engine::Vec2(1080, 1920);
        scene.Create("Event System")->AddComponent<engine::EventSystem>();
        deck = Internal::OptionCard::HandTemplate::Build(scene, *canvas, cards).deckManager;
        const engine::Sprite* icon = engine::SpriteAtlas::Default().Find("icon_basic");
        Card asset;
        asset.unitType = UnitType::SOLDIER_BASIC;
        asset.spawnAmount = 3;
        for (int i = 0; i < cards; ++i) {
            records.push_back(std::make_unique<Card::Data>(asset));
            OptionCard* card = deck->GetNewCard();
            card->GenericData = records.back().get();
            card->SetIcon(icon).SetInfo("RIFLEMAN\nSteady fire at mid range").SetAmount(3);
            deck->AddCard(card);
        }
        deck->Setup();
        for (int i = 0; i < 5; ++i) scene.Step(kFrame);
    }
};

void BM_HandSteadyFrame(benchmark::State& state) {
    DealtHand hand(static_cast<int>(state.range(0)));
    for (auto _ : state) hand.scene.Step(kFrame);
}
BENCHMARK(BM_HandSteadyFrame)->ArgName("cards")->Arg(4)->Arg(14)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_HandOneCardChanges(benchmark::State& state) {
    DealtHand hand(static_cast<int>(state.range(0)));
    OptionCard* card = hand.deck->Cards().front();
    int amount = 0;
    for (auto _ : state) {
        card->SetAmount(++amount % 10);
        hand.scene.Step(kFrame);
    }
}
BENCHMARK(BM_HandOneCardChanges)->ArgName("cards")->Arg(4)->Arg(14)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
