#pragma once
// Fits a counter's background panel to its text: the panel's left edge sits at least -minClamp
// units left of its anchor and moves further left as the text grows wider.
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Internal::SavedMeta {

class MetaWrapper : public engine::Component {
public:
    engine::RectTransform* rectTransform = nullptr;  // the panel, whose left edge moves
    engine::Text* text = nullptr;
    float padding = 0;      // canvas units added to the left offset
    float minClamp = -80;   // canvas units: the left offset never lies right of this

    // Lays the text out at once, then fits the panel.
    void Validate();
    // Sets the rectangle's lower-left offset x, keeping its y.
    static void SetLeft(engine::RectTransform& rectangle, float left);

protected:
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace Internal::SavedMeta
