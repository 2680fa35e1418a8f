#include "HandFaces.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "hand/OptionCardVD.h"

std::optional<double> NarrowestFace(const Internal::OptionCard::DeckManager& hand) {
    const auto& cards = hand.Cards();
    if (cards.empty() || !hand.canvas) return std::nullopt;
    const engine::Camera* camera = hand.canvas->eventCamera();
    struct Span {
        double left, right;
    };
    std::vector<Span> spans;
    for (const auto* card : cards) {
        const auto* record = hand.VisualData(*card);
        const engine::Transform* parent = card->transform().parent();
        if (!record || !record->localPos || !parent) return std::nullopt;
        const engine::Vec3 half{card->Width() / 2, 0, 0};
        const engine::Vec2 left = engine::RectTransformUtility::WorldToScreenPoint(camera, parent->TransformPoint(*record->localPos - half));
        const engine::Vec2 right = engine::RectTransformUtility::WorldToScreenPoint(camera, parent->TransformPoint(*record->localPos + half));
        spans.push_back({left.x, right.x});
    }
    double narrowest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        double right = spans[i].right;
        if (i + 1 < spans.size()) right = std::min(right, spans[i + 1].left);
        const double left = std::max(spans[i].left, 0.0);
        right = std::min(right, static_cast<double>(engine::Screen::width));
        narrowest = std::min(narrowest, std::max(right - left, 0.0));
    }
    return narrowest;
}
