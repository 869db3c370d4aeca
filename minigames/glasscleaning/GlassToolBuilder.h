#pragma once
// Builder code of the glass's tool holder:
//
//   ToolHolder                   GlassCleaningInstrumentController, in front of the pane
//     SprayBottle                GlassCleaning_FisfisController, Animator (ToolEntrance.h)
//       Content                  slides in from below
//         Turn                   the rotation object the d-pad's x ratio turns about the vertical
//           Tilt                 aimed up at the spot it sprays
//             Bottle_0|1|2       the bottle of each tool variant
//             Spray              the cleaner mist
//       Painter                  Replace with cleaner foam, on the pane ahead of the nozzle
//     Squeegee                   GlassCleaning_CekcekController, Animator
//       Content                  slides in from below
//         Blade                  the rotating element, against the pane, turned the way it moves
//           Squeegee_0|1|2       the squeegee of each tool variant
//         Painter                Restore (wipes toward the clean pane) at the blade
//
// Bottle_i and Squeegee_i are the pieces of tool variant i.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "minigames/glasscleaning/GlassCleaningInstrumentController.h"

namespace game::glasscleaning {

inline constexpr int kToolVariantCount = 3;

struct ToolLayout {
    engine::Vector3 home{0.0f, -0.3f, -1.5f};
    engine::Vector3 sprayOffset{0.0f, 0.6f, 1.5f};  // from the holder to the spot the bottle sprays
    engine::Vector3 bladeOffset{0.0f, 0.0f, 1.45f};  // from the holder to the squeegee's blade
    float sprayRadius = 0.38f;
    float bladeRadius = 0.5f;
    ClampDatas sprayBox{._minClampX = -1.2f, ._maxClampX = 1.2f, ._maxClampY = 1.4f, ._minClampY = -1.8f};
    ClampDatas wipeBox{._minClampX = -1.1f, ._maxClampX = 1.1f, ._maxClampY = 1.9f, ._minClampY = -1.1f};
};

struct BuiltTools {
    GlassCleaningInstrumentController* holder = nullptr;
    std::array<std::vector<engine::Ref<engine::Transform>>, kToolVariantCount> pieces;
};

BuiltTools BuildToolHolder(engine::ObjectBuilder& scene, const ToolLayout& layout);

// The tool picker's icon of `variant`: its bottle in its colours.
std::shared_ptr<const engine::Sprite> MakeBottleIcon(int variant);

}  // namespace game::glasscleaning
