#pragma once
// The state of one rewarded tool variant. The values are stored, never renumber them.

namespace game {

enum class ItemStatus : int {
    Selected = 0,  // the variant in use
    Unlock = 1,    // owned, not in use
    Lock = 2,      // not owned
};

}  // namespace game
