#pragma once
// Base of everything that lives in a scene, and the weak handle that answers "gone" once its
// target has been destroyed (never a dangling pointer).
#include <cstdint>
#include <utility>

namespace engine {

// Shared between an object and its weak handles. Not thread-safe: the game has one main loop.
struct LifeToken {
    std::uint32_t refs = 1;
    bool alive = true;
};

class Object {
public:
    Object() : token_(new LifeToken) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    LifeToken* lifeToken() const { return token_; }

private:
    LifeToken* token_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) { Reset(target); }  // NOLINT: implicit by design, like a pointer
    Weak(const Weak& o) : ptr_(o.ptr_), token_(o.token_) { if (token_) ++token_->refs; }
    Weak(Weak&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)), token_(std::exchange(o.token_, nullptr)) {}
    Weak& operator=(const Weak& o) {
        if (this != &o) { Release(); ptr_ = o.ptr_; token_ = o.token_; if (token_) ++token_->refs; }
        return *this;
    }
    Weak& operator=(Weak&& o) noexcept {
        if (this != &o) { Release(); ptr_ = std::exchange(o.ptr_, nullptr); token_ = std::exchange(o.token_, nullptr); }
        return *this;
    }
    Weak& operator=(T* target) { Reset(target); return *this; }
    ~Weak() { Release(); }

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    void Reset(T* target = nullptr) {
        Release();
        ptr_ = target;
        if (target) {
            token_ = static_cast<const Object*>(target)->lifeToken();
            ++token_->refs;
        }
    }

private:
    // GCC 12 cannot see that two handles of one token keep its count above zero for each other
    // and reports a use after free when both die in one inlined scope.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    void Release() {
        LifeToken* token = std::exchange(token_, nullptr);
        ptr_ = nullptr;
        if (token && --token->refs == 0) delete token;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    T* ptr_ = nullptr;
    LifeToken* token_ = nullptr;
};

}  // namespace engine
