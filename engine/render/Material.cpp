/*
 * Stores a material's properties by name and works out its effective render queue. The setters
 * bump the version after the change is stored. The getters look a name up and fall back to a fixed
 * default instead of failing.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(ShaderKind kind, std::string name) : _name(std::move(name)), _kind(kind) {
    _properties.SetColor("_Color", Color::white);
}

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    copy->SetName(source.Name() + " (Instance)");
    return copy;
}

void Material::SetKind(ShaderKind kind) {
    _kind = kind;
    BumpVersion();
}

int Material::RenderQueueValue() const {
    // Any queue of 0 or more overrides the kind. With -1 stored, a Transparent material yields
    // 3000; after SetRenderQueue(2000) it yields 2000, and IsTransparent(), which tests this
    // result, turns false.
    if (_renderQueue >= 0) return _renderQueue;
    switch (_kind) {
        case ShaderKind::Transparent:
            return RenderQueue::Transparent;
        case ShaderKind::Skybox:
            return RenderQueue::Background;
        default:
            return RenderQueue::Geometry;
    }
}

void Material::SetRenderQueue(int queue) {
    // Every negative value is stored as -1, so -5 also means "from the kind", while 0 is a real
    // queue.
    _renderQueue = queue < 0 ? -1 : queue;
    BumpVersion();
}

void Material::SetColor(std::string_view name, const Color& color) {
    _properties.SetColor(name, color);
    BumpVersion();
}

Color Material::GetColor(std::string_view name) const {
    const Color* c = _properties.FindColor(name);
    return c ? *c : Color::clear;
}

void Material::SetFloat(std::string_view name, float value) {
    _properties.SetFloat(name, value);
    BumpVersion();
}

float Material::GetFloat(std::string_view name) const {
    const float* f = _properties.FindFloat(name);
    return f ? *f : 0.0f;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    _properties.SetTexture(name, std::move(texture));
    BumpVersion();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* t = _properties.FindTexture(name);
    return t ? *t : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    // Tells a missing property from one set to its default, which the getters cannot.
    return _properties.FindColor(name) || _properties.FindFloat(name) || _properties.FindTexture(name);
}

}  // namespace engine
