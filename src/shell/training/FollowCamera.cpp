/*
 * Eases a focus point towards the target each late frame and rebuilds the camera's position and
 * rotation from it; without a target the camera stays put.
 */
#include "shell/training/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Transform.h"

void FollowCamera::Start() { Snap(); }

void FollowCamera::Snap() {
    engine::Transform* t = target ? target->Value() : nullptr;
    if (t) Place(t->position() + offset, t->position());
}

void FollowCamera::LateUpdate() {
    engine::Transform* t = target ? target->Value() : nullptr;
    if (!t) return;
    // Keeps the easing independent of frame rate: at rate 6 a 1/60 s frame closes 1 - e^-0.1,
    // about 9.5 percent, of the gap.
    float share = 1 - std::exp(-followRate * scene().time.deltaTime);
    // The focus is not stored: it is recovered from the position, so Place must receive exactly
    // focus + offset.
    engine::Vec3 focus = transform().position() - offset;
    focus += (t->position() - focus) * share;
    Place(focus + offset, focus);
}

void FollowCamera::Place(engine::Vec3 position, engine::Vec3 focus) {
    engine::Vec3 look = focus + engine::Vec3(0, lookHeight, 0) - position;
    transform().SetPositionAndRotation(position, engine::LookRotation(look).value_or(transform().rotation()));
}
