#pragma once
// The suction trigger: a trigger volume at a hand-held vacuum tool's mouth that catches every loose
// item it touches, pulls it into the tool with a short animation, counts it and reports the count.
// The tool's mover enables the volume's collider on the press and disables it on the release;
// a caught item's tweens run to their end after the finger lifts, and the item is still counted.
// Subclasses add only the report (ReportArrival) and, where the count means something, a
// SetCollectedItem override.
//
// Catching (trigger enter of a collider whose object is on kLooseItemLayer; others are ignored):
//   1. the item's object goes to kCaughtItemLayer at once, so the volume never catches it twice
//      and loose-item logic elsewhere no longer sees it;
//   2. haptics: the failure pattern, then one impact picked uniformly from light, medium, heavy and
//      rigid (under the haptics lock only the first is felt; with vibration off, nothing);
//   3. the item is re-parented under MagnetPointStart, keeping its world pose; a rigidbody on the
//      item's own object is made kinematic, so gravity and contacts no longer fight the tweens
//      and the item stays where they leave it;
//   4. three tweens start on the item at once: a linear local move of 0.1 s to the mouth (local
//      zero under MagnetPointStart), whose completion is the arrival; a rotation of 0.25 s about
//      a random axis (a random point inside the unit sphere; straight up when that is zero) by a
//      random whole number of degrees 0..359; a linear scale to zero over 0.4 s.
// Arrival (0.1 s after the contact): ReportArrival() (default: CollectedItem + 1), then a world
//   move of 0.15 s with the tween library's default ease to MagnetPointEnd's world position. The
//   item then stays in the scene at zero scale, at the end point, a child of MagnetPointStart.
// A collider leaving the volume while still on kLooseItemLayer (its enter was never seen) is
//   caught as on enter and logged, so no item can be lost for good; leaving items on any other
//   layer are ignored.
//
// Choices
// - The inward move goes to the mouth itself (local zero under MagnetPointStart). Moving to the
//   local position equal to MagnetPointStart's own local position would stop short of the mouth
//   by the mouth's offset inside the tool; with a mouth at its parent's origin both agree.
// - The random picks use the world's random source (reproducible from its seed).
//
// Scene set-up (builder code)
// - The volume: a trigger collider on this component's object, on the tool that the mover moves
//   by transform writes. Give that object (or an ancestor, if the collider belongs to it) a
//   KINEMATIC rigidbody: the physics world then sees the tool in every step, also where it stands
//   still when the finger goes down over resting (sleeping) items, which a static collider moved
//   by transform writes would only notice in the steps it moves.
// - The physics world also sends an exit when the volume is disabled (the release) while items
//   touch it; those items are caught already (layer 14) and the exit is ignored.
// - Every loose item: its own collider and rigidbody (dynamic) on one object on layer 13, so a
//   re-parented item stays its own body and never joins the tool's.
// - MagnetPointStart (the mouth) and MagnetPointEnd (inside the tool): transforms under the tool.
//
// Editor-set: SetMagnetPoints (or the two public fields). Collider() is this object's collider,
// taken when the component wakes, or at Start when the collider was added after it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

namespace game {

class SuctionTrigger : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr int kLooseItemLayer = 13;
    static constexpr int kCaughtItemLayer = 14;
    static constexpr float kInwardSeconds = 0.1f;
    static constexpr float kSpinSeconds = 0.25f;
    static constexpr float kShrinkSeconds = 0.4f;
    static constexpr float kToEndSeconds = 0.15f;

    engine::Ref<engine::Transform> MagnetPointStart;
    engine::Ref<engine::Transform> MagnetPointEnd;
    void SetMagnetPoints(const engine::Ref<engine::Transform>& start,
                         const engine::Ref<engine::Transform>& end) {
        MagnetPointStart = start;
        MagnetPointEnd = end;
    }

    // The trigger volume (this object's collider, taken at Start).
    const engine::Ref<engine::Collider>& Collider() const { return _collider; }

    int CollectedItem() const { return _collectedItem; }
    virtual void SetCollectedItem(int value) { _collectedItem = value; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;

    // A caught item has arrived at the mouth: count it and tell the mini-game.
    virtual void ReportArrival() { SetCollectedItem(_collectedItem + 1); }

    int _collectedItem = 0;

private:
    void Catch(engine::Collider& item);
    void Arrive(engine::Transform& item);

    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
