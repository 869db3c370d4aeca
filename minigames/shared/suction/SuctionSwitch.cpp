/*
 * Switches a suction tool on or off by setting its trigger's collider and its indicator's colour
 * together.
 */
#include "minigames/shared/suction/SuctionSwitch.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "minigames/shared/suction/SuctionTrigger.h"

namespace game {

void SetSuctionSwitch(SuctionTrigger* trigger, engine::MeshRenderer* indicator, bool on) {
    // The trigger's collider reference can be empty too, for instance before the trigger has
    // woken, and is then skipped.
    if (trigger)
        if (engine::Collider* collider = trigger->Collider().Get()) collider->SetEnabled(on);
    if (indicator)
        if (auto material = indicator->SharedMaterial())
            material->SetColor(on ? SwitchButtonColors::On() : SwitchButtonColors::Off());
}

}  // namespace game
