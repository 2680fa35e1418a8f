/*
 * Checks how MetaWrapper moves a panel's left edge to fit its text. PanelFitting sets up a bare
 * panel and calls Validate directly, one width at a time, while MetaWrapperTest uses the full
 * scene, where a frame or a new amount triggers the refit. The expected left offset is 100 minus
 * the text width plus the padding, but at most minClamp.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "MetaFixture.h"

using namespace metatest;

namespace {

struct FitCase {
    float padding;
    float minClamp;
    float textWidth;  // canvas units
    float left;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FitCase.
void PrintTo(const FitCase& c, std::ostream* os) { *os << "padding " << c.padding << ", clamp " << c.minClamp << ", text " << c.textWidth; }

class PanelFitting : public MetaFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    // A panel and a text whose rendered width is exactly width: one square icon, one font size wide.
    void Make(const FitCase& c) {
        engine::GameObject* root = scene->Create<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        engine::GameObject* panelObject = scene->Create<engine::RectTransform>("Panel", &root->transform());
        panel = static_cast<engine::RectTransform*>(&panelObject->transform());
        panel->SetSizeDelta({200, 60});
        text = scene->Create<engine::RectTransform>("Text", &root->transform())->AddComponent<engine::Text>();
        text->SetText(kCoinTag);
        text->SetFontSize(c.textWidth);
        wrapper = panelObject->AddComponent<MetaWrapper>();
        wrapper->rectTransform = panel;
        wrapper->text = text;
        wrapper->padding = c.padding;
        wrapper->minClamp = c.minClamp;
    }
    engine::RectTransform* panel = nullptr;
    engine::Text* text = nullptr;
    MetaWrapper* wrapper = nullptr;
};

}  // namespace

TEST_P(PanelFitting, LeftEdgeFollowsTheTextWidth) {
    const FitCase& c = GetParam();
    Make(c);
    ASSERT_FLOAT_EQ(text->renderedWidth(), c.textWidth);
    // Read before Validate, so the other edges are compared with their own earlier values.
    const float bottom = panel->offsetMin().y;
    const float right = panel->offsetMax().x;
    wrapper->Validate();
    EXPECT_FLOAT_EQ(panel->offsetMin().x, c.left);
    EXPECT_FLOAT_EQ(panel->offsetMin().y, bottom) << "only the left edge moves";
    EXPECT_FLOAT_EQ(panel->offsetMax().x, right);
}

// Widths 180 and 181 sit on either side of the clamp: 100 - 180 gives exactly -80, and 100 - 181
// gives -81. With padding 20, a width of 300 gives -180.
INSTANTIATE_TEST_SUITE_P(Widths, PanelFitting,
                         ::testing::Values(FitCase{0, -80, 50, -80}, FitCase{0, -80, 300, -200}, FitCase{0, -80, 180, -80},
                                           FitCase{0, -80, 181, -81}, FitCase{20, -80, 300, -180}, FitCase{0, -50, 50, -50}),
                         testsupport::PrintedCaseName());

using MetaWrapperTest = MetaFixture;

TEST_F(MetaWrapperTest, PanelRefitsEveryFrameAndOnEveryNewAmount) {
    Build();
    MetaWrapper& wrapper = *Coin().metaWrapper;
    engine::RectTransform& panel = *wrapper.rectTransform;
    const float narrow = panel.offsetMin().x;
    EXPECT_FLOAT_EQ(narrow, std::min(100 - Coin().text->renderedWidth(), -80.0f));

    // The text is changed behind the counter's back, so only the refit of the next frame can widen
    // the panel.
    Coin().text->SetText("12345678901234567890 " + std::string(kCoinTag));
    scene->Step(testsupport::kDisplayFrame);
    const float wide = panel.offsetMin().x;
    EXPECT_LT(wide, -80.0f) << "a wide text pushes the edge left";
    EXPECT_FLOAT_EQ(wide, 100 - Coin().text->renderedWidth());

    // No frame runs between this call and the check.
    meta->Add("coin", 1);
    EXPECT_FLOAT_EQ(panel.offsetMin().x, narrow) << "the new amount refits at once";
}
