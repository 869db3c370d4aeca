#pragma once
// Per-renderer overrides of material properties without cloning the material: the renderer draws
// with its shared material, and a property set in its block wins over the material's value of
// the same name. Renderer::SetPropertyBlock copies the block in; GetPropertyBlock copies it out,
// so the usual pattern is get, change, set.

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& color) { _properties.SetColor(name, color); }
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        _properties.SetTexture(name, std::move(texture));
    }
    // Missing properties read as colour (0, 0, 0, 0), 0 and null.
    Color GetColor(std::string_view name) const {
        const Color* c = _properties.FindColor(name);
        return c ? *c : Color::clear;
    }
    float GetFloat(std::string_view name) const {
        const float* f = _properties.FindFloat(name);
        return f ? *f : 0.0f;
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        const auto* t = _properties.FindTexture(name);
        return t ? *t : nullptr;
    }
    bool HasColor(std::string_view name) const { return _properties.FindColor(name) != nullptr; }
    bool HasFloat(std::string_view name) const { return _properties.FindFloat(name) != nullptr; }
    bool HasTexture(std::string_view name) const { return _properties.FindTexture(name) != nullptr; }

    bool IsEmpty() const { return _properties.Empty(); }
    void Clear() { _properties.Clear(); }
    const ShaderProperties& Properties() const { return _properties; }

private:
    ShaderProperties _properties;
};

}  // namespace engine
