/*
 * Sets the rotation outright at each update, so x and y stay zero.
 */
#include "units/feedback/Rotator.h"

#include "engine/Scene.h"

void Rotator::Update() { transform().SetEulerAngles({0, 0, scene().time.unscaledTime * speed}); }
