#pragma once
// The scene's registry of saved counters and their displays. It stores no amounts: each counter
// reads and writes its persisted value through the callbacks that SetUp binds, so the save
// record stays the one source of truth.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "meta/SavedMetaDisplay.h"

namespace Internal::SavedMeta {

class SavedMeta : public Internal::Core::Singleton<SavedMeta> {
public:
    engine::Canvas* canvas = nullptr;  // shows every counter; its enabled flag is Enabled
    // The display templates of the scene, each building one display. At set-up each is built
    // under childs and datum lists the live copies, in template order.
    std::vector<engine::Builder> templates;
    std::vector<SavedMetaDisplay*> datum;
    engine::Transform* childs = nullptr;
    std::map<std::string, SavedMetaDisplay*> dic;

    // Binds the counter to its persisted value and shows it (no animation).
    void SetUp(const std::string& key, Load OnLoad, Save OnSave);

    bool Enabled() const;
    // true also refreshes every display; false only hides.
    void SetEnabled(bool value);
    // Shows every counter; the keys are not consulted.
    void Display(const std::vector<std::string>& keys);
    void Refresh();

    // Unknown keys throw std::out_of_range.
    SavedMetaDisplay& GetMeta(const std::string& key) const;
    engine::RectTransform* GetRectTransform(const std::string& key) const;
    bool Has(const std::string& key) const;
    // Adds without any check (the total may go below zero); answers the new total.
    int Add(const std::string& key, int amount);
    // An income is always accepted; a cost only when the counter holds at least that much. A
    // refused payment shakes the display and changes nothing.
    bool Transaction(const std::string& key, int amount);

protected:
    void Awake() override;
};

}  // namespace Internal::SavedMeta
