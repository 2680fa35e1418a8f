#include "AdsSetup.h"

#include <memory>
#include <string>

#include "adservice/AdServiceTemplate.h"
#include "adservice/BannerRoom.h"
#include "battle/EarnScreen.h"
#include "battle/SaveManager.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "framework/GameUI.h"
#include "framework/RewardedVideoButton.h"
#include "meta/SavedMeta.h"
#include "shell/AdsAsset.h"
#include "shell/AdsManager.h"
#include "shell/RewardedVideoService.h"

using engine::UiBuild;

namespace {

// Between the lose window's title and its RETRY button.
constexpr engine::Vec2 kGiftPosition{0, -20};
constexpr engine::Vec2 kGiftSize{560, 130};

void AddLoseGift(engine::Scene& scene, const AdsAsset& asset, framework::UINode& window) {
    engine::Transform* panel = window.transform().Find("Panel");
    if (!panel) return;
    engine::RectTransform& rect = UiBuild::Place(scene, "Gift Button", *panel, {0.5f, 0.5f}, kGiftPosition, kGiftSize);
    engine::Button& button = UiBuild::MakeButton(rect.gameObject(), UiColors::kOrange, [] {});
    UiBuild::StretchedLabel(scene, rect, asset.loseGiftLabel + " +" + std::to_string(asset.loseGiftCoins), 60, UiColors::kInk);

    auto* gift = panel->gameObject().AddComponent<framework::RewardedVideoButton>();
    gift->placement = AdsSetup::kLoseGiftPlacement;
    gift->button = &button;
    gift->rewardOnce = true;
    gift->SetService(std::make_shared<RewardedVideoService>());
    gift->Rewarded.AddListener([coins = asset.loseGiftCoins](int amount) {
        if (auto* meta = Internal::SavedMeta::SavedMeta::THIS()) meta->Transaction("coin", coins * amount);
        if (SaveManager* save = SaveManager::THIS()) save->Save();
    });
}

}  // namespace

AdsManager& AdsSetup::Build(engine::Scene& scene, const AdsAsset& asset, bool noAds) {
    adservice::AdServiceTemplate::Build(scene, asset.service);

    engine::GameObject* go = scene.Create("AdsManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<AdsManager>();
    manager->pacing = asset.pacing;
    if (noAds) manager->pacing.AdsEnabled = false;
    go->SetActive(true);
    return *manager;
}

void AdsSetup::WireBattle(engine::Scene& scene, const AdsAsset& asset, const framework::GameUI& ui) {
    if (EarnScreen* earn = scene.FindObjectOfType<EarnScreen>())
        earn->getButton->onClick.AddListener([] {
            if (AdsManager* m = AdsManager::Existing()) m->TryShowInterstitial(kBetweenLevelsPlacement);
        });
    framework::UINode* node = nullptr;
    if (ui.GetNode("Menu", node)) node->gameObject().AddComponent<adservice::BannerRoom>();
    const AdsManager* manager = AdsManager::Existing();
    if (manager && manager->pacing.AdsEnabled && manager->pacing.RewardedEnabled && ui.GetNode("LoseScreen", node))
        AddLoseGift(scene, asset, *node);
}
