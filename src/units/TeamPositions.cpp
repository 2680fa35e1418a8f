#include "units/TeamPositions.h"

#include "units/Unit.h"

void TeamPositions::Reset(std::size_t teams) {
    copies_.assign(teams, Copy{});
}

TeamPositions::Copy& TeamPositions::At(std::size_t team) {
    if (team >= copies_.size()) copies_.resize(team + 1);
    return copies_[team];
}

void TeamPositions::Take(Copy& copy, const std::vector<Unit*>& list) const {
    copy.x.clear();
    copy.y.clear();
    copy.z.clear();
    for (const Unit* unit : list) {
        const engine::Vec3 p = unit->transform().position();
        copy.x.push_back(p.x);
        copy.y.push_back(p.y);
        copy.z.push_back(p.z);
    }
    copy.epoch = epoch_;
    copy.indexed = false;
}

void TeamPositions::Added(std::size_t team, const Unit& unit) {
    Copy& copy = At(team);
    // A stale copy is taken whole at the next lookup anyway.
    if (copy.epoch != epoch_) return;
    const engine::Vec3 p = unit.transform().position();
    copy.x.push_back(p.x);
    copy.y.push_back(p.y);
    copy.z.push_back(p.z);
    copy.indexed = false;
}

void TeamPositions::Removed(std::size_t team, std::size_t index) {
    Copy& copy = At(team);
    if (index >= copy.x.size()) {
        copy.epoch = 0;
        return;
    }
    const auto at = static_cast<std::ptrdiff_t>(index);
    copy.x.erase(copy.x.begin() + at);
    copy.y.erase(copy.y.begin() + at);
    copy.z.erase(copy.z.begin() + at);
    copy.indexed = false;
}

void TeamPositions::Clear(std::size_t team) {
    Copy& copy = At(team);
    copy.x.clear();
    copy.y.clear();
    copy.z.clear();
    copy.indexed = false;
}

int TeamPositions::Nearest(std::size_t team, const std::vector<Unit*>& list, engine::Vec3 point) {
    Copy& copy = At(team);
    if (copy.epoch != epoch_ || copy.x.size() != list.size()) Take(copy, list);
    if (!copy.indexed) {
        copy.grid.Build(copy.x.data(), copy.y.data(), copy.z.data(), copy.x.size());
        copy.indexed = true;
    }
    return copy.grid.Nearest(point);
}
