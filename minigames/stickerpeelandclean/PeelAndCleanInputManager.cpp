/*
 * Tracks the fingers on a sticker and reports selection and release through events. Presses run
 * through the pointer handlers, while a finger that slid on is followed by Update, which looks it
 * up in the engine's touch list. The two paths keep separate state: _currentActiveTouch and
 * _ownFingers for presses, _thisSnaps and _pointerId for slide-ons. Both write the static
 * TouchIdList, so a press on one sticker affects what the others accept.
 */
#include "minigames/stickerpeelandclean/PeelAndCleanInputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"

namespace game::stickerpeelandclean {

namespace {

engine::Vector3 Flat(const engine::Vector2& v) {
    return engine::Vector3(v.x, v.y, 0.0f);
}

}  // namespace

void PeelAndCleanInputManager::SetSticker(PeelAndCleanStickerBehaviour& sticker) {
    _sticker = engine::Ref<PeelAndCleanStickerBehaviour>(sticker);
}

bool PeelAndCleanInputManager::Listed(int pointerId) {
    const std::vector<int>& list = TouchIdList.Get();
    return std::find(list.begin(), list.end(), pointerId) != list.end();
}

void PeelAndCleanInputManager::Unlist(int pointerId) {
    std::erase(TouchIdList.Mutable(), pointerId);
}

bool PeelAndCleanInputManager::IsPressing(int pointerId) {
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.fingerId == pointerId) return touch.phase == engine::TouchPhase::Began;
    return false;
}

bool PeelAndCleanInputManager::Interactable() const {
    const PeelAndCleanStickerBehaviour* sticker = _sticker.Get();
    return sticker && sticker->IsInteractable;
}

void PeelAndCleanInputManager::OnPointerDown(const engine::PointerEventPtr& eventData) {
    // The emptiness test has to come before this pointer is listed below, or no press would
    // select.
    if (TouchIdList->empty()) {
        _lastTouchPosition = Flat(eventData->position);
        ObjectSelected.Raise(eventData);
        _currentActiveTouch = eventData;
    }
    if (!Listed(eventData->pointerId)) TouchIdList.Mutable().push_back(eventData->pointerId);
    if (std::find(_ownFingers.begin(), _ownFingers.end(), eventData) == _ownFingers.end())
        _ownFingers.push_back(eventData);
}

void PeelAndCleanInputManager::OnPointerUp(const engine::PointerEventPtr& eventData) {
    // Runs before the early return, so the shared list drops the finger even when its press
    // selected nothing here.
    Unlist(eventData->pointerId);
    std::erase(_ownFingers, eventData);
    if (!_currentActiveTouch) return;
    // If fingers 0 and 1 press in that order, lifting 0 makes 1 the active touch and raises
    // nothing; lifting 1 then raises the release.
    if (_ownFingers.empty()) {
        // The last finger on this sticker lifted: it lets go, whatever other stickers hold.
        ObjectReleased.Raise(Flat(eventData->delta));
        _currentActiveTouch.reset();
    } else if (_currentActiveTouch == eventData) {
        // Another finger that pressed this sticker keeps it (never a finger of another sticker).
        _currentActiveTouch = _ownFingers.front();
    }
}

void PeelAndCleanInputManager::OnDrag(const engine::PointerEventPtr& eventData) {
    if (!TouchIdList->empty() && _currentActiveTouch && _currentActiveTouch == eventData)
        PointerDrag.Raise(eventData);
}

void PeelAndCleanInputManager::OnPointerEnter(const engine::PointerEventPtr& eventData) {
    // The list check keeps a finger that already holds one sticker from selecting another as it
    // crosses it.
    if (Listed(eventData->pointerId) || !Interactable() || IsPressing(eventData->pointerId)) return;
    _pointerId = eventData->pointerId;
    TouchIdList.Mutable().push_back(eventData->pointerId);
    _thisSnaps = true;
    _lastTouchPosition = Flat(eventData->position);
    ObjectSelected.Raise(eventData);
}

void PeelAndCleanInputManager::Update() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // _thisSnaps is left as it is here, so the search below still fails for a slid-on finger and
    // raises its release.
    if (touches.empty()) {
        TouchIdList.Mutable().clear();
        _ownFingers.clear();
        _currentActiveTouch.reset();
    }
    if (!_thisSnaps || !Interactable()) return;
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [this](const engine::Touch& t) { return t.fingerId == _pointerId; });
    if (touch == touches.end()) {
        _thisSnaps = false;
        Unlist(_pointerId);
        ObjectReleased.Raise(_lastTouchPosition);
        return;
    }
    _lastTouchPosition = Flat(touch->position);
    SnapAndDrag.Raise(_lastTouchPosition);
}

}  // namespace game::stickerpeelandclean
