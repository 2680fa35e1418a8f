/*
 * Connects the ad service, the ads manager and the battle's screens. Build runs first and creates
 * the two long-lived objects; WireBattle then adds listeners and offers to the objects of one
 * battle scene, looking the manager up through AdsManager::Existing. Both coin offers go through
 * the same helpers: AddOffer joins a rewarded-video button to a CoinOffer, and AddPayoutLine makes
 * the line where the payment shows. What differs between them, such as the amount, the cap and the
 * placement, is set on the returned offer.
 */
#include "AdsSetup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "CoinOffer.h"
#include "adservice/AdServiceTemplate.h"
#include "adservice/BannerRoom.h"
#include "battle/EarnScreen.h"
#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "battle/templates/UiColors.h"
#include "data/Earnings.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "framework/GameUI.h"
#include "framework/RewardedVideoButton.h"
#include "meta/PayoutFeedback.h"
#include "shell/AdsAsset.h"
#include "shell/AdsManager.h"
#include "shell/AdsRewardedVideo.h"
#include "shell/RewardedVideoService.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// The lose window: the gift between its title and its RETRY button, the coin line at its top.
constexpr Vec2 kGiftPosition{0, -20};
constexpr Vec2 kGiftSize{560, 130};
constexpr Vec2 kLoseLinePosition{0, 290};
// The reward screen: the double above GET, the coin line at the top right.
constexpr Vec2 kDoublePosition{0, -440};  // between the card line and GET
constexpr Vec2 kDoubleSize{560, 140};
constexpr Vec2 kEarnLinePosition{330, 820};
constexpr Vec2 kLineSize{360, 100};
constexpr float kLineFont = 64;
constexpr float kOfferFont = 60;
// The number of icons AddPayoutLine creates for each coin line; a higher value means more objects
// per offer.
constexpr int kFlyingCoins = 8;

// The window's own coin line, with the icons and "+N" that show a payment arriving.
PayoutFeedback& AddPayoutLine(engine::Scene& scene, engine::Transform& parent, Vec2 at) {
    engine::RectTransform& line = UiBuild::Place(scene, "Coin Line", parent, kCentre, at, kLineSize);
    auto* feedback = line.gameObject().AddComponent<PayoutFeedback>();
    feedback->counter = &UiBuild::Label(line.gameObject(), "", kLineFont, true, UiColors::kGold);
    // The "+N" label and the icons are siblings of the line, not its children, so scaling or
    // hiding the line doesn't affect them.
    engine::RectTransform& plus = UiBuild::Place(scene, "Payout Plus", parent, kCentre, Vec2(0), kLineSize);
    feedback->plus = &UiBuild::Label(plus.gameObject(), "", kLineFont, true, UiColors::kGold);
    // The label and the icons below start hidden; the feedback component holds pointers to them
    // for when a payment is shown.
    plus.gameObject().SetActive(false);
    for (int i = 0; i < kFlyingCoins; ++i) {
        engine::RectTransform& icon = UiBuild::Place(scene, "Flying Coin", parent, kCentre, Vec2(0), Vec2(kLineFont));
        // The icons lie over the window's centre, so they must not take taps meant for the buttons
        // beneath.
        UiBuild::Label(icon.gameObject(), feedback->iconTag, kLineFont, false, UiColors::kInk).SetRaycastTarget(false);
        icon.gameObject().SetActive(false);
        feedback->icons.push_back(&icon);
    }
    return *feedback;
}

// A holder with the video button's logic and the offer, and the button itself as its child, so
// that a paid offer can hide its button until it is shown again.
CoinOffer& AddOffer(engine::Scene& scene, engine::Transform& parent, const std::string& name, Vec2 at, Vec2 size,
                    std::shared_ptr<framework::IRewardedVideoService> service, const char* placement) {
    engine::RectTransform& holder = UiBuild::Place(scene, name + " Offer", parent, kCentre, at, size);
    engine::RectTransform& rect = UiBuild::Place(scene, name + " Button", holder, kCentre, Vec2(0), size);
    // The click handler is empty because the button is handed to the RewardedVideoButton below
    // through its button field.
    engine::Button& button = UiBuild::MakeButton(rect.gameObject(), UiColors::kOrange, [] {});
    auto* video = holder.gameObject().AddComponent<framework::RewardedVideoButton>();
    video->placement = placement;
    video->button = &button;
    video->rewardOnce = true;
    video->SetService(std::move(service));
    auto* offer = holder.gameObject().AddComponent<CoinOffer>();
    offer->offer = video;
    offer->label = &UiBuild::StretchedLabel(scene, rect, "", kOfferFont, UiColors::kInk);
    offer->save = scene.FindObjectOfType<SaveManager>();
    // The listener holds the offer weakly: a reward that arrives after the offer is gone pays
    // nothing instead of reaching a destroyed object.
    video->Rewarded.AddListener([weak = engine::Weak<CoinOffer>(offer)](int videos) {
        if (CoinOffer* o = weak.get()) o->Pay(videos);
    });
    return *offer;
}

