#pragma once
// The floating d-pad fed by PlayerInputBase's finger routing (the hook style): the routed finger's
// press, drag and release steer it (FloatingDpad.h has the state and its rules).
//
// - Start: the PlayerInputBase start step, then the first-touch flag is set.
// - Press at p: the first touch since start puts the centre under the finger; every later one
//   resumes the ratio of the last release (the centre is placed so that the ratio is unchanged).
//   Then OnSelected((delta.x, delta.y, 0)) with the pointer's movement since its previous event.
//   No drag event is raised until the finger moves.
// - Drag to p: the drag step, then OnDrag((ratio.x, ratio.y, 0)).
// - Release: the ratio is remembered for the next press (and cleared with clearRatioOnRelease),
//   then OnRelease(). Without clearing, currentDeltaRatio keeps its value.
// - Other fingers' drags and a finger change do nothing. Deactivating the object (or
//   DeactivateController) silences all of it.
//
// The radius is the screen width times the settings' fraction, taken when the component is made;
// SetDpadRadius replaces it with a value stored with the template (a stored radius).
//
// Members are configured subclasses (HoseInputManager, the tunnel, shirt and toilet-brush inputs);
// they pick DpadSettings in their constructor.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/dpad/FloatingDpad.h"

namespace game {

class HookDpadInput : public PlayerInputBase {
public:
    engine::Event<const engine::Vector3&> OnDrag;
    engine::Event<const engine::Vector3&> OnSelected;
    engine::Event<> OnRelease;

    float DpadRadius() const { return _dpad.Radius(); }
    void SetDpadRadius(float radius) { _dpad.SetRadius(radius); }

    engine::Vector2 CurrentDeltaRatio() const { return _dpad.currentDeltaRatio; }
    bool IsFirstClick() const { return isFirstClick; }
    const FloatingDpad& Dpad() const { return _dpad; }

protected:
    explicit HookDpadInput(const DpadSettings& settings) : _dpad(settings) {}

    void Start() override;

    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) final {}
    void OnObjectDragged(const PointerEventPtr& eventData) final;
    void OnObjectSelected(const PointerEventPtr& eventData) final;
    void OnObjectReleased(const PointerEventPtr& eventData) final;
    void OnFingerChanged(const PointerEventPtr&, int) final {}
    void InitOnActivate() final { MultiTouchSupport = _dpad.Settings().multiTouch; }

private:
    FloatingDpad _dpad;
    bool isFirstClick = true;
};

}  // namespace game
