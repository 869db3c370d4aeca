/*
 * Translates between layer names and numbers through a table of 32 names, and builds masks from
 * names by looking each one up.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
using Names = std::array<std::string, 32>;
// Slots 3 and 6 to 31 stay empty, meaning unnamed.
Names BuiltIn() {
    Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}
StaticValue<Names>& LayerNames() {
    static StaticValue<Names> names{BuiltIn()};
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const Names& n = LayerNames().Get();
    // An empty name is refused, or it would match the first unnamed slot. If two layers share a
    // name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return LayerNames().Get()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // Unknown names add no bit. With the built-in names, "Water" and "UI" give 16 | 32 = 48.
        if (layer >= 0) m.value |= 1u << layer;
    }
    return m;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        log::Error("layer {} is outside 0..31; name '{}' ignored", layer, name);
        return;
    }
    LayerNames().Mutable()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
