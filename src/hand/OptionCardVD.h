#pragma once
// The hand's visual record of one card: its slot and the animations of its root and three inner
// transforms. Every animation is a tween on scaled game time, and each move first kills the
// running tweens of the transform it moves, so hover (pivot), push (shiftPivot), removal
// (scalePivot) and slot moves (root) never fight over one transform.
#include <functional>
#include <optional>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Canvas;
class ObjectPool;
class Tweens;
}  // namespace engine

namespace Internal::OptionCard {

class OptionCard;

class OptionCardVD {
public:
    static constexpr engine::Vec3 hoverDown{0, 0, 0};
    static constexpr engine::Vec3 scaleUp{1.1f, 1.1f, 1.1f};
    static constexpr engine::Vec3 scaleUpSelected{1.2f, 1.2f, 1.2f};
    static constexpr engine::Vec3 scaleDown{1, 1, 1};
    static constexpr engine::Vec3 shiftFixed{0, 0, 0};

    static constexpr float kLiftShare = 0.2f;          // of the card's height a hovered card rises
    static constexpr float kPlaceDuration = 0.2f;      // seconds
    static constexpr float kShowDuration = 0.25f;      // seconds
    static constexpr float kHideDuration = 0.1f;       // seconds
    static constexpr float kRepellDuration = 0.1f;     // seconds
    static constexpr float kFollowStep = 0.025f;       // seconds the card trails the pointer by
    static constexpr float kReturnFadeDuration = 0.35f;  // seconds
    static constexpr float kReturnDuration = 0.25f;    // seconds
    static constexpr float kShrinkDuration = 0.2f;     // seconds

    explicit OptionCardVD(OptionCard& card, int sortIndex);

    OptionCard* card;
    std::optional<engine::Vec3> localPos;  // the slot in the hand; none until first placed
    int sortIndex;                         // sibling order restored after a drag
    engine::Tween followTweener;
    engine::Tween fadeTween;

    // The first placement jumps, later ones slide.
    void Place(engine::Vec3 localPos);
    void Show();
    void ShowSelected();
    void Hide(float duration = kHideDuration);
    // Moves aside from the card at centerCardPosition by space (never positive: see RepellAllFrom).
    void Repell(engine::Vec3 centerCardPosition, float space);
    void Fix();
    void Fade(float target, float duration, engine::Ease ease = engine::Ease::Linear);
    // Lifts the card, draws it on top and makes it trail the pointer, keeping the grab point
    // under the finger.
    void FollowPointer(const engine::Canvas& canvas);
    // Flies back to the slot; OnEndAction runs on arrival.
    void StopFollowingPointer(std::function<void()> OnEndAction);
    void Shrink(std::function<void()> OnConstructComplete);
    // Puts every part back to rest and returns the card to the pool at once.
    void Deconstruct(engine::ObjectPool& pool);

    // The lifted position of pivot: a fifth of the card's height up.
    engine::Vec3 LiftedPosition() const;

private:
    engine::Tweens& tweens() const;
    void Lift(engine::Vec3 scale);
    void MoveRootTo(engine::Vec3 localPos, float duration, engine::Ease ease);
    // The pointer on the plane of the card's canvas, in world space.
    engine::Vec3 Finger(const engine::Canvas& canvas) const;

    // The arrival of a flight home; a slot move that replaces the flight still delivers it.
    std::function<void()> pendingArrival_;
    const engine::Canvas* followCanvas_ = nullptr;
    engine::Vec3 followOffset_{0};  // card root minus the grab point, world units
};

}  // namespace Internal::OptionCard
