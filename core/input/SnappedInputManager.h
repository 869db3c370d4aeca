#pragma once
// An input surface that follows one finger by polling the touch list every frame, so it keeps
// following after the finger has slid off it. The surfaces share the static TouchIdList of the
// fingers any of them follows, so a finger is followed by one surface only.
//
// - Down and enter (the same step): a finger already in TouchIdList is left alone; otherwise this
//   surface follows it (_pointerId, ThisSnaps), adds it to TouchIdList and raises ObjectSelected.
//   A finger that slides onto the surface while down is picked up too. (A press sends enter before
//   down, so a press on the surface selects once.)
// - Up and exit (the same step): PointerExit with the event's screen position as (x, y, 0);
//   following continues.
// - Drag: PointerDrag.
// - Every frame: with no touch on the screen TouchIdList is cleared. Then, while following: when
//   the followed finger is no longer among the touches, following ends, the finger leaves
//   TouchIdList and ObjectReleased(last position) is raised; otherwise the last position becomes
//   its screen position as (x, y, 0) and SnapAndDrag(that position) is raised. A touch is in the
//   list on its Ended frame too, so the release comes on the frame after the finger lifted.

#include <vector>

#include "core/input/PointerEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WorldStatic.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class SnappedInputManager final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerUpHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IDragHandler {
public:
    engine::Event<const PointerEventPtr&> ObjectSelected;
    engine::Event<const PointerEventPtr&> PointerDrag;
    engine::Event<engine::Vector3> SnapAndDrag;
    engine::Event<engine::Vector3> ObjectReleased;
    engine::Event<engine::Vector3> PointerExit;

    bool ThisSnaps = false;

    static inline engine::StaticValue<std::vector<int>> TouchIdList{std::vector<int>{}};

    int PointerId() const { return _pointerId; }

    void OnPointerDown(const PointerEventPtr& eventData) override { Select(eventData); }
    void OnPointerEnter(const PointerEventPtr& eventData) override { Select(eventData); }
    void OnPointerUp(const PointerEventPtr& eventData) override { Exit(eventData); }
    void OnPointerExit(const PointerEventPtr& eventData) override { Exit(eventData); }
    void OnDrag(const PointerEventPtr& eventData) override { PointerDrag.Raise(eventData); }

protected:
    void Awake() override { _touchCanceled = true; }
    void Update() override;

private:
    void Select(const PointerEventPtr& eventData);
    void Exit(const PointerEventPtr& eventData);

    int _pointerId = -1;
    engine::Vector3 _lastTouchPosition;
    int _indexOfTouch = -1;
    bool _touchCanceled = false;
};

}  // namespace game
