#pragma once
// What an ad event tells its subscribers: which placement, which kind of ad, and the placement
// name the show was asked with (empty for banners). Its string form is the placement id.
#include <string>

namespace adservice {

enum class AdType { Banner, Interstitial, RewardedVideo };

struct AdInfo {
    std::string placementId;
    AdType adType = AdType::Interstitial;
    std::string placementType;

    const std::string& ToString() const { return placementId; }
};

}  // namespace adservice
