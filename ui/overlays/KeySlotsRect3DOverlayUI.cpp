/*
 * Fills the slots from the saved key count on opening and sends new keys flying into them. Both
 * PlaceKey forms follow one path: Prepare checks the request and ends any earlier flight, the
 * flying key is put at its start, and Fly shows it and passes it to the slot. The forms differ in
 * how they find that start.
 */
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

#include "core/data/GameDataManager.h"
#include "engine/log/Log.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/KeySlotsBuilder.h"

namespace game {

void KeySlotsRect3DOverlayUI::OnInitialize() {
    bool any = false;
    // A single assigned slot is enough to keep the default content from being built; empty entries
    // are then skipped on opening.
    for (const auto& slot : _keySlots) any = any || static_cast<bool>(slot);
    if (!any) BuildKeySlots(*this);
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    // With 2 keys, slots 0 and 1 show theirs and slot 2 hides it; a count above 3 simply fills all
    // three.
    const int keys = GameDataManager::KeyCount();
    for (int i = 0; i < kSlotCount; ++i) {
        if (!_keySlots[i]) continue;
        if (i < keys)
            _keySlots[i]->ActivateKey();
        else
            _keySlots[i]->DeActivateKey();
    }
}

engine::Ref<engine::Transform> KeySlotsRect3DOverlayUI::MovingKeyFor(int slotIndex) const {
    // The range test comes first so that a bad index never reaches the array; the shared key,
    // which may be empty, is the fallback.
    if (slotIndex >= 0 && slotIndex < kSlotCount && _movingKeys[slotIndex]) return _movingKeys[slotIndex];
    return _movingKey;
}

// On false, onComplete has already run, so the caller must return without calling it again.
bool KeySlotsRect3DOverlayUI::Prepare(int slotIndex, const std::function<void()>& onComplete) {
    if (slotIndex < 0 || slotIndex >= kSlotCount) {
        engine::log::Error(
            "KeySlotsRect3DOverlayUI::PlaceKey: slot {} does not exist (there are {} slots); no key flies",
            slotIndex, kSlotCount);
        if (onComplete) onComplete();
        return false;
    }
    if (!_keySlots[slotIndex] || !MovingKeyFor(slotIndex)) {
        engine::log::Error(
            "KeySlotsRect3DOverlayUI::PlaceKey: slot {} has no slot object or key model; no key flies",
            slotIndex);
        if (onComplete) onComplete();
        return false;
    }
    _keySlots[slotIndex]->CompleteFlight();
    return true;
}

void KeySlotsRect3DOverlayUI::Fly(int slotIndex, engine::Transform& movingKey,
                                  const std::function<void()>& onComplete) {
    // The callers position the key before this point, so it does not appear at its previous
    // resting place.
    movingKey.gameObject().SetActive(true);
    engine::Ref<engine::Transform> key(movingKey);
    _keySlots[slotIndex]->PlaceKey(movingKey, [key, onComplete] {
        if (key) key->gameObject().SetActive(false);
        if (onComplete) onComplete();
    });
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const engine::Ref<engine::GameObject>& keyObject,
                                       const std::function<void()>& onComplete) {
    if (!Prepare(slotIndex, onComplete)) return;
    engine::Transform& movingKey = *MovingKeyFor(slotIndex);
    // Without a source object the key keeps its current position and rotation and flies from
    // there.
    if (keyObject) {
        movingKey.SetPosition(keyObject->transform().Position());
        movingKey.SetRotation(keyObject->transform().Rotation());
    }
    Fly(slotIndex, movingKey, onComplete);
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, engine::Vector3 screenPosition, engine::Quaternion,
                                       const std::function<void()>& onComplete) {
    if (!Prepare(slotIndex, onComplete)) return;
    engine::Transform& movingKey = *MovingKeyFor(slotIndex);
    // The incoming z is ignored and replaced by the overlay depth, so callers need to supply a
    // meaningful x and y alone.
    movingKey.SetPosition(Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(engine::Vector3(
        screenPosition.x, screenPosition.y, Floating3DItemOverlayUIsHandler::OverlayDepth())));
    Fly(slotIndex, movingKey, onComplete);
}

}  // namespace game
