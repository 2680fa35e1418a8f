/*
 * Animates a payment into a counter line, with the displayed number held apart from the final one.
 * Play settles whatever was running, shows the old amount and launches the icons; each flight ends
 * in Land, which raises the number until it meets target_. Show skips all motion.
 */
#include "meta/PayoutFeedback.h"

#include <algorithm>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPunch = 0.2f;  // of the line's scale, per landing

}  // namespace

void PayoutFeedback::Show(int amount) {
    Settle();
    shown_ = target_ = amount;
    SetLine(amount);
}

void PayoutFeedback::SetLine(int amount) {
    if (counter) counter->SetText(iconTag + " " + std::to_string(amount));
}

// Jumps to the end state of the current payment. Zeroing both counts makes playing() false, and
// the line takes target_, so an interrupted payment still shows its full total.
void PayoutFeedback::Settle() {
    for (engine::Transform* icon : icons) {
        scene().tweens.Kill(icon);
        icon->gameObject().SetActive(false);
    }
    flying_ = landed_ = 0;
    shown_ = target_;
    SetLine(shown_);
    if (!counter) return;
    scene().tweens.Kill(&counter->transform());
    counter->transform().SetLocalScale(engine::Vec3(1));
}

void PayoutFeedback::Play(int before, int gain, engine::Vec3 from) {
    Settle();
    shown_ = before;
    target_ = before + gain;
    gain_ = gain;
    SetLine(shown_);
    if (plus) {
        engine::Transform& t = plus->transform();
        // Two kills because the tweens have different targets: the rise runs on the transform, the
        // fade is tagged with the text through SetTarget.
        scene().tweens.Kill(&t);
        scene().tweens.Kill(plus);
        plus->SetText("+" + std::to_string(gain));
        plus->gameObject().SetActive(true);
        t.SetPosition(from);
        plus->SetAlpha(1);
        scene().tweens.LocalMove(t, t.localPosition() + engine::Vec3(0, kRise, 0), kRiseSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetUpdate(engine::TweenClock::Realtime);
        engine::Text* text = plus;
        scene().tweens.Float(1, 0, kRiseSeconds, [text](float a) { text->SetAlpha(a); })
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(engine::TweenClock::Realtime)
            .SetTarget(plus)
            .OnComplete([text] { text->gameObject().SetActive(false); });
    }
    // One icon per coin at most: a gain of 3 with 8 icons flies 3. A zero or negative gain flies
    // none, and the line goes straight to the total.
    flying_ = std::min<int>(static_cast<int>(icons.size()), std::max(gain, 0));
    if (flying_ == 0 || !counter) {
        flying_ = 0;
        shown_ = target_;
        SetLine(shown_);
        return;
    }
    // Sampled once, so icons in flight do not follow a counter that moves.
    const engine::Vec3 end = counter->transform().position();
    for (int i = 0; i < flying_; ++i) {
        engine::Transform& t = *icons[static_cast<std::size_t>(i)];
        t.gameObject().SetActive(true);
        t.SetPosition(from);
        t.SetLocalScale(engine::Vec3(1));
        scene().tweens.Move(t, end, kFlightSeconds)
            .SetDelay(kStaggerSeconds * static_cast<float>(i))
            .SetEase(engine::Ease::InBack)
            .SetUpdate(engine::TweenClock::Realtime)
            .OnComplete([this, i] { Land(i); });
    }
}

// Each landing shows its share of the gain; the last shows the whole.
void PayoutFeedback::Land(int icon) {
    icons[static_cast<std::size_t>(icon)]->gameObject().SetActive(false);
    ++landed_;
    // From 100 with a gain of 10 and 4 icons, the landings show 102, 105, 107 and 110. The product
    // is taken in long long so that a large gain cannot overflow.
    const int before = target_ - gain_;
    shown_ = landed_ >= flying_ ? target_ : before + static_cast<int>(static_cast<long long>(gain_) * landed_ / flying_);
    SetLine(shown_);
    engine::Transform& line = counter->transform();
    // Landings come 0.08 s apart but a punch lasts 0.3 s, so the running one is stopped and the
    // scale reset; otherwise the punches would build on each other.
    scene().tweens.Kill(&line);
    line.SetLocalScale(engine::Vec3(1));
    scene().tweens.PunchScale(line, engine::Vec3(kPunch), kFlightSeconds / 2, 1, 1).SetUpdate(engine::TweenClock::Realtime);
}
