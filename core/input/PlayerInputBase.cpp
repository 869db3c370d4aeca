#include "core/input/PlayerInputBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace game {

void PlayerInputBase::Awake() {
    inputEventHandler = engine::Ref<InputEventHandler>(gameObject().GetComponent<InputEventHandler>());
    if (!inputEventHandler)
        engine::log::Error(
            "PlayerInputBase on '{}' has no InputEventHandler on its object; it routes nothing",
            gameObject().Name());
}

void PlayerInputBase::Start() {
    if (InputEventHandler* handler = inputEventHandler.Get()) {
        handler->PointerDowned.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerDown(e); });
        handler->PointerDragged.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerDrag(e); });
        handler->PointerUpped.Subscribe(*this, [this](const PointerEventPtr& e) { OnPointerUp(e); });
    }
    ActivateController();
}

void PlayerInputBase::ActivateController() {
    if (InputEventHandler* handler = inputEventHandler.Get()) handler->SetEnabled(true);
    DropLiftedFingers();
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
    if (InputEventHandler* handler = inputEventHandler.Get()) handler->SetEnabled(false);
}

void PlayerInputBase::DropLiftedFingers() {
    const auto touching = [](int id) {
        return std::ranges::any_of(engine::Input::Touches(), [id](const engine::Touch& touch) {
            return touch.fingerId == id && touch.phase != engine::TouchPhase::Ended &&
                   touch.phase != engine::TouchPhase::Canceled;
        });
    };
    std::erase_if(_touchIDlist, [&](int id) { return !touching(id); });
    if (_touchingInputID != -1 && !touching(_touchingInputID)) _touchingInputID = -1;
}

void PlayerInputBase::OnPointerDown(const PointerEventPtr& eventData) {
    _lastData = eventData;
    const int id = eventData->pointerId;
    if (!MultiTouchSupport) {
        if (_touchingInputID != -1) return;
        OnObjectSelected(eventData);
        _touchingInputID = id;
        return;
    }
    if (std::find(_touchIDlist.begin(), _touchIDlist.end(), id) == _touchIDlist.end())
        _touchIDlist.push_back(id);
    if (_touchingInputID == -1) _touchingInputID = id;
    if (_touchingInputID == id) OnObjectSelected(eventData);
}

void PlayerInputBase::OnPointerDrag(const PointerEventPtr& eventData) {
    _lastData = eventData;
    if (eventData->pointerId == _touchingInputID)
        OnObjectDragged(eventData);
    else if (MultiTouchSupport)
        OnMultitouchOtherFingersDragged(eventData);
}

void PlayerInputBase::OnPointerUp(const PointerEventPtr& eventData) {
    _lastData = eventData;
    const int id = eventData->pointerId;
    if (!MultiTouchSupport) {
        if (id != _touchingInputID) return;
        _touchingInputID = -1;
        OnObjectReleased(eventData);
        return;
    }
    std::erase(_touchIDlist, id);
    if (id != _touchingInputID) return;
    if (!_touchIDlist.empty()) {
        _touchingInputID = _touchIDlist.front();
        OnFingerChanged(eventData, _touchingInputID);
    } else {
        _touchingInputID = -1;
        OnObjectReleased(eventData);
    }
}

}  // namespace game
