#pragma once
// A battle-like scene for the saved counters: a canvas whose SavedMeta builds the coin display
// from its template, and a SaveManager that binds it to the save record in a private directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/SaveManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "meta/MetaWrapper.h"
#include "meta/SavedMeta.h"
#include "tests/game/Support.h"

namespace metatest {

using namespace Internal::SavedMeta;

inline constexpr const char* kCoinTag = "<sprite name=\"coin\">";

// A display as the authored scene has it: the counter with its text on a widening panel.
inline engine::Builder DisplayTemplate(std::string key, float padding = 0) {
    return [key, padding](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject* root = scene.Create<engine::RectTransform>(key + " Display", parent);
        root->SetActive(false);
        auto* rect = static_cast<engine::RectTransform*>(&root->transform());
        rect->SetSizeDelta({200, 60});
        rect->SetAnchoredPosition({35, -20});  // the template's own place; the registry resets it

        engine::GameObject* panel = scene.Create<engine::RectTransform>("Panel", rect);
        auto* panelRect = static_cast<engine::RectTransform*>(&panel->transform());
        panelRect->SetSizeDelta({200, 60});
        panel->AddComponent<engine::Image>()->SetSprite(&engine::SpriteAtlas::Default().Get("rounded"));

        engine::GameObject* label = scene.Create<engine::RectTransform>("Text", rect);
        auto* text = label->AddComponent<engine::Text>();

        auto* wrapper = panel->AddComponent<MetaWrapper>();
        wrapper->rectTransform = panelRect;
        wrapper->text = text;
        wrapper->padding = padding;

        auto* display = root->AddComponent<SavedMetaDisplay>();
        display->rectTransform = rect;
        display->text = text;
        display->key = key;
        display->iconKey = kCoinTag;
        display->metaWrapper = wrapper;
        root->SetActive(true);
        return root;
    };
}

class MetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetDirectory(dir.str());
        scene = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        scene.reset();
        engine::Prefs::SetDirectory("");
    }

    // The scene as wired: registry and save manager set up, then started by one frame.
    void Build(std::vector<engine::Builder> templates = {DisplayTemplate("coin")}) {
        engine::GameObject* root = scene->Create<engine::RectTransform>("Battle");
        root->SetActive(false);
        canvas = root->AddComponent<engine::Canvas>();
        engine::GameObject* metaObject = scene->Create<engine::RectTransform>("Wallet", &root->transform());
        meta = metaObject->AddComponent<SavedMeta>();
        meta->canvas = canvas;
        meta->childs = &metaObject->transform();
        meta->templates = std::move(templates);
        save = scene->Create("SaveManager", &root->transform())->AddComponent<SaveManager>();
        root->SetActive(true);
        scene->Step(testsupport::kDisplayFrame);
    }

    SavedMetaDisplay& Coin() const { return meta->GetMeta("coin"); }
    engine::Transform& CoinTransform() const { return Coin().transform(); }

    testsupport::TempDir dir{"deckfront-meta"};
    testsupport::LogCapture log;
    std::unique_ptr<engine::Scene> scene;
    engine::Canvas* canvas = nullptr;
    SavedMeta* meta = nullptr;
    SaveManager* save = nullptr;
};

}  // namespace metatest
