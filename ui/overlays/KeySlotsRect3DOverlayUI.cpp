#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

#include "engine/log/Log.h"

namespace game {

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const engine::Ref<engine::GameObject>&,
                                       const std::function<void()>& onComplete) {
    Arrive(slotIndex, onComplete);
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, engine::Vector3, engine::Quaternion,
                                       const std::function<void()>& onComplete) {
    Arrive(slotIndex, onComplete);
}

void KeySlotsRect3DOverlayUI::Arrive(int slotIndex, const std::function<void()>& onComplete) {
    if (slotIndex < 0 || slotIndex >= kSlotCount) {
        engine::log::Error("KeySlotsRect3DOverlayUI::PlaceKey: slot {} does not exist (there are {} slots)",
                           slotIndex, kSlotCount);
        return;
    }
    if (onComplete) onComplete();
}

}  // namespace game
