/*
 * Casts a ray from the nozzle each physics step while active, and uses the result both to switch
 * the air effect and to wear down the piece it meets.
 */
#include "minigames/compressorcleaner/ToolBehaviour.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "minigames/compressorcleaner/ParticleTrigger.h"

namespace game::compressorcleaner {

// FixedUpdate returns early once inactive, so the effect has to be hidden here or it would stay
// on.
void ToolBehaviour::DeActivate() {
    _active = false;
    // No stream, no puff where it hit.
    ShowAir(false);
}

void ToolBehaviour::ShowAir(bool show) {
    if (auto* air = _airParticle.Get(); air && air->ActiveSelf() != show) air->SetActive(show);
}

void ToolBehaviour::FixedUpdate() {
    if (!_active) return;
    engine::RaycastHit hit;
    const bool hits =
        engine::Physics::Raycast(transform().Position(), transform().Forward(), hit, kRange, CollisionLayers);
    ShowAir(hits);
    if (!hits || !hit.collider()) return;
    engine::GameObject& struck = hit.collider()->gameObject();
    ParticleTrigger* piece = struck.GetComponent<ParticleTrigger>();
    // The collider may sit on a child of the object that carries the ParticleTrigger, hence the
    // search up through the parents.
    if (!piece) piece = struck.GetComponentInParent<ParticleTrigger>();
    if (piece) piece->LowerTheHealth();
}

}  // namespace game::compressorcleaner
