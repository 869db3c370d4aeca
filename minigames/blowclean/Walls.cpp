/*
 * Makes dust disappear on touching the volume; colliders whose object has no Dust are ignored.
 */
#include "minigames/blowclean/Walls.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/blowclean/Dust.h"

namespace game::blowclean {

void Walls::OnTriggerEnter(engine::Collider& other) {
    Dust* dust = other.gameObject().GetComponent<Dust>();
    if (dust && !dust->IsDisappearing()) dust->Disappear();
}

}  // namespace game::blowclean
