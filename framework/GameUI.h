#pragma once
// The root of the game's UI: it finds the UI nodes below it by id (shown or hidden), plays the
// click sounds of its controls and reports their clicks to analytics, which is one log line
// per click and goes nowhere else.
#include <string>

#include "framework/Singleton.h"
#include "framework/UINode.h"

namespace framework {

class GameUI : public Singleton<GameUI> {
public:
    static constexpr const char* kObjectName = "GameUI";


    // Answers whether a node with that id is below the root, and gives the first one.
    bool GetNode(const std::string& nodeId, UINode*& node) const;
    void PlayButtonSound(const std::string& clip) const;
    void SendButtonClickedAnalytics(const std::string& analyticsId, const std::string& windowNodeId,
                                    const std::string& objectName) const;

protected:
    void Awake() override;
};

}  // namespace framework
