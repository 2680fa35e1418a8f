/*
 * Paints the unit icons and the selection frame from simple shapes and registers them in the atlas
 * by name. Later shapes cover earlier ones, so each outline comes before its fill and each weapon
 * after the soldier who carries it. The y axis points up: boots end at 8 and the helmet is centred
 * at 101 on a 128-pixel square.
 */
#include "hand/templates/UnitIcons.h"

#include <array>
#include <functional>
#include <string>

#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

namespace Internal::OptionCard {

namespace {

constexpr int kIconSize = 128;  // pixels
const Color kSkin{0.96f, 0.78f, 0.62f};
const Color kUniform{0.33f, 0.45f, 0.27f};
const Color kHelmet{0.25f, 0.36f, 0.20f};
const Color kBoots{0.20f, 0.17f, 0.14f};
const Color kSteel{0.22f, 0.23f, 0.26f};
const Color kOutline{0.10f, 0.10f, 0.12f};

// A standing soldier; bulk widens the body and helmet.
void Soldier(Painter& p, float bulk) {
    // Bulk 1 gives a body 36 wide and 1.35 gives 48.6. Heights and the head's radius do not scale,
    // so every soldier stands equally tall in the body.
    const float w = 36 * bulk;
    p.Line({64 - w / 4, 34}, {58 - w / 4, 8}, 11 * bulk, kBoots);
    p.Line({64 + w / 4, 34}, {70 + w / 4, 8}, 11 * bulk, kBoots);
    // Two pixels larger on each side than the uniform drawn over it, which leaves a dark outline.
    p.FillRoundedRect(Rect{64 - w / 2 - 2, 28, w + 4, 56}, 12 * bulk, kOutline);
    p.FillRoundedRect(Rect{64 - w / 2, 30, w, 52}, 11 * bulk, kUniform);
    p.FillCircle({64, 94}, 15, kOutline);
    p.FillCircle({64, 94}, 13, kSkin);
    p.FillCircle({64, 101}, 16 * bulk, kHelmet);
    p.FillRoundedRect(Rect{64 - 17 * bulk, 96, 34 * bulk, 6}, 3, kHelmet);
}

void Basic(Painter& p) {
    Soldier(p, 1.0f);
    p.Line({28, 58}, {106, 72}, 7, kSteel);
    p.Line({40, 54}, {46, 44}, 6, kSteel);
}

void Heavy(Painter& p) {
    Soldier(p, 1.35f);
    p.Line({20, 56}, {112, 62}, 14, kSteel);
    p.FillRoundedRect(Rect{38, 36, 22, 16}, 3, Color(0.55f, 0.45f, 0.20f));
    // Three dots stacked at the muzzle, at y 56, 62 and 68.
    for (int i = 0; i < 3; ++i) p.FillCircle({112, 56.0f + 6.0f * static_cast<float>(i)}, 2.5f, Color(0.9f, 0.8f, 0.3f));
}

void Bazooka(Painter& p) {
    Soldier(p, 1.05f);
    p.Line({14, 98}, {108, 74}, 16, Color(0.28f, 0.34f, 0.22f));
    // The same axis as the tube but thinner and darker, so it reads as a groove along it.
    p.Line({14, 98}, {108, 74}, 6, Color(0.20f, 0.25f, 0.16f));
    p.FillCircle({110, 74}, 10, kOutline);
    const std::array<Vec2, 3> tip{Vec2(104, 80), Vec2(104, 68), Vec2(124, 72)};
    p.FillPolygon(tip, Color(0.80f, 0.30f, 0.16f));
}

void Sniper(Painter& p) {
    Soldier(p, 0.9f);
    p.Line({16, 66}, {124, 82}, 4, kSteel);
    p.FillRoundedRect(Rect{52, 76, 34, 9}, 4, kOutline);
    p.FillCircle({88, 80}, 5, Color(0.45f, 0.75f, 0.95f));
    p.Line({70, 68}, {66, 56}, 3, kSteel);
}

void Tank(Painter& p) {
    p.FillRoundedRect(Rect{8, 10, 112, 34}, 16, kOutline);
    // Wheel centres run from x 24 to 104 in steps of 20; with radius 8 that leaves gaps of 4
    // pixels.
    for (int i = 0; i < 5; ++i) p.FillCircle({24.0f + 20.0f * static_cast<float>(i), 27}, 8, Color(0.40f, 0.40f, 0.42f));
    p.FillRoundedRect(Rect{16, 42, 96, 26}, 6, kUniform);
    p.FillRoundedRect(Rect{38, 64, 48, 28}, 12, kHelmet);
    p.Line({80, 80}, {124, 86}, 9, kSteel);
    p.FillCircle({56, 96}, 5, kOutline);
}

// A rounded ring that the hand lays behind a selected card's face.
void Frame(Painter& p) {
    p.FillRoundedRect(Rect{0, 0, 64, 64}, 22, Color(1.0f, 0.84f, 0.25f));
    // Inset by 5 pixels, so the darker gold stays visible as a rim of that width.
    p.FillRoundedRect(Rect{5, 5, 54, 54}, 18, Color(1.0f, 0.95f, 0.55f));
}

}  // namespace

void AddUnitIcons(engine::SpriteAtlas& atlas) {
    const std::array<std::pair<const char*, std::function<void(Painter&)>>, 5> icons{{
        {"icon_basic", Basic},
        {"icon_heavy", Heavy},
        {"icon_bazooka", Bazooka},
        {"icon_sniper", Sniper},
        {"icon_tank", Tank},
    }};
    for (const auto& [name, draw] : icons)
        if (!atlas.Find(name)) atlas.Add(name, kIconSize, kIconSize, draw);
    // The 24-pixel border is wider than the 22-pixel corner radius, so slicing keeps the curves
    // whole and stretches only the 16 pixels between.
    if (!atlas.Find("card_frame")) atlas.Add("card_frame", 64, 64, Frame, engine::Vec4(24));
}

}  // namespace Internal::OptionCard
