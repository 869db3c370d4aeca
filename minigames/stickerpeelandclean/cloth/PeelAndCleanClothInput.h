#pragma once
// The cloth stage's input manager: it sits on the mini-game's full-screen input surface (built
// inactive by BuildClothInput, ClothStage.h) and relays the routed finger to the cloth controller
// of the level in play as three events:
//
//   OnSelected(position)   the routed finger went down: (screen x, screen y, 0) in pixels.
//   OnDrag(delta, dy)      the routed finger moved: (delta x, delta y, 0) in pixels since its
//                          previous input stage, and delta y again.
//   OnRelease()            the last finger lifted.
//
// Multi-touch routing is on (set when the surface activates), so a second finger neither moves
// the cloth nor releases it, and lifting the first finger hands the cloth to the oldest finger
// still down without a release (PlayerInputBase). Other fingers' moves are ignored.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace game::stickerpeelandclean {

class PeelAndCleanClothInput final : public PlayerInputBase {
public:
    engine::Event<engine::Vector3> OnSelected;
    engine::Event<engine::Vector3, float> OnDrag;
    engine::Event<> OnRelease;

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr& eventData) override;
    void OnObjectDragged(const PointerEventPtr& eventData) override;
    void OnObjectSelected(const PointerEventPtr& eventData) override;
    void OnObjectReleased(const PointerEventPtr& eventData) override;
    void OnFingerChanged(const PointerEventPtr& oldFingerData, int newFingerID) override;
    void InitOnActivate() override;
};

}  // namespace game::stickerpeelandclean
