#pragma once
// The menu's progress line: the level to play next and the stars won so far ("LEVEL 11  ★ 24"),
// and the end windows' level line ("LEVEL 11"), written whenever either changes. The shell
// draws the lines; only the game knows what they say.
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

class MenuProgress : public engine::Component {
public:
    engine::Text* text = nullptr;
    std::vector<engine::Text*> levelLines;

protected:
    void LateUpdate() override;

private:
    std::int64_t level_ = -1;
    std::int64_t stars_ = -1;
};
