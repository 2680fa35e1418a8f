#include "units/KilledCallback.h"

#include <vector>

namespace {

struct Entry {
    const void* key;
    KilledCallback::Handler handler;
};

struct Node {
    Entry entry;
    std::int32_t next;
};

// The entries of every list, and the free ones chained through next. Lives on the one main loop.
struct Store {
    std::vector<Node> nodes;
    std::int32_t free = -1;
    // One copy list per depth of nested kills; each keeps its capacity.
    std::vector<std::vector<Entry>> scratch;
    std::size_t depth = 0;
    std::size_t reserved = 0;

    std::int32_t Take(Entry entry) {
        if (free < 0) {
            nodes.push_back({std::move(entry), -1});
            return static_cast<std::int32_t>(nodes.size() - 1);
        }
        const std::int32_t i = free;
        free = nodes[static_cast<std::size_t>(i)].next;
        nodes[static_cast<std::size_t>(i)] = {std::move(entry), -1};
        return i;
    }
    void Give(std::int32_t i) {
        Node& n = at(i);
        n.entry.handler = nullptr;
        n.next = free;
        free = i;
    }
    Node& at(std::int32_t i) { return nodes[static_cast<std::size_t>(i)]; }
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void KilledCallback::Reserve(std::size_t entries) {
    Store& s = TheStore();
    if (entries <= s.reserved) return;
    s.reserved = entries;
    s.nodes.reserve(entries);
    // Nested kills rarely go deeper than a few handlers felling another unit.
    constexpr std::size_t kDepths = 4;
    if (s.scratch.size() < kDepths) s.scratch.resize(kDepths);
    for (auto& list : s.scratch) list.reserve(entries);
}

void KilledCallback::Add(const void* key, Handler handler) {
    Store& s = TheStore();
    const std::int32_t i = s.Take({key, std::move(handler)});
    if (tail_ == kNone) head_ = i;
    else s.at(tail_).next = i;
    tail_ = i;
    ++count_;
}

bool KilledCallback::Remove(const void* key) {
    Store& s = TheStore();
    std::int32_t previous = kNone;
    for (std::int32_t i = head_; i != kNone; previous = i, i = s.at(i).next) {
        if (s.at(i).entry.key != key) continue;
        const std::int32_t next = s.at(i).next;
        if (previous == kNone) head_ = next;
        else s.at(previous).next = next;
        if (tail_ == i) tail_ = previous;
        s.Give(i);
        --count_;
        return true;
    }
    return false;
}

void KilledCallback::Set(const void* key, Handler handler) {
    Clear();
    Add(key, std::move(handler));
}

void KilledCallback::Clear() {
    if (head_ == kNone) return;
    Store& s = TheStore();
    for (std::int32_t i = head_; i != kNone;) {
        const std::int32_t next = s.at(i).next;
        s.Give(i);
        i = next;
    }
    head_ = tail_ = kNone;
    count_ = 0;
}

bool KilledCallback::Contains(const void* key) const {
    Store& s = TheStore();
    for (std::int32_t i = head_; i != kNone; i = s.at(i).next)
        if (s.at(i).entry.key == key) return true;
    return false;
}

void KilledCallback::Invoke(Unit& unit) {
    if (head_ == kNone) return;
    // A handler may fell another unit (or this one again): each depth copies into its own list.
    Store& s = TheStore();
    if (s.scratch.size() <= s.depth) s.scratch.resize(s.depth + 1);
    const std::size_t at = s.depth;
    std::vector<Entry> firing = std::move(s.scratch[at]);
    for (std::int32_t i = head_; i != kNone; i = s.at(i).next) firing.push_back(s.at(i).entry);
    struct Nesting {
        std::size_t& depth;
        ~Nesting() { --depth; }  // a throwing handler leaves the depth as it found it
    } nesting{++s.depth};
    for (Entry& e : firing)
        if (e.handler) e.handler(unit);
    firing.clear();
    s.scratch[at] = std::move(firing);
}

void KilledCallback::InvokeAndClear(Unit& unit) {
    // The entries leave the list before they run, so a listener that takes its entry out (every
    // hunter of a fallen unit does, as it turns to its next target) finds an empty list at once
    // instead of walking past all the hunters ahead of it; nothing is copied aside. Entries
    // added while they run are cleared after them, as a copy-then-clear firing would.
    Store& s = TheStore();
    std::int32_t i = head_;
    head_ = tail_ = kNone;
    count_ = 0;
    struct Rest {
        Store& store;
        std::int32_t& at;
        ~Rest() {  // a throwing handler leaves no entry out of both the lists and the free chain
            while (at != kNone) {
                const std::int32_t next = store.at(at).next;
                store.Give(at);
                at = next;
            }
        }
    } rest{s, i};
    while (i != kNone) {
        Node& node = s.at(i);
        const std::int32_t next = node.next;
        Handler handler = std::move(node.entry.handler);
        s.Give(i);
        i = next;
        if (handler) handler(unit);
    }
    Clear();
}
