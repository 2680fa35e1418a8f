#pragma once
// The one rule for "the one instance" of a class: a held instance counts while it is alive, not
// marked for destruction, and in the scene being stepped, or on its way there (its root survives
// scene loads, and the next scene may be built before it moves over). One that no longer counts
// is never answered; the holder finds or makes another. Each holder decides how: search the
// scene, make one, copy a template.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

template <class T>
class OneInstance {
public:
    // The held instance while it counts, else null.
    T* Live() const {
        T* t = held_.get();
        if (!t || t->gameObject().destroyPending()) return nullptr;
        if (&t->scene() == Scene::Current() || t->transform().root()->gameObject().dontDestroyOnLoad) return t;
        return nullptr;
    }
    // The held instance while it counts, else what find answers (null when there is none),
    // held from then on.
    template <class Find>
    T* Get(Find&& find) {
        if (T* t = Live()) return t;
        held_.Reset(find());
        return held_.get();
    }
    // Holds t unless another instance counts; answers whether t is the one held now.
    bool Claim(T* t) {
        if (T* other = Live(); other && other != t) return false;
        held_.Reset(t);
        return true;
    }
    // Holds t (null: nothing) whatever was held.
    void Hold(T* t) { held_.Reset(t); }
    // Lets go of t when it is the one held.
    void Release(const T* t) {
        if (held_.get() == t) held_.Reset(nullptr);
    }

private:
    Weak<T> held_;
};

}  // namespace engine
