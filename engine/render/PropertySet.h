#pragma once
// Named shader values: floats, 4-vectors, colours and textures, looked up by the shader
// property name ("_BaseColor", "_Fill"). Materials hold one set; property blocks hold the
// overrides of a renderer. Few names per set, so a flat list beats a map.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;

enum class PropertyType { Float, Vector, Color, Texture };

struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vec4 value{0};                     // a float in x; vectors and colours in all four
    const Texture* texture = nullptr;  // texture properties; null: none
};

class PropertySet {
public:
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    // A null texture is an explicit "none" that still overrides what lies beneath.
    void SetTexture(std::string_view name, const Texture* texture);

    // Absent names read as 0, the zero vector, clear black and none.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;

    const ShaderProperty* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Remove(std::string_view name);
    void Clear() { properties_.clear(); }
    // Room for this many properties, so that setting up to that many never allocates.
    void Reserve(std::size_t count) { properties_.reserve(count); }
    bool empty() const { return properties_.empty(); }
    const std::vector<ShaderProperty>& properties() const { return properties_; }

private:
    ShaderProperty& Slot(std::string_view name, PropertyType type);
    std::vector<ShaderProperty> properties_;
};

}  // namespace engine
