#pragma once
// The damage number that pops out of a hit unit: split into a left and a right half that hop
// apart, tilt and shrink to nothing over 0.75 s of game time; the copy returns to the pool when
// the left half lands. Copies come from one class-wide pool of the template "Broken Text", made
// whole (250 copies) when the battle's soldiers are placed, or at the first Break, and kept for
// the battle: a fight of any size hits without allocating. With all 250 out, the oldest number
// in flight is recycled for the new one, so the latest hit always shows (the oldest is nearly
// shrunk away by then). The pool's object is a world canvas: copies in flight are its children,
// so all numbers draw as one batch.
//
// Two choices soften what a player may misread. A readable split breaks a number only where
// each half still reads as a number of its own (no half begins with a 0, as "10" would fall
// into "1" and "0") and lets shorter numbers fly whole. A ceiling keeps the flight below the
// HUD's top bar: a number whose hop would rise past it starts lower, by as much.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectPool.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class BrokenText : public engine::Component {
public:
    static constexpr int kSortingOrder = -10;  // under the HUD's canvases, which sort at 0 and above
    static constexpr int kCapacity = 250;
    static constexpr std::size_t kHalfDigits = 5;  // a half of a ten-digit number: any hit the game deals
    static constexpr float kThrowDuration = 0.75f;  // seconds of game time

    engine::Text* leftPivotedText = nullptr;
    engine::Text* rightPivotedText = nullptr;

    static constexpr std::size_t kReadableSplitDigits = 3;  // shorter numbers fly whole in a readable split
    static constexpr float kReach = 1.85f;  // local units of the hop's top above its start: jump and half a line

    // ceiling: share of the game camera's height, from its bottom, that the hop never rises
    // past (1: none).
    static BrokenText* Break(int number, engine::Vec3 position, engine::Vec3 forward, engine::Vec3 scale,
                             bool readableSplit = false, float ceiling = 1);
    static void Despawn(BrokenText* brokenText);
    // The two halves of the number's decimal text; an odd length gives the extra digit to the right.
    // Readable: the split nearest that one that leaves no half beginning with 0, else (and below
    // kReadableSplitDigits) the whole number on the right.
    static std::pair<std::string, std::string> Split(int number, bool readable = false);

    // The class-wide pool, or null before the first Break of this scene.
    static engine::ObjectPool* Pool();
    // Makes the pool in scene when there is none: a battle does it as its armies are placed,
    // so its first hit does not make 250 copies in the middle of the fight.
    static void Prepare(engine::Scene& scene);

private:
    // The three tweens of one half's throw.
    struct Throw {
        engine::Tween jump, rotate, scale;
        void Kill();
    };
    static void ThrowText(engine::Transform& t, float sign, std::function<void()> OnComplete, Throw& tweens);
    static BrokenText* SpawnCopy();
    // Moves a number down until its hop's top stays under the ceiling.
    static void KeepBelowCeiling(engine::Transform& t, float scale, float ceiling);

    // Only a copy's own throws move its halves, so they are stopped by their handles.
    Throw leftThrow_;
    Throw rightThrow_;

    static inline std::unique_ptr<engine::ObjectPool> pool_;
    static inline engine::Weak<engine::GameObject> poolObject_;
    static inline engine::Canvas* canvas_ = nullptr;  // on poolObject_
    static inline std::vector<BrokenText*> inFlight_;  // oldest first
};
