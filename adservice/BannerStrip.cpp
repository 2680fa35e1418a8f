/*
 * Paints the banner strip with a background and one line of text, picking the ink by contrast, and
 * switches its whole object on or off.
 */
#include "adservice/BannerStrip.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace adservice {

namespace {

constexpr float kLightBackground = 0.6f;  // relative luminance above which the text turns dark
const engine::Color kDarkInk{0.12f, 0.14f, 0.2f, 1};
const engine::Color kLightInk{0.97f, 0.97f, 1, 1};

}  // namespace

void BannerStrip::SetContent(engine::Color background, const std::string& text) {
    strip->SetColor(background);
    // Green weighs most: pure green gives 0.7152 and gets dark ink, pure red 0.2126 and light ink.
    const float luminance = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
    line->SetColor(luminance > kLightBackground ? kDarkInk : kLightInk);
    line->SetText(text);
}

void BannerStrip::Show(bool shown) { gameObject().SetActive(shown); }

bool BannerStrip::Shown() const { return gameObject().activeSelf(); }

}  // namespace adservice
