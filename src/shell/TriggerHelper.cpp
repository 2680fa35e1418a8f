/*
 * Invokes onTrigger when the entering collider's object has exactly the tag in tagFilter.
 */
#include "shell/TriggerHelper.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

void TriggerHelper::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag == tagFilter) onTrigger.Invoke();
}
