#pragma once
// Named drawing layers of canvases and world texts. A layer's value is its place in the list:
// later layers draw on top. "Default" (0) and "Overlay" (1) always exist.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::SortingLayers {

// Appends a layer on top of all others and returns its value; an existing name keeps its value.
int Add(std::string_view name);
std::optional<int> ValueOf(std::string_view name);
const std::vector<std::string>& Names();

}  // namespace engine::SortingLayers
