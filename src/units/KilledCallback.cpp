#include "units/KilledCallback.h"

#include <algorithm>

bool KilledCallback::Remove(const void* key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void KilledCallback::Set(const void* key, Handler handler) {
    entries_.clear();
    Add(key, std::move(handler));
}

bool KilledCallback::Contains(const void* key) const {
    return std::any_of(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
}

void KilledCallback::Invoke(Unit& unit) {
    if (entries_.empty()) return;
    // A handler may fell another unit (or this one again): each depth copies into its own list.
    // The lists live on the one main loop and keep their capacity.
    static std::vector<std::vector<Entry>> scratch;
    static std::size_t depth = 0;
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    const std::size_t at = depth;
    std::vector<Entry> firing = std::move(scratch[at]);
    firing.assign(entries_.begin(), entries_.end());
    struct Nesting {
        std::size_t& depth;
        ~Nesting() { --depth; }  // a throwing handler leaves the depth as it found it
    } nesting{++depth};
    for (Entry& e : firing)
        if (e.handler) e.handler(unit);
    firing.clear();
    scratch[at] = std::move(firing);
}

void KilledCallback::InvokeAndClear(Unit& unit) {
    Invoke(unit);
    entries_.clear();
}
