/*
 * Switches its own object off at the first non-zero stick reading.
 */
#include "shell/training/MoveHint.h"

#include "engine/GameObject.h"

void MoveHint::Update() {
    if (joystick && glm::length(joystick->Value().joystick) > 0) gameObject().SetActive(false);
}
