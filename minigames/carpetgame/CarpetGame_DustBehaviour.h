#pragma once
// One dust spot on the carpet: its own tap target (an input event handler on its collider, reached
// through the camera's physics raycaster). Of its input hooks only the press acts: it asks the
// carpet for a hit on this spot. It knows its row, the beater's pose for hitting it, its puff and
// the dust patch that shows where to tap.

#include "core/input/PlayerInputBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "minigames/carpetgame/DustRow.h"

namespace game::carpetgame {

class CarpetGame_CarpetBehaviour;

class CarpetGame_DustBehaviour final : public PlayerInputBase {
public:
    engine::Ref<engine::GameObject> _dustParticle;
    DustRow position = DustRow::Mid;
    engine::Ref<engine::Transform> SopaTransform;
    // The dust patch drawn on the carpet at this spot (optional): it fades as the carpet brightens.
    engine::Ref<engine::Renderer> _dustPatch;

    void InitializeDust(CarpetGame_CarpetBehaviour& carpet);
    void Shake();
    // Restarts the puff.
    void PlayParticle();
    // Shows the patch at `share` (1 all the dust, 0 none) of its colour's alpha.
    void SetDustLeft(float share);

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr&) override {}
    void OnObjectSelected(const PointerEventPtr&) override { Shake(); }
    void OnObjectReleased(const PointerEventPtr&) override {}
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override {}

private:
    engine::Ref<CarpetGame_CarpetBehaviour> _carpet;
};

}  // namespace game::carpetgame
