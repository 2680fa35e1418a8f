/*
 * Visibility here is the object's active state: Toggle sets it on the node's own object, while
 * IsVisible reads the state in the hierarchy.
 */
#include "framework/UINode.h"

#include "engine/GameObject.h"

namespace framework {

void UINode::Toggle(bool visible) { gameObject().SetActive(visible); }

bool UINode::IsVisible() const { return gameObject().activeInHierarchy(); }

}  // namespace framework
