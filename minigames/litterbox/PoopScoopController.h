#pragma once
// The litter scoop: the lag-follow mover (LagFollowMover, PoopScoop settings: k 15, 0.01 world
// units per pixel, the target written in world space at height 0) that tilts its body as it moves
// and rattles while the finger drags, with a kinematic blade that does the pushing.
//
// - Start (the component is enabled by the intro's end): subscribes to its LitterBoxInputManager,
//   puts the target on the model and clears the first-touch flag.
// - Press: heavy-impact haptic; first touch set. Release: the drag flag clears.
// - Each drag event: the drag flag says whether the finger moved more than 1 pixel on either axis
//   (a still finger sends no drag, so a fast drag followed by a hold keeps it set).
// - Each frame, after the follow step, once the first touch came:
//   1. Tilt. With mx, mz the middles of the bounds and (x, z) the last drag's target position:
//      when x differs from mx the x tilt becomes (mx - x) * 35 degrees (and when x is below mx
//      and that tilt is above 365, the rest of the frame's step is skipped, which only bounds
//      wider than about 20.9 units can reach); when z differs from mz the z tilt becomes
//      (mz - z) * 35. The body (PoopScoop) takes the local Euler angles (x tilt, 12.181, z tilt).
//   2. Scraping: the time since the last rattle grows by the frame's time; at 0.25 s or more, with
//      the drag flag set, it restarts at 0 and the vibrator rattles (so after a pause the first
//      fast drag rattles on the next frame).
// - Dispose(): the three handlers are dropped, the drag flag clears and every haptic stops; the
//   follow settles the model on the last target. (Clearing the flag keeps the scraping from
//   rattling on after the end, since no release reaches a disposed scoop.)
// - The blade (SetBlade): a kinematic rigid body with the scoop's colliders. Every physics step
//   while the component is enabled it is moved (MovePosition / MoveRotation) to the model's
//   position with the body's constant yaw, so the clumps it meets are pushed with the scoop's
//   velocity and contacts see the motion; the visual tilt is not given to the blade, so the
//   scoop's rims stay in the sand and push the clumps along it.
//
// Editor-set: the mover's fields, Vibrator, PoopScoop (the tilting body), SetBlade.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/litterbox/SandVibrator.h"
#include "minigames/shared/mover/LagFollowMover.h"

namespace game::litterbox {

class PoopScoopController final : public LagFollowMover {
public:
    static constexpr float kTiltPerUnit = 35.0f;
    static constexpr float kBodyYaw = 12.181f;
    static constexpr float kTiltSkipDegrees = 365.0f;
    static constexpr float kScrapeSeconds = 0.25f;
    static constexpr float kDragPixels = 1.0f;

    PoopScoopController();

    engine::Ref<SandVibrator> Vibrator;
    engine::Ref<engine::GameObject> PoopScoop;
    void SetBlade(const engine::Ref<engine::Rigidbody>& blade) { _blade = blade; }

    // The body's Euler angles for a drag target at (x, z) with the middles (mx, mz), from the
    // last ones (a coordinate at its middle keeps its tilt).
    static engine::Vector3 TiltFor(float x, float z, float mx, float mz, const engine::Vector3& last);

    const engine::Vector3& TiltAngles() const { return _currentEulerAngles; }
    bool FirstTouch() const { return _firstTouch; }
    bool OnDragging() const { return _onDragging; }
    float Elapsed() const { return _elapsed; }
    const engine::Ref<engine::Rigidbody>& Blade() const { return _blade; }

protected:
    void FixedUpdate() override;
    void OnSubscribed() override { _firstTouch = false; }
    void OnToolPressed() override;
    void OnToolReleased() override { _onDragging = false; }
    void OnDragEvent(const PointerEvent& eventData) override;
    void AfterFollow() override;
    void OnDisposed() override;

private:
    engine::Ref<engine::Rigidbody> _blade;
    engine::Vector3 _currentEulerAngles{};
    bool _firstTouch = false;
    bool _onDragging = false;
    float _elapsed = 0.0f;
};

}  // namespace game::litterbox
