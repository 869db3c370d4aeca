/*
 * Steers the d-pad from pointer callbacks subscribed in Start, with Touches deciding what each one
 * means. An empty list makes a pointer-down the steering press, and a list left empty by a
 * pointer-up ends the gesture. CurrentActiveTouch picks the one pointer whose drags count.
 */
#include "minigames/shared/dpad/PointerDpadInput.h"

#include <algorithm>

namespace game {

void PointerDpadInput::Start() {
    PlayerInputBase::Start();
    if (InputEventHandler* handler = inputEventHandler.Get()) {
        handler->PointerDowned.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerDown(e); });
        handler->PointerDragged.Subscribe(*this, [this](const PointerEventPtr& e) { OnDrag(e); });
        handler->PointerUpped.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerUp(e); });
    }
    _isReleased = true;
}

bool PointerDpadInput::Holds(const PointerEventPtr& e) const {
    return std::find(Touches.begin(), Touches.end(), e) != Touches.end();
}

void PointerDpadInput::OnPointerDown(const PointerEventPtr& e) {
    if (!e) return;
    if (Touches.empty()) {
        _dpad.Recentre(e->position);
        // Raised before the pointer is recorded, so during this event IsReleased() still reads
        // true and Touches is empty.
        OnSelected.Raise(engine::Vector3(e->delta.x, e->delta.y, 0.0f));
        CurrentActiveTouch = e;
        _isReleased = false;
        Touches.push_back(e);
    }
    // A first pointer, just appended above, is already held and so is not added twice.
    if (!Holds(e) && MultiTouchSupport) Touches.push_back(e);
}

void PointerDpadInput::OnDrag(const PointerEventPtr& e) {
    if (!e || e != CurrentActiveTouch || Touches.empty()) return;
    const engine::Vector2 ratio = _dpad.Drag(e->position);
    OnDragging.Raise(engine::Vector3(ratio.x, ratio.y, 0.0f));
}

void PointerDpadInput::OnPointerUp(const PointerEventPtr& e) {
    std::erase(Touches, e);
    if (Touches.empty()) {
        _dpad.Release();
        OnRelease.Raise();
        CurrentActiveTouch = nullptr;
        _isReleased = true;
    } else if (MultiTouchSupport && e == CurrentActiveTouch) {
        // Touches keeps press order: with A, B and C down, lifting A hands over to B.
        CurrentActiveTouch = Touches.front();
        _dpad.HandOver(CurrentActiveTouch->position);
    }
}

}  // namespace game
