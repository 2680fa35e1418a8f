#pragma once
// The world positions of the registry's units, one compact copy per team list in the list's
// order, so that the nearest-enemy lookup scans three float arrays instead of visiting every
// enemy's transform. A team's copy is taken again at its first lookup after registered units may
// have moved: every fixed step and crowd step (it steps with the scene's systems, and no game
// code runs among them), and every move the game reports through Moved (a teleport). Units
// added or removed keep their copy in step with the list. A registered unit moved in any other
// way is seen at the next step.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

class Unit;

class TeamPositions : public engine::System {
public:
    // Any registered unit may stand elsewhere now.
    void Moved() { ++epoch_; }
    void FixedStep(float) override { Moved(); }
    void AfterUpdate(const engine::Time&) override { Moved(); }
    void BeforeLateUpdate(const engine::Time&) override { Moved(); }

    // Room for this many team lists, each copy empty.
    void Reset(std::size_t teams);
    // The unit was appended to the list of team.
    void Added(std::size_t team, const Unit& unit);
    // The list of team lost its entry at index.
    void Removed(std::size_t team, std::size_t index);
    void Clear(std::size_t team);

    // The index in list (the registry list of team) of the unit nearest point by squared
    // distance, the first in list order among equals; -1 for an empty list.
    int Nearest(std::size_t team, const std::vector<Unit*>& list, engine::Vec3 point);

private:
    struct Copy {
        std::vector<float> x, y, z;
        std::uint64_t epoch = 0;  // the epoch it was taken in
    };
    void Take(Copy& copy, const std::vector<Unit*>& list) const;
    Copy& At(std::size_t team);

    std::vector<Copy> copies_;
    std::uint64_t epoch_ = 1;
};
