#pragma once
// Values by name, for the tables the game fills once at start (templates, scenes). Registering
// a name again replaces its value; asking for a name never registered throws std::out_of_range
// with the table's own words and the name.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <typename Value>
class NamedRegistry {
public:
    // A failed Get says: <missing> "<name>".
    explicit NamedRegistry(std::string missing) : missing_(std::move(missing)) {}

    void Register(std::string name, Value value) { entries_[std::move(name)] = std::move(value); }
    bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    const Value& Get(std::string_view name) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) throw std::out_of_range(missing_ + " \"" + std::string(name) + "\"");
        return it->second;
    }
    void Clear() { entries_.clear(); }

private:
    std::string missing_;
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace engine
