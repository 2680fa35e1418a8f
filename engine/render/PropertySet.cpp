/*
 * Keeps named shader values in a flat list with one entry per name. The setters get their entry
 * from Slot, which finds or appends it, and then write both value and texture, so nothing of an
 * earlier type lingers. The getters go through Find and fall back to zero or null.
 */
#include "engine/render/PropertySet.h"

#include <algorithm>

namespace engine {

// The returned reference holds only until the list next changes, since growth or removal can move
// the entries.
ShaderProperty& PropertySet::Slot(std::string_view name, PropertyType type) {
    for (ShaderProperty& p : properties_)
        if (p.name == name) {
            p.type = type;
            return p;
        }
    ShaderProperty& p = properties_.emplace_back();
    p.name = std::string(name);
    p.type = type;
    return p;
}

void PropertySet::SetFloat(std::string_view name, float value) {
    ShaderProperty& p = Slot(name, PropertyType::Float);
    p.value = Vec4(value, 0, 0, 0);
    p.texture = nullptr;
}

void PropertySet::SetVector(std::string_view name, Vec4 value) {
    ShaderProperty& p = Slot(name, PropertyType::Vector);
    p.value = value;
    p.texture = nullptr;
}

void PropertySet::SetColor(std::string_view name, Color value) {
    ShaderProperty& p = Slot(name, PropertyType::Color);
    p.value = Vec4(value.r, value.g, value.b, value.a);
    p.texture = nullptr;
}

void PropertySet::SetTexture(std::string_view name, const Texture* texture) {
    ShaderProperty& p = Slot(name, PropertyType::Texture);
    // Slot may have handed back an entry that was a float or a colour; its old numbers are wiped
    // here.
    p.value = Vec4(0);
    p.texture = texture;
}

const ShaderProperty* PropertySet::Find(std::string_view name) const {
    for (const ShaderProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

float PropertySet::GetFloat(std::string_view name) const {
    const ShaderProperty* p = Find(name);
    // Any non-texture type is accepted: a colour (0.5, 1, 0, 1) reads as 0.5.
    return p && p->type != PropertyType::Texture ? p->value.x : 0.0f;
}

Vec4 PropertySet::GetVector(std::string_view name) const {
    const ShaderProperty* p = Find(name);
    return p && p->type != PropertyType::Texture ? p->value : Vec4(0);
}

Color PropertySet::GetColor(std::string_view name) const {
    Vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

const Texture* PropertySet::GetTexture(std::string_view name) const {
    const ShaderProperty* p = Find(name);
    // Null stands for an absent name, another type and an explicit "none" alike; Find tells them
    // apart.
    return p && p->type == PropertyType::Texture ? p->texture : nullptr;
}

void PropertySet::Remove(std::string_view name) {
    std::erase_if(properties_, [name](const ShaderProperty& p) { return p.name == name; });
}

}  // namespace engine
