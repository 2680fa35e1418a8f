#pragma once
// A unit's multicast kill notification. Each party adds its own entry under a key (usually its
// own address) and can take that one entry out again; the others stay. A handler may add or
// remove entries of the same list while it runs: Invoke copies the entries aside first (into
// scratch lists shared by every unit, one per depth of nested kills), InvokeAndClear takes them
// out of the list first.
// Every list links its entries through one store shared by all units: a target hunted by a
// thousand soldiers takes a thousand entries of it, not a list of its own that size. Once the
// store and the scratch lists are reserved for the battle (Reserve), and a handler of two
// pointers fits its function in place, adding, firing and clearing allocate nothing.
#include <cstdint>
#include <functional>

class Unit;

class KilledCallback {
public:
    using Handler = std::function<void(Unit& unit)>;

    KilledCallback() = default;
    ~KilledCallback() { Clear(); }
    KilledCallback(const KilledCallback&) = delete;
    KilledCallback& operator=(const KilledCallback&) = delete;

    // Room for this many entries over all units at once, and for as many in one firing.
    static void Reserve(std::size_t entries);

    void Add(const void* key, Handler handler);
    // Takes out the first entry added under key; true when there was one.
    bool Remove(const void* key);
    // Replaces every entry with this one.
    void Set(const void* key, Handler handler);
    void Clear();
    bool empty() const { return count_ == 0; }
    int count() const { return count_; }
    bool Contains(const void* key) const;

    // Tells every entry, in the order added; the entries stay.
    void Invoke(Unit& unit);
    // Tells every entry once, then clears the list (entries added meanwhile too).
    void InvokeAndClear(Unit& unit);

private:
    static constexpr std::int32_t kNone = -1;
    std::int32_t head_ = kNone;  // indices into the shared store
    std::int32_t tail_ = kNone;
    int count_ = 0;
};
