#include "units/feedback/BrokenText.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"
#include "units/SceneManager.h"

namespace {

constexpr float kJumpPower = 1.5f;   // local units of the hop
constexpr float kTilt = 30;          // degrees
const engine::Vec3 kLanding{1, -1.5f, 0};  // local end of the right half; the left mirrors x

}  // namespace

engine::ObjectPool* BrokenText::Pool() { return poolObject_ ? pool_.get() : nullptr; }

std::pair<std::string, std::string> BrokenText::Split(int number, bool readable) {
    std::string s = std::to_string(number);
    const std::size_t middle = s.size() - (s.size() + 1) / 2;  // where the left half ends
    if (!readable) return {s.substr(0, middle), s.substr(middle)};
    auto reads = [&s](std::size_t at) { return at > 0 && at < s.size() && s[at] != '0' && s[0] != '-'; };
    if (s.size() >= kReadableSplitDigits)
        for (std::size_t d = 0; d < s.size(); ++d) {
            if (middle + d < s.size() && reads(middle + d)) return {s.substr(0, middle + d), s.substr(middle + d)};
            if (d <= middle && reads(middle - d)) return {s.substr(0, middle - d), s.substr(middle - d)};
        }
    return {"", s};
}

void BrokenText::Prepare(engine::Scene& scene) {
    if (poolObject_) return;
    // The pool belongs to the battle it was made in and goes with that scene's objects: its
    // copies' tweens run on that scene's clock, so none may outlive it.
    const engine::Builder& builder = engine::Resources::Get("Broken Text");
    pool_.reset();
    inFlight_.clear();
    inFlight_.reserve(kCapacity);
    // The pool's object is the one world canvas that draws every number in flight.
    engine::GameObject* holder = scene.Create<engine::RectTransform>("Broken Text Pool");
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // Numbers that drift up the screen pass behind the level label and the coin counter.
    canvas->sortingOrder = kSortingOrder;
    pool_ = std::make_unique<engine::ObjectPool>(scene, builder, "Broken Text", kCapacity, kCapacity);
    pool_->holder().SetParent(&holder->transform(), false);
    pool_->Reserve(kCapacity, &holder->transform());
    // Every copy in flight at once, both halves at their longest: the canvas never grows mid-fight.
    canvas->Reserve(2 * kCapacity, 2 * kCapacity * kHalfDigits * engine::MeshBuilder::kCornersPerQuad);
    canvas_ = canvas;
    poolObject_ = holder;
}

BrokenText* BrokenText::SpawnCopy() {
    Prepare(*engine::Scene::Current());
    // All out: the oldest is recycled first, which spares the pool a vain search of its copies.
    if (inFlight_.size() >= static_cast<std::size_t>(kCapacity)) Despawn(inFlight_.front());
    engine::GameObject* copy = pool_->Spawn(&poolObject_->transform());
    if (!copy) {
        Despawn(inFlight_.front());
        copy = pool_->Spawn(&poolObject_->transform());
    }
    auto* text = copy->GetComponent<BrokenText>();
    if (!text) throw std::logic_error("BrokenText: the template \"Broken Text\" has no BrokenText");
    // The numbers are drawn through the game camera, like the bars they rise from.
    if (!canvas_->worldCamera)
        if (SceneManager* cameras = SceneManager::THIS()) canvas_->worldCamera = cameras->gameCamera;
    inFlight_.push_back(text);
    return text;
}

BrokenText* BrokenText::Break(int number, engine::Vec3 position, engine::Vec3 forward, engine::Vec3 scale, bool readableSplit,
                              float ceiling) {
    BrokenText* copy = SpawnCopy();
    engine::Transform& t = copy->transform();
    t.SetPosition(position);
    t.SetForward(forward);
    t.SetLocalScale(scale);
    KeepBelowCeiling(t, scale.y, ceiling);

    auto [left, right] = Split(number, readableSplit);
    copy->leftPivotedText->SetText(std::move(left));
    copy->rightPivotedText->SetText(std::move(right));
    ThrowText(copy->leftPivotedText->transform(), -1, [copy] { Despawn(copy); }, copy->leftThrow_);
    ThrowText(copy->rightPivotedText->transform(), 1, nullptr, copy->rightThrow_);
    return copy;
}

void BrokenText::KeepBelowCeiling(engine::Transform& t, float scale, float ceiling) {
    const engine::Camera* camera = canvas_ ? canvas_->worldCamera.get() : nullptr;
    if (ceiling >= 1 || !camera) return;
    const engine::Vec3 start = t.position(), reach = t.up() * (kReach * scale);
    const float from = camera->WorldToViewportPoint(start).y, to = camera->WorldToViewportPoint(start + reach).y;
    if (to <= ceiling || to <= from) return;
    // Near the number the screen is close enough to flat for one proportion.
    t.SetPosition(start - reach * ((to - ceiling) / (to - from)));
}

void BrokenText::Despawn(BrokenText* brokenText) {
    auto it = std::find(inFlight_.begin(), inFlight_.end(), brokenText);
    if (it == inFlight_.end()) return;
    inFlight_.erase(it);
    brokenText->leftThrow_.Kill();
    brokenText->rightThrow_.Kill();
    pool_->Despawn(&brokenText->gameObject());
}

void BrokenText::Throw::Kill() {
    jump.Kill();
    rotate.Kill();
    scale.Kill();
}

void BrokenText::ThrowText(engine::Transform& t, float sign, std::function<void()> OnComplete, Throw& throwTweens) {
    engine::Tweens& tweens = t.gameObject().scene().tweens;
    throwTweens.Kill();
    t.SetLocalPosition(engine::Vec3(0));
    t.SetLocalEulerAngles(engine::Vec3(0));
    t.SetLocalScale(engine::Vec3(1));
    engine::Vec3 landing{kLanding.x * sign, kLanding.y, kLanding.z};
    throwTweens.jump = tweens.LocalJump(t, landing, kJumpPower, 1, kThrowDuration).SetEase(engine::Ease::OutQuad);
    throwTweens.rotate = tweens.LocalRotate(t, {0, 0, -kTilt * sign}, kThrowDuration).SetEase(engine::Ease::OutQuad);
    throwTweens.scale = tweens.Scale(t, engine::Vec3(0), kThrowDuration).SetEase(engine::Ease::OutQuad);
    if (OnComplete) throwTweens.jump.OnComplete(std::move(OnComplete));
}
