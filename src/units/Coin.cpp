/*
 * Throws a pooled coin and later trades it for an icon whose landing pays out. Ignite sets the
 * body moving and schedules FlyToWallet, which returns the disc to its pool, maps its place on the
 * field through the game and UI cameras to a point on the flight rectangle, and hands the icon to
 * UILerper. From there the payout hangs on the icon's callback, not on the coin.
 */
#include "units/Coin.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/SavedMeta.h"
#include "units/PoolManager.h"
#include "units/SceneManager.h"
#include "units/feedback/UILerper.h"

using Internal::SavedMeta::SavedMeta;

namespace {

const engine::Vec3 kDiscScale{0.34593f, 0.034593f, 0.34593f};
constexpr std::string_view kCoinIcon = "<sprite name=\"coin\">";

}  // namespace

void Coin::Ignite(engine::Vec3 position, float speed, int value) {
    value_ = value;
    transform().SetPosition(position);
    transform().SetLocalScale(kDiscScale);
    // Each sideways axis is drawn separately, so at speed 1 a diagonal throw can reach about 4.2
    // sideways.
    float a = engine::Random::Range(-kThrowSide, kThrowSide);
    float b = engine::Random::Range(-kThrowSide, kThrowSide);
    rb->SetVelocity({a * speed, kThrowUp * speed, b * speed});
    rb->SetAngularVelocity(engine::Random::InsideUnitSphere() * kSpin);
    // Real time: the coins of a fallen base still reach the counter while the game is paused.
    scene().tweens.DelayedCall(kFlightDelay, [this] { FlyToWallet(); }).SetUpdate(engine::TweenClock::Realtime).SetTarget(this);
}

void Coin::FlyToWallet() {
    engine::Vec3 position = transform().position();
    PoolManager::THIS()->Depawn(this);
    SceneManager* scenes = SceneManager::THIS();
    UILerper* lerpers = UILerper::THIS();
    SavedMeta* meta = SavedMeta::THIS();
    if (!scenes || !lerpers || !meta) {
        engine::Log::Error("Coin: the scene has no coin counter to fly to; a coin of " + std::to_string(value_) + " is lost");
        return;
    }
    SceneManager& cameras = *scenes;
    UILerper& lerper = *lerpers;
    engine::Vec3 screen = cameras.gameCamera->WorldToScreenPoint(position);
    engine::Vec3 start = engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*lerper.flightRectangle, {screen.x, screen.y},
                                                                                          cameras.uiCamera.get())
                             .value_or(lerper.flightRectangle->position());
    engine::Vec3 end = meta->GetRectTransform("coin")->position();
    // Copied out of the despawned coin, since another Ignite could overwrite value_ before the
    // icon lands.
    int value = value_;
    lerper.Move(kCoinIcon, start, end, kFlightDuration, [value] { SavedMeta::THIS()->Transaction("coin", value); });
}
