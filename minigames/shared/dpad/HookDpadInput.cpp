/*
 * Turns the routed finger's press, drag and release into d-pad steps and then events, updating the
 * d-pad before raising each event so that a listener reading it back sees the new state.
 */
#include "minigames/shared/dpad/HookDpadInput.h"

namespace game {

void HookDpadInput::Start() {
    PlayerInputBase::Start();
    // Makes the next press recentre, whatever ratio an earlier release stored.
    isFirstClick = true;
}

void HookDpadInput::OnObjectSelected(const PointerEventPtr& eventData) {
    if (!eventData) return;
    if (isFirstClick) {
        _dpad.Recentre(eventData->position);
        isFirstClick = false;
    } else {
        _dpad.Resume(eventData->position);
    }
    OnSelected.Raise(engine::Vector3(eventData->delta.x, eventData->delta.y, 0.0f));
}

void HookDpadInput::OnObjectDragged(const PointerEventPtr& eventData) {
    if (!eventData) return;
    const engine::Vector2 ratio = _dpad.Drag(eventData->position);
    OnDrag.Raise(engine::Vector3(ratio.x, ratio.y, 0.0f));
}

void HookDpadInput::OnObjectReleased(const PointerEventPtr&) {
    _dpad.Release();
    OnRelease.Raise();
}

}  // namespace game
