#pragma once
// Builder code of the tyre's hose holder:
//
//   HoseHolder                TierCleaningHoseController, at the box's middle in front of the tyre
//     FoamHose                TierCleaningFoamerBehaviour, Animator ("Enter", "Exit")
//       Content               moved by the animator: off-screen below until "Enter"
//         Aim                 turned up along the line from the muzzle to the painter
//           Gun_0|1|2         the spray gun of each tool variant (a foam cannon on top)
//           Spray             white foam jet from the muzzle toward the tyre (all guns')
//       Bubbles               foam bubbles at the spot sprayed
//       Painter               Replace with foam white, on the tyre's face ahead of the nozzle
//     WaterHose               TierCleaningWatererBehaviour, Animator
//       Content/Aim/Gun_0|1|2 the variant's water lance
//       Content/Aim/Spray     a light-blue water jet
//       Painter               Restore (rinses toward the clean tyre)
//
// The jet lands where the painter paints. Gun_i of both hoses are the pieces of tool variant i;
// Content starts hidden and kHiddenDrop below its place, where the animator's "Hidden" state keeps
// it until "Enter".

#include <array>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "minigames/tyrecleaning/TierCleaningHoseController.h"

namespace game::tyrecleaning {

inline constexpr int kToolVariantCount = 3;
inline constexpr float kBrushRadius = 0.3f;

struct HoseLayout {
    engine::Vector3 home{0.0f, -0.55f, -1.7f};  // the holder's home: the middle of its box
    engine::Vector3 paintOffset{0.0f, 0.55f, 1.355f};  // from the holder to the spot it paints
    ClampDatas box{._minClampX = -1.05f, ._maxClampX = 1.05f, ._maxClampY = 0.5f, ._minClampY = -1.6f};
};

struct BuiltHoses {
    TierCleaningHoseController* holder = nullptr;
    std::array<std::vector<engine::Ref<engine::Transform>>, kToolVariantCount> items;
};

BuiltHoses BuildHoseHolder(engine::ObjectBuilder& level, const HoseLayout& layout);

// The tool picker's icon of `variant`: its gun in its colours.
std::shared_ptr<const engine::Sprite> MakeHoseIcon(int variant);

}  // namespace game::tyrecleaning
