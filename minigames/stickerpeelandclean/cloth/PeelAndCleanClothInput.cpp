/*
 * Turns the finger's press, drag and release into the cloth's events, packing screen values into
 * vectors whose z is zero; drags by other fingers and finger changes are ignored.
 */
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothInput.h"

namespace game::stickerpeelandclean {

void PeelAndCleanClothInput::OnMultitouchOtherFingersDragged(const PointerEventPtr&) {}

void PeelAndCleanClothInput::OnObjectDragged(const PointerEventPtr& eventData) {
    const engine::Vector2 delta = eventData->delta;
    // The vertical movement goes out twice, in the vector and on its own.
    OnDrag.Raise(engine::Vector3(delta.x, delta.y, 0.0f), delta.y);
}

void PeelAndCleanClothInput::OnObjectSelected(const PointerEventPtr& eventData) {
    const engine::Vector2 position = eventData->position;
    OnSelected.Raise(engine::Vector3(position.x, position.y, 0.0f));
}

void PeelAndCleanClothInput::OnObjectReleased(const PointerEventPtr&) {
    OnRelease.Raise();
}

void PeelAndCleanClothInput::OnFingerChanged(const PointerEventPtr&, int) {}

void PeelAndCleanClothInput::InitOnActivate() {
    MultiTouchSupport = true;
}

}  // namespace game::stickerpeelandclean
