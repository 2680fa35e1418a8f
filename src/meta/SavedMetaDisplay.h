#pragma once
// One counter on screen: the amount followed by its icon tag, on a panel that widens with the
// number. Reading Amount always asks the persisted value; the display only caches what it shows.
// A change punches the display (inwards for a decrease), a refused payment shakes it; a hidden
// display keeps its text current but does not animate.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Internal::SavedMeta {

class MetaWrapper;

// Answers the persisted amount of the counter.
using Load = std::function<int(const std::string& key)>;
// Persists the counter's new amount.
using Save = std::function<void(const std::string& key, int amount)>;

class SavedMetaDisplay : public engine::Component {
public:
    engine::RectTransform* rectTransform = nullptr;  // other parts fly things towards its world position
    engine::Text* text = nullptr;
    std::string key;
    std::string iconKey;  // appended after the number, e.g. an inline sprite tag
    MetaWrapper* metaWrapper = nullptr;
    int amount = 0;       // the last amount shown; not persisted
    engine::Vec3 defaultLocalPosition{0};  // the rest position restored before every punch or shake
    Load OnLoad;
    Save OnSave;

    // Throws std::logic_error when the display has not been bound to its callbacks.
    int Amount() const;
    void SetAmount(int value);

    void Refresh();
    void SetVisuals();
    void PunchScale(float sign);
    void PunchShake();
    void SaveDefaultPosition();

private:
    // Kills the display's tweens and puts it back at rest; false when it is hidden.
    bool ResetForAnimation();
    std::string visuals_;  // the text being shown, kept so that a coin landing allocates nothing
};

}  // namespace Internal::SavedMeta
