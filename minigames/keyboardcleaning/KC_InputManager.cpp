/*
 * Turns raw pointer events into one gesture: the first finger down raises OnSelected, movement
 * raises OnDragged with a delta relative to the screen width, and lifting the last held finger
 * raises OnRelease. The list of held touches and the current touch are shared by the handlers and
 * change together.
 */
#include "minigames/keyboardcleaning/KC_InputManager.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace game::keyboardcleaning {

void KC_InputManager::Start() {
    PlayerInputBase::Start();
    if (InputEventHandler* handler = inputEventHandler.Get()) {
        handler->PointerDowned.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerDown(e); });
        handler->PointerDragged.Subscribe(*this, [this](const PointerEventPtr& e) { OnDrag(e); });
        handler->PointerUpped.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerUp(e); });
    }
    _inputEnabled = true;
}

bool KC_InputManager::Holds(int pointerId) const {
    return std::any_of(_touches.begin(), _touches.end(),
                       [pointerId](const PointerEventPtr& t) { return t->pointerId == pointerId; });
}

void KC_InputManager::OnPointerDown(const PointerEventPtr& eventData) {
    if (!_inputEnabled || !eventData) return;
    if (_touches.empty()) {
        OnSelected.Raise();
        _current = eventData;
        _touches.push_back(eventData);
    }
    // The first finger was added above, so Holds keeps it from being listed twice; further fingers
    // count only with multi-touch.
    if (!Holds(eventData->pointerId) && MultiTouchSupport) _touches.push_back(eventData);
}

void KC_InputManager::OnDrag(const PointerEventPtr& eventData) {
    if (!_inputEnabled || !eventData || _touches.empty()) return;
    // Without multi-touch, only the finger that began the gesture may drag.
    if (!MultiTouchSupport && (!_current || eventData->pointerId != _current->pointerId)) return;
    _totalDragDelta = engine::Vector2::zero;
    // Fingers add up: deltas of 30 and 20 pixels to the right on a 1000 pixel wide screen give 50
    // / 1000 = 0.05.
    for (const PointerEventPtr& touch : _touches) _totalDragDelta = _totalDragDelta + touch->delta;
    const auto width = static_cast<float>(engine::Screen::Width());
    if (width <= 0.0f) return;
    if (_totalDragDelta.Magnitude() > kInputMinThreshold / width) OnDragged.Raise(_totalDragDelta / width);
}

void KC_InputManager::OnPointerUp(const PointerEventPtr& eventData) {
    if (!eventData) return;
    const int id = eventData->pointerId;
    const bool wasCurrent = _current && _current->pointerId == id;
    std::erase_if(_touches, [id](const PointerEventPtr& t) { return t->pointerId == id; });
    if (_touches.empty()) {
        if (_inputEnabled) OnRelease.Raise();
        _current = nullptr;
    } else if (wasCurrent) {
        // The longest-held remaining finger takes over, and the gesture goes on without a release.
        _current = _touches.front();
    }
}

// Drops held touches without raising OnRelease, so listeners are not told that the gesture ended.
void KC_InputManager::DisableInput() {
    _inputEnabled = false;
    _touches.clear();
    _current = nullptr;
}

}  // namespace game::keyboardcleaning
