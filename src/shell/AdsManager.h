#pragma once
// The gate in front of the ad service. It decides whether an interstitial, a rewarded video or
// a banner may show now, keeps a minimum gap between two interstitials and between two rewarded
// videos (counted from the request and again from the close, and it must be exceeded, not just
// reached), holds the first interstitial back for a while after set-up, and freezes the game
// while a full-screen ad is up, restoring exactly the time scale saved at the request (an ad
// asked for while paused leaves the game paused). It loads a banner at set-up and shows it once
// the service reports it loaded. Times are real seconds since the application started.
//
// One manager per application, kept across scene loads; a second one destroys itself. Refused
// requests return false and log nothing; failed shows are not observed.
#include <limits>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "framework/Singleton.h"
#include "shell/AdsPacing.h"

class AdsManager : public framework::Singleton<AdsManager> {
public:
    static constexpr const char* kObjectName = "AdsManager";

    AdsPacing pacing;  // authored; read at set-up for the first interstitial's delay

    bool CanDisplayInterstitial() const;
    bool CanDisplayRewarded() const;
    bool CanDisplayBanner() const;

    // The all-zero colour means opaque white.
    bool LoadBanner(engine::Color backgroundColor = engine::Color{0, 0, 0, 0});
    bool TryShowInterstitial(const std::string& placementName, const std::optional<std::string>& placementId = std::nullopt);
    bool TryShowRewardVideo(const std::string& placementName, const std::optional<std::string>& placementId = std::nullopt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float Now() const;
    void OnInterstitialAdOpened(const std::string& adUnit);
    void OnInterstitialAdClosed(const std::string& adUnit);
    void OnRewardedVideoAdStarted(const std::string& adUnit);
    void OnRewardedVideoAdClosed(const std::string& adUnit);
    void OnBannerAdLoadedEvent(const std::string& adUnit);
    void Freeze();
    void RestoreTimeScale();

    float _lastInterstitialTime = std::numeric_limits<float>::lowest();
    float _lastRewardedTime = std::numeric_limits<float>::lowest();
    // Unset until the first request; a close before any request leaves the time scale alone.
    std::optional<float> _previousTimeScale;
    // The listener ids; every one is set where the manager subscribes.
    struct Subscription {
        int interstitialClosed, rewardedClosed, interstitialShown, rewardedStarted, bannerLoaded;
    };
    std::optional<Subscription> subscription_;
};
