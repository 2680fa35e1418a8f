#include "AdsSetup.h"

#include "adservice/AdServiceTemplate.h"
#include "battle/EarnScreen.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "shell/AdsAsset.h"
#include "shell/AdsManager.h"

AdsManager& AdsSetup::Build(engine::Scene& scene, const AdsAsset& asset, bool noAds) {
    adservice::AdServiceTemplate::Build(scene, asset.service);

    engine::GameObject* go = scene.Create("AdsManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<AdsManager>();
    asset.ApplyTo(*manager);
    if (noAds) manager->AdsEnabled = false;
    go->SetActive(true);
    return *manager;
}

void AdsSetup::WireBattle(engine::Scene& scene) {
    if (EarnScreen* earn = scene.FindObjectOfType<EarnScreen>())
        earn->getButton->onClick.AddListener([] {
            if (AdsManager* m = AdsManager::Existing()) m->TryShowInterstitial(kBetweenLevelsPlacement);
        });
}
