#pragma once
// A portrait 1080 x 1920 screen with an overlay canvas (world units are screen pixels), an event
// system and the game's hand at the bottom, driven by synthetic mouse or touch input.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Card.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "hand/ScreenRaycast.h"
#include "hand/templates/HandTemplate.h"

namespace hand_test {

using Internal::OptionCard::DeckManager;
using Internal::OptionCard::OptionCard;
using Internal::OptionCard::OptionCardVD;

constexpr float kFrame = 1.0f / 60.0f;

struct HandFixture : ::testing::Test {
    engine::Scene scene;
    engine::Canvas* canvas = nullptr;
    DeckManager* deck = nullptr;
    Internal::Raycast::ScreenRaycast* cardArea = nullptr;
    std::vector<std::unique_ptr<Card::Data>> records;
    bool touch = false;  // drive a finger instead of the mouse

    HandFixture() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        engine::GameObject* root = scene.Create<engine::RectTransform>("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        scene.Create("Event System")->AddComponent<engine::EventSystem>();
        Internal::OptionCard::HandParts parts = Internal::OptionCard::HandTemplate::Build(scene, *canvas);
        deck = parts.deckManager;
        cardArea = parts.cardArea;
    }

    // Cards with these amounts, laid out.
    std::vector<OptionCard*> Deal(const std::vector<int>& amounts) {
        std::vector<OptionCard*> out;
        for (int amount : amounts) {
            Card asset;
            asset.unitType = UnitType::SOLDIER_BASIC;
            asset.spawnAmount = amount;
            records.push_back(std::make_unique<Card::Data>(asset));
            OptionCard* card = deck->GetNewCard();
            card->GenericData = records.back().get();
            card->SetAmount(amount);
            deck->AddCard(card);
            out.push_back(card);
        }
        deck->Setup();
        return out;
    }

    // The card area's crossings reach the hand the way placement forwards them.
    void ForwardCardAreaToHand() {
        cardArea->OnPointerEnter.AddListener([this] { deck->OnEnteredDectArea(true); });
        cardArea->OnPointerExit.AddListener([this] { deck->OnEnteredDectArea(false); });
    }

    void Frame() { scene.Step(kFrame); }
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-5f; t += kFrame) Frame();
    }

    // One frame of pointer input.
    void Pointer(engine::Vec2 at, bool down, bool up) {
        engine::Input& in = scene.input;
        in.BeginFrame();
        if (touch) {
            engine::Touch t;
            t.position = at;
            if (in.touches.empty()) t.phase = engine::Touch::Phase::Began;
            else t.phase = up ? engine::Touch::Phase::Ended : engine::Touch::Phase::Moved;
            in.touches.assign(1, t);
        } else if (down) {
            in.PointerDown(at);
        } else if (up) {
            in.PointerUp(at);
        } else {
            in.PointerMove(at);
        }
        Frame();
    }
    void MoveTo(engine::Vec2 at) {
        if (!touch || !scene.input.touches.empty()) Pointer(at, false, false);
    }
    void Press(engine::Vec2 at) { Pointer(at, true, false); }
    void Release(engine::Vec2 at) { Pointer(at, false, true); }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    // Press, then move in steps to the end (held), without releasing.
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    // Where the card's face is on screen now.
    static engine::Vec2 ScreenOf(const OptionCard& card) { return engine::Vec2(card.backgroundImage->transform().position()); }
    static float PivotScale(const OptionCard& card) { return card.pivot->localScale().x; }
    static float Slot(const OptionCard& card) { return card.transform().localPosition().x; }
};

}  // namespace hand_test
