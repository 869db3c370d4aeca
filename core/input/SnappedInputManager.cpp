#include "core/input/SnappedInputManager.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

void SnappedInputManager::Select(const PointerEventPtr& eventData) {
    const int id = eventData->pointerId;
    std::vector<int>& followed = TouchIdList.Mutable();
    if (std::find(followed.begin(), followed.end(), id) != followed.end()) return;
    _pointerId = id;
    followed.push_back(id);
    ThisSnaps = true;
    _touchCanceled = false;
    ObjectSelected.Raise(eventData);
}

void SnappedInputManager::Exit(const PointerEventPtr& eventData) {
    PointerExit.Raise(engine::Vector3(eventData->position.x, eventData->position.y, 0.0f));
}

void SnappedInputManager::Update() {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    if (touches.empty()) TouchIdList.Mutable().clear();
    if (!ThisSnaps) return;

    _indexOfTouch = -1;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        if (touches[i].fingerId == _pointerId) {
            _indexOfTouch = static_cast<int>(i);
            break;
        }
    }
    if (_indexOfTouch < 0) {
        ThisSnaps = false;
        _touchCanceled = true;
        std::erase(TouchIdList.Mutable(), _pointerId);
        ObjectReleased.Raise(_lastTouchPosition);
        return;
    }
    const engine::Vector2 position = touches[static_cast<std::size_t>(_indexOfTouch)].position;
    _lastTouchPosition = engine::Vector3(position.x, position.y, 0.0f);
    SnapAndDrag.Raise(_lastTouchPosition);
}

}  // namespace game
