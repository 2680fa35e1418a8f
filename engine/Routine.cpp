#include "engine/Routine.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Frames are grouped in 64-byte size classes; a freed frame waits for the next of its class.
constexpr std::size_t kFrameGranule = 64;

struct FreeList {
    std::vector<void*> frames;
    std::size_t made = 0;  // frames of the class in existence, free or running
};

// Never destroyed: a scene that outlives static destruction may still free its frames.
FreeList& FreeFrames(std::size_t frameClass) {
    static auto* lists = new std::vector<FreeList>();
    if (frameClass >= lists->size()) lists->resize(frameClass + 1);
    return (*lists)[frameClass];
}

std::size_t FrameClass(std::size_t size) { return (size + kFrameGranule - 1) / kFrameGranule; }

// A new frame of the class; the list gets room for it, so that freeing it never allocates.
void* MakeFrame(std::size_t frameClass) {
    FreeList& list = FreeFrames(frameClass);
    if (list.frames.capacity() < list.made + 1) list.frames.reserve(std::max<std::size_t>(2 * list.made, 16));
    void* frame = ::operator new(frameClass * kFrameGranule);
    ++list.made;
    return frame;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    allocatingClass = c;
    FreeList& list = FreeFrames(c);
    if (list.frames.empty()) return MakeFrame(c);
    void* frame = list.frames.back();
    list.frames.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // Within the room made with the frame: no allocation, no failure.
    FreeFrames(FrameClass(size)).frames.push_back(frame);
}

void Routine::SpareFrames(std::size_t count) const {
    if (!handle_) return;
    const std::size_t c = handle_.promise().frameClass;
    for (std::size_t i = 0; i < count; ++i) {
        void* frame = MakeFrame(c);
        FreeFrames(c).frames.push_back(frame);
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitScaled::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Scaled;
    p.until = static_cast<double>(p.scene->time.time) + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Realtime;
    p.until = static_cast<double>(p.scene->time.unscaledTime) + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto* list : {&entries_, &started_})
        for (Entry& e : *list)
            if (e.handle) e.handle.destroy();  // a stopped routine's frame went at its stop
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Entry e{routine.Release(), Weak<Component>(&owner), nextId_++};
    if (!e.handle) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        e.handle.destroy();
        return {};
    }
    e.handle.promise().scene = &scene_;
    e.ownerDeactivations = owner.deactivations_;
    RoutineHandle handle{e.id};
    if (!Resume(e, scene_.time.frameCount)) return handle;  // finished in its first step
    // Routines its first step started are listed already: keep the list in id order, which
    // Find's bisection relies on.
    std::vector<Entry>& list = updating_ ? started_ : entries_;
    auto at = std::upper_bound(list.begin(), list.end(), e.id, [](std::uint64_t id, const Entry& other) { return id < other.id; });
    list.insert(at, std::move(e));
    return handle;
}

void RoutineScheduler::MoveTo(RoutineScheduler& other, const std::vector<const Component*>& owners) {
    auto moves = [&owners](const Entry& e) {
        return std::find(owners.begin(), owners.end(), e.owner.get()) != owners.end();
    };
    for (Entry& e : entries_)
        if (moves(e)) {
            auto& promise = e.handle.promise();
            if (promise.wait == Routine::promise_type::Wait::Scaled)
                promise.until += static_cast<double>(other.scene_.time.time) - static_cast<double>(scene_.time.time);
            promise.scene = &other.scene_;
            other.entries_.push_back(std::move(e));
            e.handle = nullptr;
        }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    // Ids are unique across schedulers: in id order the moved routines stay findable by bisection.
    std::sort(other.entries_.begin(), other.entries_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
}

Component* RoutineScheduler::LiveOwner(const Entry& e) {
    Component* owner = e.owner.get();
    return owner && owner->deactivations_ == e.ownerDeactivations ? owner : nullptr;
}

bool RoutineScheduler::Resume(Entry& e, std::int64_t frame) {
    e.lastFrame = frame;
    e.handle.promise().wait = Routine::promise_type::Wait::None;
    e.handle.promise().running = true;
    e.handle.resume();
    e.handle.promise().running = false;
    if (std::exception_ptr failure = e.handle.promise().failure) {
        // A failing routine ends alone; its owner and the frame go on.
        std::string owner = e.owner ? e.owner->gameObject().name : std::string("a destroyed object");
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& ex) {
            LogFailure("routine", owner, ex.what());
        } catch (...) {
            LogFailure("routine", owner, "unknown failure");
        }
    }
    if (e.handle.done()) {
        e.handle.destroy();
        e.handle = nullptr;
        return false;
    }
    return true;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    auto byId = [](const Entry& e, std::uint64_t id) { return e.id < id; };
    for (const auto* list : {&entries_, &started_}) {
        auto it = std::lower_bound(list->begin(), list->end(), handle.id, byId);
        if (it != list->end() && it->id == handle.id) return &*it;
    }
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle);
    if (!e || !e->handle) return;
    e->owner.Reset();
    // The frame goes back to the free lists now, so a stop and a new start in one frame (a
    // soldier turning to its next target) reuse one frame. A routine inside a step (its own
    // stop, or one whose step started the stopper) only stays marked: Update drops it.
    if (e->handle.promise().running) return;
    e->handle.destroy();
    e->handle = nullptr;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto* list : {&entries_, &started_})
        for (Entry& e : *list)
            if (e.owner.get() == &owner) e.owner.Reset();
}

void RoutineScheduler::Reserve(std::size_t routines) {
    reserved_ = std::max(reserved_, routines);
    started_.reserve(routines);
    // A routine being resumed lives in entries_: the list grows after the pass.
    if (!updating_) entries_.reserve(routines);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle);
    return e && e->handle && LiveOwner(*e);
}

void RoutineScheduler::Update(double scaledTime, double realTime, std::int64_t frame) {
    updating_ = true;
    using Wait = Routine::promise_type::Wait;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!LiveOwner(e) || e.lastFrame == frame) continue;
        const auto& p = e.handle.promise();
        bool due = p.wait == Wait::Frame || p.wait == Wait::None ||
                   (p.wait == Wait::Scaled && scaledTime >= p.until) ||
                   (p.wait == Wait::Realtime && realTime >= p.until);
        if (due) Resume(e, frame);
    }
    updating_ = false;
    // Drop finished and stopped routines, keeping the order of the rest.
    std::erase_if(entries_, [](Entry& e) {
        if (e.handle && LiveOwner(e)) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
    entries_.reserve(reserved_);
    for (Entry& e : started_) entries_.push_back(std::move(e));
    started_.clear();
}

}  // namespace engine
