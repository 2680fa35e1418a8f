/*
 * Assembles the training scene around the yard. Build creates the event system and the joystick,
 * then one canvas with the wallet line and the move hint as children, and finally hands the values
 * and hooks to TrainingYard::Build. The stick, the hint and the yard all receive the same
 * JoystickData, and the wallet line follows its value through a change listener.
 */
#include "shell/training/TrainingScene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/VirtualJoystick.h"
#include "shell/training/MoveHint.h"

namespace {

constexpr float kLabelSize = 64;  // canvas units of the 1080 x 1920 layout

engine::Transform& BuildCanvas(engine::Scene& scene) {
    engine::GameObject* canvasObject = scene.Create<engine::RectTransform>(TrainingScene::kCanvasName);
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvasObject->transform();
}

// Over the lower screen, where the stick appears under the finger; it never takes the press.
void BuildMoveHint(engine::Scene& scene, engine::Transform& canvas, const TrainingValues& values) {
    // An empty text means no hint object at all, so nothing is left watching the joystick.
    if (values.moveHint.empty()) return;
    engine::GameObject* go = scene.Create<engine::RectTransform>(MoveHint::kName, &canvas);
    auto& rect = static_cast<engine::RectTransform&>(go->transform());
    // Anchored along the whole bottom edge, so the width follows the canvas: at 1080 units wide,
    // the size delta of -80 leaves 1000.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetSizeDelta({-80, 120});
    rect.SetAnchoredPosition({0, 560});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(kLabelSize);
    text->SetBold(true);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetRaycastTarget(false);
    text->SetText(values.moveHint);
    go->AddComponent<MoveHint>()->joystick = values.joystick;
}

// Shows the wallet's coins across the top edge; a null wallet simply gives no line.
void BuildWalletLine(engine::Scene& scene, engine::Transform& canvas, const std::shared_ptr<framework::IntValue>& wallet) {
    if (!wallet) return;
    engine::GameObject* go = scene.Create<engine::RectTransform>(TrainingScene::kWalletLineName, &canvas);
    auto& rect = static_cast<engine::RectTransform&>(go->transform());
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetSizeDelta({0, 120});
    rect.SetAnchoredPosition({0, -110});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(kLabelSize);
    text->SetBold(true);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetRaycastTarget(false);
    // Writes the starting amount here, because the listener below runs only when the wallet
    // changes.
    text->SetText("<sprite name=\"coin\"> " + std::to_string(wallet->Value()));
    // The wallet outlives the scene: the line lets go of it once the text is gone.
    auto id = std::make_shared<int>(-1);
    // The listener is stored inside the wallet's own event, so a shared pointer captured there
    // would keep the wallet alive for good. The id is shared for another reason: it is known only
    // after AddListener returns, and the listener must see the final number.
    std::weak_ptr<framework::IntValue> weakWallet = wallet;
    *id = wallet->Changed.AddListener([text = engine::Weak<engine::Text>(text), id, weakWallet](int coins) {
        if (text) text->SetText("<sprite name=\"coin\"> " + std::to_string(coins));
        else if (auto w = weakWallet.lock()) w->Changed.RemoveListener(*id);
    });
}

}  // namespace

TrainingYard TrainingScene::Build(engine::Scene& scene, const TrainingValues& values, TrainingHooks hooks) {
    scene.Create("Event System")->AddComponent<engine::EventSystem>();
    // Takes the same JoystickData that the hint and the player's controller get; a separate one
    // would leave them without input.
    framework::VirtualJoystick::Create(scene, values.joystick);
    engine::Transform& canvas = BuildCanvas(scene);
    BuildWalletLine(scene, canvas, values.wallet);
    BuildMoveHint(scene, canvas, values);
    // The hooks are moved on, so they must not be used here after this call.
    return TrainingYard::Build(scene, values, std::move(hooks));
}
