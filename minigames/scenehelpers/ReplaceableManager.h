#pragma once
// Opens one look of each group of tool variations by name, for scenes that list the tools a level
// uses.
//
// - ReplaceableGroups::ContainsAtIndex(name): the index of the first variation named `name`, or -1.
// - ReplaceableGroups::OpenTool(index): Enable of that variation (the others are left as they are);
//   an index outside the group is logged and skipped.
// - SetReplaceableTools(names): for each group in order, the names are tried in order; the first
//   one the group contains is opened and the next group follows. A group that contains none of the
//   names (an empty list included) opens its first variation.
//
// Editor-set: SetReplaceableToolSets.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/scenehelpers/Replaceable.h"

namespace game::scenehelpers {

class ReplaceableManager final : public engine::Component {
public:
    struct ReplaceableGroups {
        std::vector<engine::Ref<Replaceable>> _variations;

        int ContainsAtIndex(const std::string& name) const;
        void OpenTool(int index) const;
    };

    void SetReplaceableTools(const std::vector<std::string>& toolsToBeUsed);

    void SetReplaceableToolSets(std::vector<ReplaceableGroups> groups) { _replaceableToolSets = std::move(groups); }
    int FoundIndex() const { return _foundIndex; }

private:
    std::vector<ReplaceableGroups> _replaceableToolSets;
    int _foundIndex = 0;
};

}  // namespace game::scenehelpers
