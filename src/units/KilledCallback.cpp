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
    // A nested Invoke of this list (a handler that re-arms and fells the same unit) gets its own copy.
    std::vector<Entry> firing;
    firing.swap(firing_);
    firing = entries_;
    for (Entry& e : firing)
        if (e.handler) e.handler(unit);
    firing.clear();
    if (firing_.capacity() < firing.capacity()) firing_.swap(firing);
}

void KilledCallback::InvokeAndClear(Unit& unit) {
    Invoke(unit);
    entries_.clear();
}
