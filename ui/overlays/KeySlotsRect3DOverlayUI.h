#pragma once
// The key slots overlay (KeySlotsRect3DOverlayUI): three slots, filled in order, into which the
// keys manager sends each collected key with PlaceKey, either from a 3D object (the popped key
// balloon's key model) or from a screen point (a key collected inside a mini-game).
//
// - Opening re-anchors the slots to the floating area and shows the key in slots 0 to
//   KeyCount - 1, hiding it in the others.
// - PlaceKey(slot, keyObject, onComplete): the flying key starts at the object's world position
//   and rotation, shows, and the slot pulls it in (KeySlotRect3DOverlayUIElement::PlaceKey); on
//   arrival the flying key hides, then onComplete runs (the slot then shows its key).
// - PlaceKey(slot, screenPosition, rotation, onComplete): the same from the overlay point under
//   the screen point (x, y); its rotation is kept (the rotation argument is not applied).
//
// Design choices:
// - Each slot flies its own key model (SetMovingKeys, one per slot; the default content builds
//   three). With one shared model a second key sent while the first flies would drive the same
//   transform with two tweens and the first arrival would hide it mid-flight. A slot without its
//   own model uses the shared one (SetMovingKey). A running flight into the slot is completed
//   before the model is put at its new start, so completing it cannot hide the new flight.
// - The screen point is converted at the depth of the overlays parent from the overlay camera
//   (the balloons' own depth), not at the overlay's world z: the two agree only for a camera on
//   the z = 0 plane.
// - A slot index outside 0..2 (a key count of 3 or more, or a negative one) is logged as an
//   error; no key flies and onComplete runs at once, so a caller waiting for the arrival is not
//   left waiting.
// - An overlay built without slots builds the default ones at initialisation
//   (ui/overlays/KeySlotsBuilder.h).
//
// Editor-set fields (scene builder code): the three slots, the moving key models.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/overlays/KeySlotRect3DOverlayUIElement.h"
#include "ui/overlays/Rect3DOverlayUI.h"

namespace game {

class KeySlotsRect3DOverlayUI final : public Rect3DOverlayUI {
public:
    static constexpr int kSlotCount = 3;

    void PlaceKey(int slotIndex, const engine::Ref<engine::GameObject>& keyObject,
                  const std::function<void()>& onComplete);
    void PlaceKey(int slotIndex, engine::Vector3 screenPosition, engine::Quaternion rotation,
                  const std::function<void()>& onComplete);

    const std::array<engine::Ref<KeySlotRect3DOverlayUIElement>, kSlotCount>& KeySlots() const {
        return _keySlots;
    }
    engine::Ref<engine::Transform> MovingKeyFor(int slotIndex) const;

    // Editor-set fields.
    void SetKeySlots(std::array<engine::Ref<KeySlotRect3DOverlayUIElement>, kSlotCount> slots) {
        _keySlots = slots;
    }
    void SetMovingKey(engine::Ref<engine::Transform> movingKey) { _movingKey = std::move(movingKey); }
    void SetMovingKeys(std::array<engine::Ref<engine::Transform>, kSlotCount> keys) { _movingKeys = keys; }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    // The slot and its moving key when the index is valid; logs and runs onComplete otherwise.
    bool Prepare(int slotIndex, const std::function<void()>& onComplete);
    void Fly(int slotIndex, engine::Transform& movingKey, const std::function<void()>& onComplete);

    std::array<engine::Ref<KeySlotRect3DOverlayUIElement>, kSlotCount> _keySlots;
    engine::Ref<engine::Transform> _movingKey;
    std::array<engine::Ref<engine::Transform>, kSlotCount> _movingKeys;
};

}  // namespace game
