#pragma once
// One state of a machine: a name and the behaviours that run on entering and leaving it.
#include <memory>
#include <string>
#include <vector>

#include "framework/BasicStateBehaviour.h"

namespace framework {

class StateAsset {
public:
    explicit StateAsset(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void AddBehaviour(std::unique_ptr<BasicStateBehaviour> behaviour) { behaviours_.push_back(std::move(behaviour)); }
    const std::vector<std::unique_ptr<BasicStateBehaviour>>& behaviours() const { return behaviours_; }

    // The first behaviour of class T, or null.
    template <class T>
    T* Behaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

private:
    std::string name_;
    std::vector<std::unique_ptr<BasicStateBehaviour>> behaviours_;
};

}  // namespace framework
