#pragma once
// The touch input of one sticker: it sits on the sticker's collider (pointer events reach it
// through the mini-game camera's PhysicsRaycaster) and turns fingers into two events for the
// sticker:
//
//   ObjectSelected(event)    a finger pressed this sticker while no finger was down on any
//                            sticker, or a finger already down slid onto it (see below).
//   ObjectReleased(vector)   the finger that selected it is gone: its pointer-up with the
//                            finger's last movement (z = 0), or, for a slid-on finger, the frame
//                            that no longer lists it, with its last screen position (z = 0).
//   PointerDrag, SnapAndDrag are raised for the tracked finger's moves; nothing in the game
//                            listens to them.
//
// Fingers on stickers. TouchIdList is one list shared by every sticker input: the pointer ids
// (values, never the event records) of the fingers down on any sticker, in press order. Only
// the first press while the list is empty selects; a press while another finger holds a sticker
// is listed and ignored. The list is cleared on every frame that sees no touches at all, so it
// cannot keep a finger whose release went elsewhere.
//
// Each input also lists the fingers it owns itself (those that pressed it), and releases when
// the last of them lifts. A finger lifting on another sticker never hands this sticker's peel to
// it, so a sticker cannot go on peeling with no finger on it.
//
// Slide-on: a finger that went down elsewhere (the desk) and slides onto an interactable sticker
// enters it; the input remembers that finger, lists it and selects. The event system also sends
// enter to the object under a finger just before its press; that enter (the finger's touch began
// this frame) is left to the press path, so that only the first press selects. Its pointer-up goes to the
// object it pressed, so the input watches the engine's touch list every frame instead: the first
// frame without that finger releases the sticker.
//
// The mouse of the window is finger 0 of the same touch list the pointer events come from
// (engine/backend/gl/WindowEvents.h), so the frame watch and the pointer events agree with the
// mouse as with fingers.
//
// Scene field: SetSticker (the sticker whose IsInteractable gates the slide-on path).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace game::stickerpeelandclean {

class PeelAndCleanStickerBehaviour;

class PeelAndCleanInputManager final : public engine::Component,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler,
                                       public engine::IDragHandler,
                                       public engine::IPointerEnterHandler {
public:
    engine::Event<const engine::PointerEventPtr&> ObjectSelected;
    engine::Event<engine::Vector3> ObjectReleased;
    engine::Event<const engine::PointerEventPtr&> PointerDrag;
    engine::Event<engine::Vector3> SnapAndDrag;

    // The pointer ids of the fingers down on any sticker, in press order.
    static inline engine::StaticValue<std::vector<int>> TouchIdList;

    void SetSticker(PeelAndCleanStickerBehaviour& sticker);

    void OnPointerDown(const engine::PointerEventPtr& eventData) override;
    void OnPointerUp(const engine::PointerEventPtr& eventData) override;
    void OnDrag(const engine::PointerEventPtr& eventData) override;
    void OnPointerEnter(const engine::PointerEventPtr& eventData) override;

protected:
    void Update() override;

private:
    static bool Listed(int pointerId);
    static void Unlist(int pointerId);
    // The finger went down this frame: its enter comes just before its press, and is no slide-on.
    static bool IsPressing(int pointerId);
    bool Interactable() const;

    engine::Ref<PeelAndCleanStickerBehaviour> _sticker;
    bool _thisSnaps = false;
    int _pointerId = -1;
    engine::Vector3 _lastTouchPosition;
    engine::PointerEventPtr _currentActiveTouch;
    std::vector<engine::PointerEventPtr> _ownFingers;  // the presses of this sticker, in press order
};

}  // namespace game::stickerpeelandclean
