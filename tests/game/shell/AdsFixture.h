#pragma once
// A scene clocked in steps of 1/64 s, with a stand-in ad service that records every call made
// on it, answers availability as told and raises the events a network would at once (they are
// still delivered at the frame's delivery point, as the real service's are).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adservice/AdService.h"
#include "adservice/Events.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/AdsManager.h"
#include "tests/engine/Support.h"

namespace adstest {

using adservice::AdInfo;
using adservice::AdType;
using adservice::Events;

constexpr float kStep = testsupport::kExactFrame;

class RecordingAdService : public adservice::AdService {
public:
    bool available = true;
    mutable std::vector<std::string> calls;
    engine::Color bannerColor{0, 0, 0, 0};

    bool IsInterstitialAvailable(const std::optional<std::string>&) const override { return Note("IsInterstitialAvailable"); }
    bool IsRewardedVideoAdAvailable(const std::optional<std::string>&) const override { return Note("IsRewardedVideoAdAvailable"); }
    void LoadBanner(engine::Color color, const std::optional<std::string>&) override {
        Note("LoadBanner");
        bannerColor = color;
        Events::Raise(Events::onBannerAdLoadedEvent, {"banner", AdType::Banner, ""});
    }
    void ShowBanner(const std::optional<std::string>&) override { Note("ShowBanner"); }
    void ShowInterstitial(const std::string& name, const std::optional<std::string>& id) override {
        Note("ShowInterstitial " + name + " " + id.value_or("-"));
        Events::Raise(Events::onInterstitialAdShowSucceededEvent, {id.value_or("-"), AdType::Interstitial, name});
    }
    void ShowRewardedVideoAd(const std::string& name, const std::optional<std::string>& id) override {
        Note("ShowRewardedVideoAd " + name + " " + id.value_or("-"));
        Events::Raise(Events::onRewardedVideoAdStartedEvent, {id.value_or("-"), AdType::RewardedVideo, name});
    }

private:
    bool Note(const std::string& call) const {
        calls.push_back(call);
        return available;
    }
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Events::Reset();
        service = scene.Create("Ad Service")->AddComponent<RecordingAdService>();
    }
    void TearDown() override { Events::Reset(); }

    // Steps until the real clock reads `second`.
    void RunTo(float second) {
        while (scene.time.unscaledTime + kStep * 0.5f < second) scene.Step(kStep);
    }
    // Set up now, with both gaps `gap`; adsEnabled is set before set-up.
    AdsManager& MakeManager(float gap, float delay, bool adsEnabled = true) {
        engine::GameObject* go = scene.Create("AdsManager");
        go->SetActive(false);
        auto* m = go->AddComponent<AdsManager>();
        m->pacing.minTimeBetweenInterstitials = gap;
        m->pacing.minTimeBetweenRewarded = gap;
        m->pacing.interstitialAdsDelayFromAwake = delay;
        m->pacing.AdsEnabled = adsEnabled;
        go->SetActive(true);
        return *m;
    }
    // Raised just before and delivered in the frame that ends at `second`.
    void CloseAt(float second, Events::AdEvent& closed) {
        RunTo(second - kStep);
        Events::Raise(closed, {"-", AdType::Interstitial, ""});
        scene.Step(kStep);
    }

    engine::Scene scene;
    RecordingAdService* service = nullptr;
};

}  // namespace adstest
