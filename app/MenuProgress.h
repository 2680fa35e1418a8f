#pragma once
// The menu's progress line: the level to play next and the stars won so far ("LEVEL 11  ★ 24"),
// written whenever either changes. The shell draws the line; only the game knows what it says.
#include <cstdint>

#include "engine/Component.h"

namespace engine {
class Text;
}

class MenuProgress : public engine::Component {
public:
    engine::Text* text = nullptr;

protected:
    void LateUpdate() override;

private:
    std::int64_t level_ = -1;
    std::int64_t stars_ = -1;
};
