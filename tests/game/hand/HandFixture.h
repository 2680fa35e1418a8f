#pragma once
// A portrait 1080 x 1920 screen with an overlay canvas (world units are screen pixels), an event
// system and the game's hand at the bottom, driven by synthetic mouse or touch input.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Card.h"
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
#include "tests/engine/Support.h"

namespace hand_test {

using Internal::OptionCard::DeckManager;
using Internal::OptionCard::OptionCard;
using Internal::OptionCard::OptionCardVD;

constexpr float kFrame = testsupport::kDisplayFrame;

struct HandFixture : ::testing::Test, testsupport::PointerDriver {
    engine::Scene scene;
    engine::Canvas* canvas = nullptr;
    DeckManager* deck = nullptr;
    Internal::Raycast::ScreenRaycast* cardArea = nullptr;
    std::vector<std::unique_ptr<Card::Data>> records;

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
    engine::Scene& PointerScene() override { return scene; }
    void PointerFrame() override { Frame(); }
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-5f; t += kFrame) Frame();
    }

    // Press, then move in steps to the end (held), without releasing.
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        Press(from);
        MoveHeld(from, to, steps);
    }

    // Where the card's face is on screen now.
    static engine::Vec2 ScreenOf(const OptionCard& card) { return engine::Vec2(card.backgroundImage->transform().position()); }
    static float PivotScale(const OptionCard& card) { return card.pivot->localScale().x; }
    static float Slot(const OptionCard& card) { return card.transform().localPosition().x; }
};

}  // namespace hand_test
