#pragma once
// A UI node made of pieces that live elsewhere in the UI (the hand, the level label, the
// upgrade button): hiding it fades them out and lets the pointer through them, without
// switching them off, so their own routines and state go on.
#include <vector>

#include "engine/Object.h"
#include "framework/UINode.h"

namespace engine {
class CanvasGroup;
class GameObject;
}

class LayerNode : public framework::UINode {
public:
    void AddPiece(engine::GameObject& piece);
    void Toggle(bool visible) override;
    bool IsShown() const { return shown_; }

private:
    std::vector<engine::Weak<engine::CanvasGroup>> groups_;
    bool shown_ = true;
};
