#pragma once
// Marks where the game leaves room for the banner: a shown banner is drawn only while at least
// one room is active and enabled (on a menu, say), and disappears as the last one goes, so
// play, which has no room, never has a banner over it.
#include "engine/Component.h"

namespace adservice {

class BannerRoom : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted_ = false;  // the service it was counted by is the one it tells of its close
};

}  // namespace adservice
