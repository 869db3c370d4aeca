#include "core/input/InputEventHandler.h"

namespace game {

void InputEventHandler::OnPointerDown(const PointerEventPtr& eventData) {
    PointerDowned.Raise(eventData);
    PointerDownStatic.Raise(eventData);
}

void InputEventHandler::OnDrag(const PointerEventPtr& eventData) {
    PointerDragged.Raise(eventData);
}

void InputEventHandler::OnPointerUp(const PointerEventPtr& eventData) {
    PointerUpped.Raise(eventData);
    PointerUpStatic.Raise(eventData);
}

}  // namespace game
