/*
 * Looks nodes up by searching the tree afresh on each call, so nodes added or removed at run time
 * need no registration. Sounds and click reports are passed straight on to the audio and the log.
 */
#include "framework/GameUI.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"

namespace framework {

void GameUI::Awake() { ClaimInstance(); }

bool GameUI::GetNode(const std::string& nodeId, UINode*& node) const {
    std::vector<UINode*> nodes;
    // The true includes inactive objects, so hidden windows are found too.
    gameObject().GetComponentsInChildren<UINode>(nodes, true);
    for (UINode* n : nodes)
        if (n->id == nodeId) {
            node = n;
            return true;
        }
    // A failed search clears the caller's pointer, so no earlier result remains.
    node = nullptr;
    return false;
}

void GameUI::PlayButtonSound(const std::string& clip) const {
    if (!clip.empty()) engine::Audio::Play(clip, engine::AudioGroup::Interface);
}

void GameUI::SendButtonClickedAnalytics(const std::string& analyticsId, const std::string& windowNodeId,
                                        const std::string& objectName) const {
    engine::Log::Info("analytics: button_clicked id=" + analyticsId + " window=" + windowNodeId + " object=" + objectName);
}

}  // namespace framework
