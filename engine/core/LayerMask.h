#pragma once
// The 32 object layers, their names, and layer masks (bit i set = layer i included).
// Names are per world; the built-in ones are 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t v) : value(v) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    static constexpr LayerMask Of(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
