#pragma once
// The battle scene's wiring: its managers, the enemy spawn point, the soldiers' parent and the
// cameras, wired to the loaded assets. Shared by the program and the tests.
#include "battle/BattleLayout.h"
#include "data/GameAssets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "units/templates/UnitsRig.h"

// Builds the managers under one root object and switches it on: their set-up runs now, their
// start (which loads the saved level) on the next frame. assets must outlive the scene. The
// layout sizes the field and places the bases, the spawn point, the camera and the walkable
// mesh's obstacles; rig gives the pools' preloads (its bases stand where the layout puts them).
engine::GameObject* BuildBattleManagers(engine::Scene& scene, GameAssets& assets, const BattleLayout& layout = {},
                                        UnitsRigSettings rig = {});
