#pragma once
// The key slots overlay (KeySlotsRect3DOverlayUI): three slots, filled in order, into which the
// keys manager sends each collected key with PlaceKey, either from a 3D object (the popped key
// balloon's key model) or from a screen point (a key collected inside a mini-game).
//
// The slots have no models yet, so a key has nowhere to fly: PlaceKey runs onComplete at once.
// A slot index outside 0..2 is logged as an error and the key is dropped (onComplete does not
// run), since there are three slots only.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/overlays/EmptyOverlayUI.h"

namespace game {

class KeySlotsRect3DOverlayUI final : public EmptyOverlayUI {
public:
    static constexpr int kSlotCount = 3;

    void PlaceKey(int slotIndex, const engine::Ref<engine::GameObject>& keyObject,
                  const std::function<void()>& onComplete);
    void PlaceKey(int slotIndex, engine::Vector3 screenPosition, engine::Quaternion rotation,
                  const std::function<void()>& onComplete);

private:
    static void Arrive(int slotIndex, const std::function<void()>& onComplete);
};

}  // namespace game
