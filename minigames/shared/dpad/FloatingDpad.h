#pragma once
// The floating d-pad: a virtual stick with no drawn control. Its centre is placed where the finger
// lands and, with drag-along, is pulled behind the finger whenever the finger goes farther than
// the radius; every finger position becomes a ratio (finger - centre) / radius, which with
// drag-along never exceeds length 1. All values are screen pixels (origin bottom-left).
//
// This is the state and the rules both input styles share (HookDpadInput, PointerDpadInput):
//
//   Drag(p)      _currentClickPosition = p; _currentDistance = |p - c|; with drag-along and a
//                distance strictly above the radius, c = p - normalised(p - c) * r (the finger sits
//                on the rim); then currentDeltaRatio = (p - c) / r. Returns the ratio.
//   Recentre(p)  c = p (the ratio the next drag reports starts from zero).
//   Resume(p)    c = p - lastDeltaRatio * r, so (p - c) / r is again the ratio of the last release
//                and the steered tool does not jump.
//   Release()    lastDeltaRatio = currentDeltaRatio; with clearRatioOnRelease the current ratio
//                then reads zero.
//
// The radius is the screen width in pixels times `radiusFraction`, taken when the d-pad is made
// (RadiusFor). A width or fraction that gives no positive radius (a window not created yet) would
// divide by zero and aim every tool at NaN: it is logged and the default screen width (540) is used
// instead. A stored radius (SetRadius) replaces the computed one; a non-positive one is logged and
// ignored.

#include "engine/math/Vector2.h"

namespace game {

struct DpadSettings {
    float radiusFraction = 1.0f / 3.0f;  // of the screen width
    bool dragAlong = true;               // false: the centre never moves during a drag
    bool multiTouch = false;             // copied into PlayerInputBase::MultiTouchSupport
    bool clearRatioOnRelease = false;    // the ratio reads zero after a release

    // The members' radius fractions.
    static constexpr float kPointerFraction = 1.0f / 5.0f;
    static constexpr float kHookFraction = 1.0f / 3.0f;
    static constexpr float kHoseFraction = 1.0f / 2.0f;
};

class FloatingDpad {
public:
    explicit FloatingDpad(const DpadSettings& settings);

    // The radius for the current screen width (see the header comment for the fallback).
    static float RadiusFor(float radiusFraction);

    engine::Vector2 Drag(engine::Vector2 position);
    void Recentre(engine::Vector2 position);
    void Resume(engine::Vector2 position);
    void Release();
    // Keeps the current ratio under a new finger at `position` (the pointer style's hand-over):
    // lastDeltaRatio = currentDeltaRatio, c = position - ratio * r.
    void HandOver(engine::Vector2 position);

    float Radius() const { return _dpadRadius; }
    // A stored radius; a value that is not positive is logged and ignored.
    void SetRadius(float radius);

    const DpadSettings& Settings() const { return _settings; }
    engine::Vector2 Center() const { return _dpadCenter; }
    engine::Vector2 CurrentClickPosition() const { return _currentClickPosition; }
    float CurrentDistance() const { return _currentDistance; }
    engine::Vector2 LastDeltaRatio() const { return lastDeltaRatio; }

    engine::Vector2 currentDeltaRatio;

private:
    DpadSettings _settings;
    engine::Vector2 _dpadCenter;
    float _dpadRadius;
    engine::Vector2 _currentClickPosition;
    float _currentDistance = 0.0f;
    engine::Vector2 lastDeltaRatio;
};

}  // namespace game
