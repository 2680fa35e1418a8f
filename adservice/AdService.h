#pragma once
// The local ad service: it serves house advertisements that the game draws itself, with the
// calls and events of an ad network. An interstitial and a rewarded video each become available
// fillSeconds after their last load (at start, and again after each close), as a network's fill
// would, and never while a full-screen ad is up. A rewarded video rewards when its countdown has
// run out (watched to the end), before the player closes it; one left earlier rewards nothing. A show that is not available does nothing. A
// banner loads in bannerLoadSeconds and shows when asked, drawn while the game has room for it
// (BannerRoom). Every outcome is raised through
// Events, which this service delivers on the main loop once per frame, right after the
// components' Update (as an engine system): handlers always run at that one point.
//
// One service per application, on an object that survives scene loads; Instance reaches it.
// Placement ids are ignored for availability: each kind has one fill. The calls are virtual so
// that a test can stand in for the service and see what is asked of it.
#include <optional>
#include <string>

#include "adservice/AdInfo.h"
#include "adservice/AdServiceSettings.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace adservice {

class BannerStrip;
class FullScreenAd;

class AdService : public engine::Component {
public:
    static constexpr const char* kDefaultInterstitialPlacement = "DefaultInterstitial";
    static constexpr const char* kDefaultRewardedPlacement = "DefaultRewardedVideo";
    static constexpr const char* kDefaultBannerPlacement = "DefaultBanner";

    AdServiceSettings settings;
    FullScreenAd* fullScreenAd = nullptr;  // scene-set
    BannerStrip* banner = nullptr;         // scene-set

    // The service set up first, or null when there is none.
    static AdService* Instance();

    virtual bool IsInterstitialAvailable(const std::optional<std::string>& placementId = std::nullopt) const;
    virtual bool IsRewardedVideoAdAvailable(const std::optional<std::string>& placementId = std::nullopt) const;
    virtual void LoadBanner(engine::Color backgroundColor, const std::optional<std::string>& placementId = std::nullopt);
    // Shows the loaded banner; before a load has ended it does nothing.
    virtual void ShowBanner(const std::optional<std::string>& placementId = std::nullopt);
    void HideBanner();
    virtual void ShowInterstitial(const std::string& placementName, const std::optional<std::string>& placementId = std::nullopt);
    virtual void ShowRewardedVideoAd(const std::string& placementName, const std::optional<std::string>& placementId = std::nullopt);

    bool FullScreenShowing() const;

protected:
    void Awake() override;
    // The delivery runs in whichever scene holds the service now, as it moves on scene loads.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class BannerRoom;
    void ChangeBannerRooms(int by);
    void DrawBanner();

    class Delivery : public engine::System {
    public:
        void AfterUpdate(const engine::Time& time) override;
    };
    float Now() const { return scene().time.unscaledTime; }
    bool Filled(float loadedAt) const;
    void ShowFullScreen(AdInfo info);
    void OnFullScreenWatched();
    void OnFullScreenClosed();
    const std::string& NextMessage();

    Delivery delivery_;
    float interstitialLoadedAt_ = 0;  // real time of the last load
    float rewardedLoadedAt_ = 0;
    std::optional<AdInfo> showing_;  // the full-screen ad on screen
    std::optional<float> bannerLoadStartedAt_;
    engine::Color bannerColor_{1, 1, 1, 1};
    std::string bannerPlacement_;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;  // asked to show, whether or not there is room
    int bannerRooms_ = 0;
    std::size_t nextMessage_ = 0;
};

}  // namespace adservice
