/*
 * Turns a unit's health into a stage every frame and switches the cracks and smoke only when the
 * stage changes. While smoke shows, each puff is placed afresh from one clock and its rest
 * position, which Start records by index, so puffs must be complete before Start.
 */
#include "units/BaseDamage.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "units/Unit.h"

BaseDamage::Stage BaseDamage::StageOf(int health, int maxHealth, float cracksBelow, float smokeBelow) {
    if (maxHealth <= 0) return Stage::Whole;
    const float share = static_cast<float>(health) / static_cast<float>(maxHealth);
    // The lower limit goes first, since a share below it is below the other too. With the default
    // limits 30 of 100 smokes and 50 of 100 is cracked.
    if (share < smokeBelow) return Stage::Smoking;
    if (share < cracksBelow) return Stage::Cracked;
    return Stage::Whole;
}

void BaseDamage::Start() {
    for (engine::Transform* puff : puffs) puffRest_.push_back(puff->localPosition());
    // Forced, because shown_ already says Whole and Update would leave cracks or puffs that start
    // active on show.
    Show(Stage::Whole);
}

void BaseDamage::Update() {
    if (!unit) return;
    const Stage stage = StageOf(unit->currentHealth, unit->maxHealth, cracksBelow, smokeBelow);
    if (stage != shown_) Show(stage);
    if (shown_ == Stage::Smoking) {
        clock_ += scene().time.deltaTime;
        MovePuffs();
    }
}

void BaseDamage::Show(Stage stage) {
    shown_ = stage;
    if (cracks) cracks->SetActive(stage != Stage::Whole);
    for (engine::Transform* puff : puffs) puff->gameObject().SetActive(stage == Stage::Smoking);
    if (stage != Stage::Smoking) clock_ = 0;
}

void BaseDamage::MovePuffs() {
    const float count = static_cast<float>(puffs.size());
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        // Puffs are spread evenly over the loop: with three, half a period in, they stand at 0.5,
        // 0.83 and 1.17, which wraps to 0.17.
        float phase = clock_ / puffPeriod + static_cast<float>(i) / count;
        phase -= std::floor(phase);
        // Grows as it climbs, drifts a little downwind and thins away over the last fifth.
        const float thinning = std::min(1.0f, (1 - phase) * 5);
        puffs[i]->SetLocalPosition(puffRest_[i] + engine::Vec3(0.3f * phase, puffRise * phase, 0));
        puffs[i]->SetLocalScale(engine::Vec3(puffSize * (0.35f + 0.65f * phase) * thinning));
    }
}
