#pragma once
// A material: the name of the shader that draws it and the values of its named properties.
// Renderers share materials through shared pointers; per-object changes go through property
// blocks. Shaders the backend knows: "Lit" (directional light, "_BaseColor", "_MainTex",
// "_EmissionColor"), "Unlit", "HealthBar" (fills uv.x up to "_Fill" with "_FillColor"),
// "Billboard" (a quad turned to the camera), "Particle", "UI"; more through ShaderLibrary.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/PropertySet.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    explicit Material(std::string shader = "Lit");
    Material(const Material& other);  // an explicit copy; counted like every new material
    Material& operator=(const Material&) = delete;

    std::string name;
    std::string shader;
    BlendMode blend = BlendMode::Opaque;
    int renderQueue = 2000;  // lower draws first; transparent materials use 3000 and up
    // For closed meshes: faces turned away from the camera are not drawn (they are hidden
    // anyway). Off, every face shows from both sides.
    bool cullBackFaces = false;

    PropertySet properties;
    void SetFloat(std::string_view key, float v) { properties.SetFloat(key, v); }
    void SetVector(std::string_view key, Vec4 v) { properties.SetVector(key, v); }
    void SetColor(std::string_view key, Color c) { properties.SetColor(key, c); }
    void SetTexture(std::string_view key, const Texture* t) { properties.SetTexture(key, t); }
    float GetFloat(std::string_view key) const { return properties.GetFloat(key); }
    Vec4 GetVector(std::string_view key) const { return properties.GetVector(key); }
    Color GetColor(std::string_view key) const { return properties.GetColor(key); }
    const Texture* GetTexture(std::string_view key) const { return properties.GetTexture(key); }
    bool HasProperty(std::string_view key) const { return properties.Has(key); }

    // "_BaseColor", the main colour of every built-in shader.
    Color color() const { return GetColor("_BaseColor"); }
    void SetColor(Color c) { SetColor("_BaseColor", c); }

    // Materials made so far in this process; tests use it to prove that a change made no copy.
    static std::uint64_t createdCount();

    static std::shared_ptr<Material> Make(std::string shader, Color baseColor);
};

}  // namespace engine
