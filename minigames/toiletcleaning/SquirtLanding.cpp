/*
 * Treats the bowl as an ellipse in x and z, finds how far out a point ahead of the bottle lies,
 * clamps that share and puts the painter on the surface there.
 */
#include "minigames/toiletcleaning/SquirtLanding.h"

#include <algorithm>
#include <cmath>

#include "minigames/toiletcleaning/ToiletModel.h"

namespace game::toiletcleaning {

namespace {
constexpr float kInsideRim = 0.96f;
}

engine::Vector3 SquirtLanding::LandingFor(const engine::Vector3& bottle) {
    float dx = bottle.x / kBowl.HalfWidth;
    float dz = (bottle.z - kAhead - kBowlAxisZ) / kBowl.HalfLength;
    const float share = std::sqrt(dx * dx + dz * dz);
    // Share 1 is the rim: 1.2 becomes 0.96, and scaling both offsets by 0.8 keeps the direction.
    const float wanted = std::clamp(share, kBowl.WaterShare, kInsideRim);
    if (share > 1e-4f) {
        dx *= wanted / share;
        dz *= wanted / share;
    } else {
        // Too near the centre to divide by share, so the landing goes towards +z.
        dz = wanted;
    }
    const float x = dx * kBowl.HalfWidth;
    const float z = kBowlAxisZ + dz * kBowl.HalfLength;
    return {x, kRimY - kBowl.DropAt(wanted), z};
}

void SquirtLanding::LateUpdate() {
    if (engine::GameObject* painter = _painter.Get())
        painter->transform().SetPosition(LandingFor(transform().Position()));
}

}  // namespace game::toiletcleaning
