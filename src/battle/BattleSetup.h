#pragma once
// The battle scene's wiring: its managers, the enemy spawn point, the soldiers' parent and the
// cameras, wired to the loaded assets. Shared by the program and the tests.
#include "battle/GameAssets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "units/templates/Battlefield.h"
#include "units/templates/UnitsRig.h"

// Builds the managers under one root object and switches it on: their set-up runs now, their
// start (which loads the saved level) on the next frame. assets must outlive the scene.
// The battlefield and the units wiring take their settings (field size, bases, pool preloads).
engine::GameObject* BuildBattleManagers(engine::Scene& scene, GameAssets& assets, const BattlefieldSettings& field = {},
                                        const UnitsRigSettings& rig = {});
