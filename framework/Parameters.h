#pragma once
// The parameter container a window is opened with: values of any type under string keys.
// With the default-value check on, RegisterKeyValue refuses a value equal to its type's
// default (0, false, an empty callback, none) with one error line, so a caller that forgot a
// value is caught where it registers it.
#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>

namespace framework {

class Parameters {
public:
    // Stores value under key; an existing key is replaced only with update. Answers whether
    // the value was stored.
    template <class T>
    bool RegisterKeyValue(const std::string& key, T value, bool update, bool defaultValueCheck) {
        if (defaultValueCheck && IsDefault(value)) {
            RefuseDefault(key);
            return false;
        }
        if (values_.contains(key) && !update) return false;
        values_[key] = std::move(value);
        return true;
    }

    // Answers whether key holds a value of type T, and gives it.
    template <class T>
    bool GetValue(const std::string& key, T& value) const {
        auto it = values_.find(key);
        if (it == values_.end()) return false;
        const T* held = std::any_cast<T>(&it->second);
        if (!held) return false;
        value = *held;
        return true;
    }

    bool Contains(const std::string& key) const { return values_.contains(key); }

private:
    template <class T>
    static bool IsDefault(const T& value) {
        if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>) return !static_cast<bool>(value);
        else if constexpr (std::equality_comparable<T>) return value == T{};
        else return false;
    }
    static void RefuseDefault(const std::string& key);

    std::map<std::string, std::any> values_;
};

}  // namespace framework
