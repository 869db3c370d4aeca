#pragma once
// The level of a mini-game's variant: variant lists wrap (level "Cd" plays the layout of "Ca"),
// so template `variant` mod (number of templates) is instantiated under `parent`, keeping its
// local placement, and returned as its Level component. Without templates, or when the template
// has no such component, the fault is logged under `who` and null is returned.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace game::stage {

constexpr int WrapVariant(int variant, int count) {
    return count > 0 ? ((variant % count) + count) % count : 0;
}

template <class Level>
Level* InstantiateLevelVariant(const std::vector<engine::Prefab>& templates, int variant, engine::Transform& parent,
                               std::string_view who) {
    if (templates.empty()) {
        engine::log::Error("{}: no level templates; nothing to play", who);
        return nullptr;
    }
    const int index = WrapVariant(variant, static_cast<int>(templates.size()));
    engine::GameObject& instance = templates[static_cast<std::size_t>(index)].Instantiate(&parent, false);
    auto* level = instance.GetComponent<Level>();
    if (!level) engine::log::Error("{}: level template {} has no level component", who, index);
    return level;
}

}  // namespace game::stage
