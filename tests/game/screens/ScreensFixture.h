#pragma once
// The battle scene with its UI, on the small assets of the level flow tests (cards with their
// own icons and info texts), and a pointer that taps UI elements through the scene's input the
// way the backend feeds it.
#include <gtest/gtest.h>

#include <string>

#include "../battle/BattleFixture.h"
#include "battle/UpgradeScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/OptionCard.h"
#include "meta/SavedMeta.h"

class ScreensFixture : public BattleFixture, public testsupport::PointerDriver {
protected:
    engine::Scene& PointerScene() override { return *scene; }
    void PointerFrame() override { scene->Step(kFrame); }

    static constexpr int kAnimationFrames = 15;  // frames of 1/50 s: more than a fade or a pop

    // A fresh battle on the small assets, started at its first level.
    void Start() {
        if (assets.constants.enemyDecksPerLevel.empty()) {
            UseSmallAssets();
            assets.constants.unitVisualData = {{UnitType::SOLDIER_BASIC, "RIFLEMAN", "icon_basic"},
                                               {UnitType::SOLDIER_HEAVY, "HEAVY", "icon_heavy"},
                                               {UnitType::SOLDIER_SNIPER, "SNIPER", "icon_sniper"}};
        }
        Build();
        Frame();
    }

    // One frame with fresh input, as the backend steps it.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene->input.BeginFrame();
            scene->Step(kFrame);
        }
    }

    // The screen pixel at the centre of a UI element, through its canvas's camera.
    static engine::Vec2 Centre(const engine::Transform& element) {
        const engine::Camera* camera = element.gameObject().GetComponentInParent<engine::Canvas>()->rootCanvas()->eventCamera();
        auto corners = static_cast<const engine::RectTransform&>(element).GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
    }
    // Press and release over the element on two frames.
    using PointerDriver::Tap;
    void Tap(const engine::Transform& element) { Tap(Centre(element)); }
    void Tap(const engine::Component& control) { Tap(control.transform()); }

    UpgradeScreen& upgrade() { return *UpgradeScreen::THIS(); }
    Internal::SavedMeta::SavedMeta& coins() { return *Internal::SavedMeta::SavedMeta::THIS(); }
    engine::Transform& Toggle() { return ui().upgradeScreenToggleCanvasGroup->transform(); }
    // A control of a screen by its object's name.
    template <class ScreenT>
    engine::Transform& Control(ScreenT& screen, std::string_view name) {
        engine::Transform* found = screen.transform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Opens the upgrade screen with the toggle and waits until its elements are in place.
    void OpenUpgrades() {
        Tap(Toggle());
        Frame(kAnimationFrames);
    }

    Deck::Data::CardList& SavedCards() { return *save()._PlayerDeck->_Cards; }
    static std::string Price(int coins) { return "UPGRADE\n" + std::to_string(coins) + " <sprite name=\"coin\">"; }
};
