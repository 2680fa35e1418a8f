#pragma once
// The root of the game's UI: it finds the UI nodes below it by id (shown or hidden), plays the
// click sounds of its controls and reports their clicks to analytics, which is one log line
// per click and goes nowhere else.
#include <functional>
#include <string>

#include "framework/Singleton.h"
#include "framework/UINode.h"

namespace framework {

class GameUI : public Singleton<GameUI> {
public:
    static constexpr const char* kObjectName = "GameUI";

    // Plays a clip by name; unset (no sound in the game yet) playing is a no-op.
    std::function<void(const std::string& clip)> playClip;

    // Answers whether a node with that id is below the root, and gives the first one.
    bool GetNode(const std::string& nodeId, UINode*& node) const;
    void PlayButtonSound(const std::string& clip) const;
    void SendButtonClickedAnalytics(const std::string& analyticsId, const std::string& windowNodeId,
                                    const std::string& objectName) const;

protected:
    void Awake() override;
};

}  // namespace framework
