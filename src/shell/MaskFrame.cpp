/*
 * Lays four panels edge to edge around the mask in LateUpdate.
 */
#include "shell/MaskFrame.h"

#include "engine/ui/RectTransform.h"

void MaskFrame::LateUpdate() {
    if (!mask) return;
    // One scale, x, serves both axes. A 200 by 100 mask at scale 0.5 gives (50, 25), so the upper
    // panel is centred at 20025 and starts at 25.
    const engine::Vec2 half = mask->sizeDelta() * mask->localScale().x * 0.5f;
    const engine::Vec2 places[4] = {{0, half.y + kReach * 0.5f}, {0, -half.y - kReach * 0.5f},
                                    {-half.x - kReach * 0.5f, 0}, {half.x + kReach * 0.5f, 0}};
    // The upper and lower panels are twice kReach wide and so cover the corners; the side panels
    // need only the mask's height.
    const engine::Vec2 sizes[4] = {{kReach * 2, kReach}, {kReach * 2, kReach}, {kReach, half.y * 2}, {kReach, half.y * 2}};
    for (int i = 0; i < 4; ++i)
        if (engine::RectTransform* panel = panels[static_cast<std::size_t>(i)]) {
            panel->SetAnchoredPosition(places[i]);
            panel->SetSizeDelta(sizes[i]);
        }
}
