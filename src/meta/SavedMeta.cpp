/*
 * Builds one display per template and passes each counter operation on to the display found by its
 * key. Amounts travel through the callbacks bound in SetUp, so a counter must be set up before
 * Refresh, Has, Add or Transaction touches it, or its display throws std::logic_error. Refresh
 * walks the whole list, so a single unbound counter is enough to make it throw.
 */
#include "meta/SavedMeta.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/GameObject.h"

namespace Internal::SavedMeta {
namespace {

// Sums that leave the 32-bit range stop at its ends instead of wrapping round.
int Sum(int a, int b) {
    // Added in 64 bits because signed int overflow is undefined: 2147483647 + 1 becomes 2147483648
    // here and is clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void SavedMeta::Awake() {
    datum.clear();
    dic.clear();
    for (const engine::Builder& build : templates) {
        engine::GameObject* copy = build(scene(), childs);
        auto* display = copy ? copy->GetComponent<SavedMetaDisplay>() : nullptr;
        if (!display) throw std::invalid_argument("SavedMeta: a display template built no SavedMetaDisplay");
        copy->transform().SetLocalPosition(engine::Vec3(0));
        // emplace keeps the existing entry and answers false for a known key, so a duplicate is
        // reported here instead of becoming a display that no lookup can reach.
        if (!dic.emplace(display->key, display).second)
            throw std::invalid_argument("SavedMeta: two display templates share the key \"" + display->key + "\"");
        datum.push_back(display);
    }
}

void SavedMeta::SetUp(const std::string& key, Load OnLoad, Save OnSave) {
    SavedMetaDisplay& display = GetMeta(key);
    display.key = key;
    display.OnLoad = std::move(OnLoad);
    display.OnSave = std::move(OnSave);
    // Calls the OnLoad bound above, so the callback must be able to answer already during SetUp.
    display.Refresh();
}

bool SavedMeta::Enabled() const { return canvas && canvas->enabled(); }

void SavedMeta::SetEnabled(bool value) {
    if (canvas) canvas->SetEnabled(value);
    if (value) Refresh();
}

void SavedMeta::Display(const std::vector<std::string>& /*keys*/) { SetEnabled(true); }

void SavedMeta::Refresh() {
    for (SavedMetaDisplay* display : datum) display->Refresh();
}

SavedMetaDisplay& SavedMeta::GetMeta(const std::string& key) const {
    auto it = dic.find(key);
    if (it == dic.end()) throw std::out_of_range("SavedMeta: no counter \"" + key + "\"");
    return *it->second;
}

engine::RectTransform* SavedMeta::GetRectTransform(const std::string& key) const { return GetMeta(key).rectTransform; }

bool SavedMeta::Has(const std::string& key) const { return GetMeta(key).Amount() > 0; }

int SavedMeta::Add(const std::string& key, int amount) {
    SavedMetaDisplay& display = GetMeta(key);
    const int total = Sum(display.Amount(), amount);
    display.SetAmount(total);
    return total;
}

bool SavedMeta::Transaction(const std::string& key, int amount) {
    SavedMetaDisplay& display = GetMeta(key);
    const int current = display.Amount();
    // The cost is negated in 64 bits because the negated lowest int does not fit an int. With 50
    // held, -50 is accepted and leaves 0, and -51 is refused. An amount of 0 counts as an income,
    // so it passes even when the counter is empty.
    const bool accepted = amount >= 0 || (current > 0 && static_cast<std::int64_t>(current) >= -static_cast<std::int64_t>(amount));
    if (!accepted) {
        display.PunchShake();
        return false;
    }
    display.SetAmount(Sum(current, amount));
    return true;
}

}  // namespace Internal::SavedMeta
