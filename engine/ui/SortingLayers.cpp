/*
 * Keeps one shared list of layer names in which a name's index is its value, starting with Default
 * at 0 and Overlay at 1. Names are only appended, so values already handed out stay valid.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>

namespace engine::SortingLayers {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default", "Overlay"};
    return names;
}
}  // namespace

int Add(std::string_view name) {
    // A known name returns its existing value, which keeps names unique.
    if (std::optional<int> v = ValueOf(name)) return *v;
    List().emplace_back(name);
    return static_cast<int>(List().size()) - 1;
}

std::optional<int> ValueOf(std::string_view name) {
    const auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

const std::vector<std::string>& Names() { return List(); }

}  // namespace engine::SortingLayers
