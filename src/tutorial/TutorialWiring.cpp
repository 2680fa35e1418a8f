/*
 * Sets the onboarding flag, then hangs the tutorial's components on one new object under the
 * battle's root. The overlay builders are registered first, so their paths are known before those
 * components can ask for them.
 */
#include "tutorial/TutorialWiring.h"

#include "battle/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "tutorial/PlaceMoreHint.h"
#include "tutorial/TutorialDriver.h"
#include "tutorial/templates/TutorialTemplates.h"
#include "units/SceneManager.h"

void TutorialWiring::Add(engine::Scene& scene, engine::Transform& parent, const TutorialSettings& settings) {
    Internal::Visuals::Tutorial::TutorialTemplates::Register();
    // A battle with no manager under parent is accepted: the skip setting then has nowhere to go.
    if (GameManager* game = parent.gameObject().GetComponentInChildren<GameManager>(true)) game->SKIP_ONBOARDING = settings.skip;
    engine::GameObject* tutorial = scene.Create("Tutorial", &parent);
    tutorial->AddComponent<TutorialDriver>();
    tutorial->AddComponent<PlaceMoreHint>();
    if (!settings.showTouches) return;
    const SceneManager* cameras = parent.gameObject().GetComponentInChildren<SceneManager>(true);
    // With no SceneManager found, the hand is still built, with a null camera.
    Internal::Visuals::Tutorial::TutorialTemplates::BuildCreativeFinger(scene, &parent, cameras ? cameras->uiCamera.get() : nullptr);
}
