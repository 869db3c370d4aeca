#include "minigames/scenehelpers/ReplaceableManager.h"

#include <cstddef>

#include "engine/log/Log.h"

namespace game::scenehelpers {

int ReplaceableManager::ReplaceableGroups::ContainsAtIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _variations.size(); ++i)
        if (const Replaceable* variation = _variations[i].Get(); variation && variation->ToolName() == name)
            return static_cast<int>(i);
    return -1;
}

void ReplaceableManager::ReplaceableGroups::OpenTool(int index) const {
    if (index < 0 || index >= static_cast<int>(_variations.size())) {
        engine::log::Warn("ReplaceableManager: no variation {} in a group of {}; nothing opened", index,
                          _variations.size());
        return;
    }
    if (Replaceable* variation = _variations[static_cast<std::size_t>(index)].Get()) variation->Enable();
}

void ReplaceableManager::SetReplaceableTools(const std::vector<std::string>& toolsToBeUsed) {
    for (const ReplaceableGroups& group : _replaceableToolSets) {
        // Each group starts unfound, so a group tried with no names at all opens its first
        // variation too (a kept index from the group before would open nothing).
        _foundIndex = -1;
        for (const std::string& name : toolsToBeUsed) {
            _foundIndex = group.ContainsAtIndex(name);
            if (_foundIndex != -1) break;
        }
        group.OpenTool(_foundIndex == -1 ? 0 : _foundIndex);
    }
}

}  // namespace game::scenehelpers
