#include "AdsSetup.h"

#include "Options.h"
#include "adservice/AdServiceTemplate.h"
#include "battle/EarnScreen.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "shell/AdsAsset.h"
#include "shell/AdsManager.h"

AdsManager& AdsSetup::Build(engine::Scene& scene, const Options& options) {
    const AdsAsset asset = AdsAsset::Load(options.assetsDir.empty() ? DECKFRONT_SOURCE_ASSETS : options.assetsDir);
    adservice::AdServiceTemplate::Build(scene, asset.service);

    engine::GameObject* go = scene.Create("AdsManager");
    go->SetActive(false);
    auto* manager = go->AddComponent<AdsManager>();
    asset.ApplyTo(*manager);
    if (options.noAds) manager->AdsEnabled = false;
    go->SetActive(true);

    if (EarnScreen* earn = scene.FindObjectOfType<EarnScreen>())
        earn->getButton->onClick.AddListener([manager = engine::Weak<AdsManager>(manager)] {
            if (AdsManager* m = manager.get()) m->TryShowInterstitial(kBetweenLevelsPlacement);
        });
    return *manager;
}
