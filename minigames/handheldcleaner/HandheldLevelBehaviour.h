#pragma once
// One level variant of the hand-held vacuum mini-game: a surface strewn with loose items and the
// three tool objects of the tool picker's variants. The manager activates the level object of the
// run's variant index and counts the level's items as its total.
//
// Editor-set (public fields, filled by the level builders in HandheldCleanerLevels.cpp):
// - Collectables: the level's loose items (objects on the suction layer); only their number is
//   read.
// - Tools: the vacuum tool objects, indexed by tool variant 0 (free), 1 (bought), 2 (rewarded).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::handheldcleaner {

class HandheldLevelBehaviour final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Collectables;
    std::vector<engine::Ref<engine::GameObject>> Tools;
};

}  // namespace game::handheldcleaner
