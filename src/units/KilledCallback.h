#pragma once
// A unit's multicast kill notification. Each party adds its own entry under a key (usually its
// own address) and can take that one entry out again; the others stay. Entries are copied aside
// before they run (into scratch lists shared by every unit, one per depth of nested kills), so
// a handler may add or remove entries of the same list. After warm-up the
// lists keep their capacity and a handler of two pointers fits its function in place, so adding,
// firing and clearing allocate nothing.
#include <functional>
#include <vector>

class Unit;

class KilledCallback {
public:
    using Handler = std::function<void(Unit& unit)>;
    // Listeners a unit has at once, as a rule: in battles of 1,000 a side dozens of soldiers
    // may hunt one target.
    static constexpr std::size_t kReserved = 48;

    KilledCallback() { entries_.reserve(kReserved); }

    void Add(const void* key, Handler handler) { entries_.push_back({key, std::move(handler)}); }
    // Takes out the first entry added under key; true when there was one.
    bool Remove(const void* key);
    // Replaces every entry with this one.
    void Set(const void* key, Handler handler);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    int count() const { return static_cast<int>(entries_.size()); }
    bool Contains(const void* key) const;

    // Tells every entry, in the order added; the entries stay.
    void Invoke(Unit& unit);
    // Tells every entry once, then clears the list.
    void InvokeAndClear(Unit& unit);

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> entries_;
};
