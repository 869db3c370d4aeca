/*
 * Links a tap on one spot to the carpet and shows that spot's puff and remaining dust. A press
 * goes to the carpet, which decides whether it counts; the beater's strike later comes back as
 * PlayParticle. Before InitializeDust a press does nothing.
 */
#include "minigames/carpetgame/CarpetGame_DustBehaviour.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "minigames/carpetgame/CarpetGame_CarpetBehaviour.h"

namespace game::carpetgame {

void CarpetGame_DustBehaviour::InitializeDust(CarpetGame_CarpetBehaviour& carpet) {
    _carpet = engine::Ref<CarpetGame_CarpetBehaviour>(carpet);
}

void CarpetGame_DustBehaviour::Shake() {
    if (auto* carpet = _carpet.Get()) carpet->Shake(*this);
}

void CarpetGame_DustBehaviour::PlayParticle() {
    engine::GameObject* puff = _dustParticle.Get();
    if (!puff) return;
    if (!puff->ActiveSelf()) puff->SetActive(true);
    if (auto* system = puff->GetComponent<engine::ParticleSystem>()) {
        system->Stop();
        system->Play();
    }
}

void CarpetGame_DustBehaviour::SetDustLeft(float share) {
    engine::Renderer* patch = _dustPatch.Get();
    if (!patch || !patch->SharedMaterial()) return;
    // Starts from the material's own alpha, not the last one shown, so repeated calls don't
    // compound: 0.75 at share 0.5 gives 0.375.
    engine::Color colour = patch->SharedMaterial()->GetColor("_Color");
    colour.a *= share;
    engine::MaterialPropertyBlock block;
    patch->GetPropertyBlock(block);
    block.SetColor("_Color", colour);
    patch->SetPropertyBlock(block);
}

}  // namespace game::carpetgame
