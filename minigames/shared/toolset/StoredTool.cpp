/*
 * Hides all the tools of a mini-game, then activates the one whose index the tool store reports
 * for `kind`. The steps run from the stored index to tool 0 to -1, and the caller gets the index
 * that was really shown, not the stored one.
 */
#include "minigames/shared/toolset/StoredTool.h"

#include <cstddef>

#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/log/Log.h"

namespace game {

int ShowStoredTool(const std::vector<engine::Ref<engine::GameObject>>& tools, MiniGameTypes kind,
                   std::string_view owner) {
    for (const auto& tool : tools)
        if (engine::GameObject* go = tool.Get()) go->SetActive(false);
    int selected = 0;
    if (RewardedObjectManager* store = GameManager::RewardedObjectManager().Get())
        selected = store->GetSelectedItem(kind);
    else
        engine::log::Error("{}: no tool store; showing tool 0", owner);
    // An index outside the list and an empty reference both give nullptr. With three tools, 3 and
    // -1 therefore take the same fallback as a missing object.
    const auto toolAt = [&tools](int index) -> engine::GameObject* {
        return index >= 0 && index < static_cast<int>(tools.size()) ? tools[static_cast<std::size_t>(index)].Get()
                                                                    : nullptr;
    };
    engine::GameObject* tool = toolAt(selected);
    // Index 0 is not retried.
    if (!tool && selected != 0) {
        engine::log::Warn("{}: no object for tool {}; showing tool 0", owner, selected);
        selected = 0;
        tool = toolAt(0);
    }
    if (!tool) {
        engine::log::Error("{}: no tool 0", owner);
        return -1;
    }
    tool->SetActive(true);
    return selected;
}

}  // namespace game