void AddLoseGift(engine::Scene& scene, const AdsAsset& asset, const Earnings& earnings, framework::UINode& window) {
    engine::Transform* panel = window.transform().Find("Panel");
    // A lose window without a child called "Panel" gets no gift.
    if (!panel) return;
    // The service asks the offer for the cap; the offer is made after it.
    auto self = std::make_shared<engine::Weak<CoinOffer>>();
    // When the gift is a rewarded ad, its service also consults the day's cap. The lambda answers
    // false while self is still unset and again once the offer is gone, since the weak pointer is
    // tested before CapAllows is called.
    std::shared_ptr<framework::IRewardedVideoService> service =
        earnings.giftIsRewardedAd ? std::make_shared<AdsRewardedVideo>([self] { return *self && (*self)->CapAllows(); })
                                  : std::shared_ptr<framework::IRewardedVideoService>(std::make_shared<RewardedVideoService>());
    CoinOffer& gift = AddOffer(scene, *panel, "Gift", kGiftPosition, kGiftSize, std::move(service), AdsSetup::kLoseGiftPlacement);
    *self = &gift;
    gift.words = asset.loseGiftLabel;
    gift.feedback = &AddPayoutLine(scene, *panel, kLoseLinePosition);
    // Only the ad version counts against the cap; the gift paid at the tap leaves the day's count
    // alone.
    gift.countsAgainstCap = earnings.giftIsRewardedAd;
    gift.perDay = AdsManager::Existing() ? AdsManager::Existing()->pacing.rewardedPerDay : 0;
    engine::Weak<LevelManager> level(scene.FindObjectOfType<LevelManager>());
    const float share = earnings.giftShare;
    const int fixed = asset.loseGiftCoins;
    // The amount is a function, so the level is asked when the offer needs the figure and not
    // while the scene is being wired. Share and fixed are copied because the lambda outlives this
    // call and its reference parameters.
    gift.amount = [level, share, fixed] {
        if (share <= 0 || !level) return fixed;
        // Rounds to the nearest coin, with halves going up, and pays at least 1. A share of 0.5 of
        // a 25-coin win is 12.5, which pays 13; a share of 0.1 of 3 coins is 0.3, which rounds to
        // 0 and pays 1.
        return std::max(1, static_cast<int>(std::lround(share * static_cast<float>(level->CoinsOfWin()))));
    };
}

// The reward screen's "x2 coins": a rewarded video that pays what the level earned once more.
void AddWinDouble(engine::Scene& scene, const Earnings& earnings, EarnScreen& earn) {
    auto self = std::make_shared<engine::Weak<CoinOffer>>();
    CoinOffer& offer = AddOffer(scene, earn.transform(), "Double", kDoublePosition, kDoubleSize,
                                std::make_shared<AdsRewardedVideo>([self] { return *self && (*self)->CapAllows(); }),
                                AdsSetup::kWinDoublePlacement);
    *self = &offer;
    offer.words = earnings.winDoubleLabel;
    offer.feedback = &AddPayoutLine(scene, earn.transform(), kEarnLinePosition);
    offer.countsAgainstCap = true;
    // Existing is used without a null test because WireBattle returns before this call when there
    // is no manager.
    offer.perDay = AdsManager::Existing()->pacing.rewardedPerDay;
    engine::Weak<LevelManager> level(scene.FindObjectOfType<LevelManager>());
    // Reads the level's earnings when called, as they aren't known yet at wiring time; without a
    // level the offer is worth 0.
    offer.amount = [level] { return level ? level->CoinsEarnedThisLevel() : 0; };
    engine::Weak<EarnScreen> screen(&earn);
    offer.shown = [screen] { return screen && screen->Opened(); };
    // It pops in and out with the screen's other elements.
    for (engine::Transform* element : {&offer.transform(), &offer.feedback->transform()}) {
        // Starts at zero scale, the hidden state for elements that the screen pops in. Both the
        // button's holder and the coin line must be in the list, or they would stay invisible.
        element->SetLocalScale(engine::Vec3(0));
        earn.elementsToShowAndHide.push_back(static_cast<engine::RectTransform*>(element));
    }
}

}  // namespace

AdsManager& AdsSetup::Build(engine::Scene& scene, const AdsAsset& asset, bool noAds) {
    adservice::AdServiceTemplate::Build(scene, asset.service);

    engine::GameObject* go = scene.Create("AdsManager");
    // Inactive until pacing is filled in, so that the manager's start-up sees the authored values
    // and the noAds override.
    go->SetActive(false);
    auto* manager = go->AddComponent<AdsManager>();
    manager->pacing = asset.pacing;
    // Changes only the manager's own copy; the asset keeps its authored value.
    if (noAds) manager->pacing.AdsEnabled = false;
    go->SetActive(true);
    return *manager;
}

void AdsSetup::WireBattle(engine::Scene& scene, const AdsAsset& asset, const Earnings& earnings, const framework::GameUI& ui) {
    EarnScreen* earn = scene.FindObjectOfType<EarnScreen>();
    if (earn)
        earn->getButton->onClick.AddListener([] {
            // The manager is looked up at the tap, so the listener holds no pointer and does
            // nothing if there is none.
            if (AdsManager* m = AdsManager::Existing()) m->TryShowInterstitial(kBetweenLevelsPlacement);
        });
    framework::UINode* node = nullptr;
    // The banner room is added before the check below, so it doesn't depend on rewarded videos
    // being enabled.
    if (ui.GetNode("Menu", node)) node->gameObject().AddComponent<adservice::BannerRoom>();
    const AdsManager* manager = AdsManager::Existing();
    // Both offers need a manager with ads and rewarded videos on. This stops the lose gift too,
    // even when it is the kind that pays without an ad.
    if (!manager || !manager->pacing.AdsEnabled || !manager->pacing.RewardedEnabled) return;
    if (ui.GetNode("LoseScreen", node)) AddLoseGift(scene, asset, earnings, *node);
    if (earn && earnings.winDoubleOffer) AddWinDouble(scene, earnings, *earn);
}
