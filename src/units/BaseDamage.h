#pragma once
// Shows a base's damage as its health falls: cracks in its walls below the first share of its
// health, smoke rising from it below the second. It only reads the health, so it never changes
// the battle, and a base re-armed at full health shows whole again. The smoke's puffs follow a
// fixed loop on scaled game time, not the random generator, so drawing never disturbs a replay.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

class Unit;

class BaseDamage : public engine::Component {
public:
    enum class Stage { Whole, Cracked, Smoking };
    // Which stage a health shows; a unit without health shows whole.
    static Stage StageOf(int health, int maxHealth, float cracksBelow, float smokeBelow);

    const Unit* unit = nullptr;
    engine::GameObject* cracks = nullptr;   // shown from Cracked on
    std::vector<engine::Transform*> puffs;  // shown while Smoking, rising in turn from their rest point
    float cracksBelow = 0.66f;              // share of the maximum health
    float smokeBelow = 0.33f;               // share of the maximum health
    float puffRise = 1.6f;                  // local units a puff climbs before it starts again
    float puffPeriod = 2.4f;                // scaled seconds of one puff's climb
    float puffSize = 0.7f;                  // local units across at the top of the climb

    Stage shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(Stage stage);
    void MovePuffs();

    Stage shown_ = Stage::Whole;
    std::vector<engine::Vec3> puffRest_;
    float clock_ = 0;  // scaled seconds of smoke shown
};
