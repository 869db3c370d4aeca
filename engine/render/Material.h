#pragma once
// A material: which shader draws a surface (the kind) and that shader's inputs by property name.
// Materials are shared assets (std::shared_ptr<Material>); a renderer's `material()` clones its
// shared material once so per-object changes stay per object (see Renderer.h).
//
// Shader kinds and the properties the window backend reads:
//   Lit          diffuse + ambient + fog, lit by the sun and lights. _Color, _MainTex, _Glossiness.
//   Unlit        _Color * _MainTex, no lighting, fog applies.
//   Transparent  like Unlit but alpha-blended and sorted back to front.
//   Skybox       for RenderSettings' skybox: _Tint (or _Color) and _MainTex (an equirectangular
//                image); without a texture, a vertical gradient _SkyColor -> _HorizonColor ->
//                _GroundColor.
// Every material starts with _Color = white. Unknown names are kept, so a caller may add its own
// properties (the painting kit reads its masks by name).
//
// Render queue: -1 (the default) takes the kind's queue, Transparent 3000, Skybox 1000, else 2000.
// A queue above 2500 draws in the transparent pass (back to front).
//
// Getters of a missing property return the familiar defaults: colour (0, 0, 0, 0), float 0,
// texture null.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Texture;

enum class ShaderKind { Lit, Unlit, Transparent, Skybox };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int GeometryLast = 2500;  // queues above this are transparent
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material : public RenderAsset {
public:
    explicit Material(ShaderKind kind = ShaderKind::Lit, std::string name = "Material");
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // An independent copy named "<name> (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& source);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    ShaderKind Kind() const { return _kind; }
    void SetKind(ShaderKind kind);

    int RenderQueueValue() const;    // the effective queue
    void SetRenderQueue(int queue);  // -1: from the kind
    bool IsTransparent() const { return RenderQueueValue() > RenderQueue::GeometryLast; }

    // _Color and _MainTex.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetColor(std::string_view name, const Color& color);
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const ShaderProperties& Properties() const { return _properties; }

private:
    std::string _name;
    ShaderKind _kind;
    int _renderQueue = -1;
    ShaderProperties _properties;
};

}  // namespace engine
