#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component: it ends when that
// component is destroyed or its object is deactivated (disabling the component alone does
// not end it). Every wait names its clock:
//   co_await NextFrame{};
//   co_await WaitScaled{seconds};    // scaled game time: stands still at time scale 0
//   co_await WaitRealtime{seconds};  // unscaled real time: runs at time scale 0
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;
class Scene;

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Scaled, Realtime };
        Wait wait = Wait::None;
        double until = 0;  // clock value at which the wait ends
        const Scene* scene = nullptr;  // whose clocks the waits read; set by Start
        std::exception_ptr failure;    // what ended the routine early, logged by the scheduler
        bool running = false;          // inside a step (also when another's first step runs in it)

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Coroutine frames come from free lists kept per size, so starting a routine after
        // warm-up allocates nothing (a battle starts one per engagement).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        std::size_t frameClass = allocatingClass;  // the free list this frame goes back to

        // The class of the frame being made: operator new runs just before the promise is built.
        static inline std::size_t allocatingClass = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() { Handle h = handle_; handle_ = nullptr; return h; }
    // Puts this many new frames of this routine's size into the free lists, so as many more
    // routines like it can run at once without allocating (reusing a freed frame would not
    // raise the count: a frame made and dropped only returns to where it came from).
    void SpareFrames(std::size_t count) const;

private:
    Handle handle_ = nullptr;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::promise_type::Wait::Frame; }
    void await_resume() const noexcept {}
};

struct WaitScaled {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene) : scene_(scene) {}
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait, then on later frames.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    // Stops the routines of every owner the test picks, in one pass.
    template <class Test>
    void StopAllWhere(Test picks) {
        for (auto* list : {&entries_, &started_})
            for (Entry& e : *list)
                if (const Component* owner = e.owner.get(); owner && picks(owner)) e.owner.Reset();
    }
    bool IsRunning(RoutineHandle handle) const;
    std::size_t count() const { return entries_.size(); }
    // Room for this many routines listed at once, so that starting them allocates no list.
    void Reserve(std::size_t routines);

    // Hands the routines of the given owners to other (a scene load carries their objects over);
    // a wait on game time keeps what was left of it against the other scene's clock. Call
    // between frames.
    void MoveTo(RoutineScheduler& other, const std::vector<const Component*>& owners);

    // The frame's routine phase: resumes every routine whose wait is over.
    void Update(double scaledTime, double realTime, std::int64_t frame);

private:
    struct Entry {
        Routine::Handle handle;
        Weak<Component> owner;
        std::uint64_t id;
        std::uint32_t ownerDeactivations = 0;  // the owner's count at the start
        std::int64_t lastFrame = -1;  // a routine resumes at most once per frame
    };
    // The owner, while it lives and its object has not gone inactive since the start.
    static Component* LiveOwner(const Entry& e);
    bool Resume(Entry& e, std::int64_t frame);  // false when it finished
    const Entry* Find(RoutineHandle handle) const;
    Entry* Find(RoutineHandle handle) { return const_cast<Entry*>(std::as_const(*this).Find(handle)); }
    Scene& scene_;
    // Both lists are in id order (ids are unique across schedulers), which Find bisects.
    std::vector<Entry> entries_;
    std::vector<Entry> started_;  // started during Update, merged after it
    bool updating_ = false;
    std::size_t reserved_ = 0;  // room asked for with Reserve
    // Process-wide, so a handle stays unique when its routine moves to another scene.
    static inline std::uint64_t nextId_ = 1;
};

}  // namespace engine
