#pragma once
// A scene with the ad service built on a 540 x 960 screen, an event system for taps, a log of
// every ad event as "event:placement", room for the banner, and steps of 1/64 s so that times land exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adservice/AdService.h"
#include "adservice/AdServiceTemplate.h"
#include "adservice/BannerRoom.h"
#include "adservice/Events.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/Support.h"

namespace adtest {

using namespace adservice;

constexpr float kStep = testsupport::kExactFrame;

inline AdServiceSettings TestSettings() {
    AdServiceSettings s;
    s.fillSeconds = 2;
    s.bannerLoadSeconds = 1;
    s.closeAfterSeconds = 3;
    s.messages = {"first", "second"};
    return s;
}

class AdTest : public ::testing::Test {
protected:
    void SetUp() override {
        Events::Reset();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        scene.Create("Event System")->AddComponent<engine::EventSystem>();
        service = &AdServiceTemplate::Build(scene, TestSettings());
        room = scene.Create("Menu")->AddComponent<BannerRoom>();
        Record("interstitial-shown", Events::onInterstitialAdShowSucceededEvent);
        Record("interstitial-closed", Events::onInterstitialAdClosedEvent);
        Record("rewarded-started", Events::onRewardedVideoAdStartedEvent);
        Record("rewarded", Events::onRewardedVideoAdRewardedEvent);
        Record("rewarded-closed", Events::onRewardedVideoAdClosedEvent);
        Record("banner-loaded", Events::onBannerAdLoadedEvent);
    }
    void TearDown() override { Events::Reset(); }

    void Record(const std::string& name, Events::AdEvent& event) {
        event.AddListener([this, name](const AdInfo& info) { log.push_back(name + ":" + info.ToString()); });
    }
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) scene.Step(kStep);
    }
    // A press and release at the centre of a UI rectangle, one frame each.
    void Tap(const engine::Transform& target) {
        const auto& rect = static_cast<const engine::RectTransform&>(target);
        auto corners = rect.GetWorldCorners();
        engine::Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
        engine::Vec2 at = engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
        scene.input.BeginFrame();
        scene.input.PointerMove(at);
        scene.Step(kStep);
        scene.input.BeginFrame();
        scene.input.PointerDown(at);
        scene.Step(kStep);
        scene.input.BeginFrame();
        scene.input.PointerUp(at);
        scene.Step(kStep);
    }

    engine::Scene scene;
    AdService* service = nullptr;
    BannerRoom* room = nullptr;  // the game leaves the banner room throughout, unless a test takes it
    std::vector<std::string> log;
};

}  // namespace adtest
