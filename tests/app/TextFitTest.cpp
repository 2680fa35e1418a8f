// Every label of every window fits its panel: the shell's windows, the menu, the ads and the
// yard as the assets write them, and the ad's longest house message in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "adservice/AdService.h"
#include "adservice/BannerStrip.h"
#include "adservice/FullScreenAd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace apptest {
namespace {

using TextFit = AppFixture;

// The labels that run past their rectangle, each named with its text.
std::vector<std::string> Overflowing(engine::Scene& scene) {
    std::vector<std::string> out;
    std::vector<engine::Text*> texts;  // the closed windows' too
    for (engine::GameObject* root : scene.roots()) root->GetComponentsInChildren<engine::Text>(texts, true);
    for (engine::Text* text : texts) {
        if (text->text().empty()) continue;
        const engine::Rect area = text->rectTransform().rect();
        text->ForceMeshUpdate();
        const bool wide = area.width > 0 && text->renderedWidth() > area.width + 0.5f;
        const bool tall = area.height > 0 && text->renderedHeight() > area.height + 0.5f;
        if (wide || tall) out.push_back(text->gameObject().name + ": \"" + text->text() + "\"");
    }
    return out;
}

TEST_F(TextFit, EveryWindowsLabelsFitTheirPanelsAtEverySize) {
    const AdsAsset& ads = Assets().ads;
    for (engine::Vec2 size : {engine::Vec2(540, 960), engine::Vec2(720, 1280), engine::Vec2(1280, 720)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + " x " + std::to_string(static_cast<int>(size.y)));
        for (const char* sceneName : {"", "Training"}) {
            Options options;
            options.headless = true;
            options.seconds = 2;
            options.width = static_cast<int>(size.x);
            options.height = static_cast<int>(size.y);
            options.scene = sceneName;
            GameRun& game = Play(options, 1);
            EXPECT_EQ(Overflowing(game.scene()), std::vector<std::string>{}) << (*sceneName ? sceneName : "Battle");
            if (*sceneName) continue;
            // The ads' authored lines, each in its own place.
            const adservice::AdService* service = adservice::AdService::Instance();
            ASSERT_TRUE(service && service->fullScreenAd && service->banner);
            for (const std::string& message : ads.service.messages) {
                service->fullScreenAd->message->SetText(message);
                service->banner->line->SetText(ads.service.bannerText);
                EXPECT_EQ(Overflowing(game.scene()), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
}  // namespace apptest
