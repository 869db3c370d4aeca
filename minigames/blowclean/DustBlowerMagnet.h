#pragma once
// The blower's magnet: a trigger volume at the nozzle (with a kinematic body, so the dust's
// bodies report to it) that pushes every dust piece it touches and makes it disappear.
//
// Contacts: a collider entering the trigger, or a body colliding with it, whose object carries a
// Dust joins _currentCollectibles (once); leaving the trigger or ending the collision takes it out
// (RemoveHairFromList).
//
// Step (FixedUpdate, before each physics step), while enabled and only when the rendered frame's
// number is a multiple of 3, for each listed piece in order:
//   1. a destroyed piece leaves the list; a piece whose body is kinematic is skipped;
//   2. a piece moving at kFastSpeed (0.3 units/s) or faster disappears and leaves the list;
//   3. with P this object's world position, d the distance from P to the piece's body and
//      u the unit vector from the piece toward P, when d > inner radius a continuous force
//      (ForceMode::Force, for this step) goes to the piece's body, with F the magnet force and
//      S = |d - (2 inner + outer)| / outer * F:
//        attract:             up * F/2 + u * (realism ? S : F)
//        repel, realism:      -(up * F/2 + u * S)
//        repel, plain:        up * F/2 - u * F      (the default: blown up and away from P)
//   4. the piece disappears unless it already is (whether or not a force was added).
// A piece that leaves the list in 1 or 2 makes the walk skip the piece after it, which waits for
// the next magnet step.
//
// The magnet is off until Enable() (the blower's first press); nothing switches it off again,
// so it goes on acting after the finger lifts, without the air stream showing.
//
// Editor-set: SetMagnetForce (default 1500), SetRadii (inner 0.75, outer 1.9), SetAttract and
// SetRealismMode (both false).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::blowclean {

class Dust;
class DustBlowerMover;

class DustBlowerMagnet final : public engine::Component,
                               public engine::ITriggerHandler,
                               public engine::ICollisionHandler {
public:
    static constexpr float kFastSpeed = 0.3f;
    static constexpr int kFramePeriod = 3;

    // The force on a piece at `piece` from a magnet at `magnet` (step 3), zero within the inner radius.
    static engine::Vector3 ForceOn(const engine::Vector3& piece, const engine::Vector3& magnet, float force,
                                   float innerRadius, float outerRadius, bool attract, bool realism);

    void Initialize(const engine::Ref<DustBlowerMover>& collectHairsBroomMover);
    void Enable() { _enable = true; }
    void RemoveHairFromList(Dust& c);

    void SetMagnetForce(float force) { _magnetForce = force; }
    void SetRadii(float inner, float outer) {
        _innerRadius = inner;
        _outerRadius = outer;
    }
    void SetAttract(bool attract) { _attract = attract; }
    void SetRealismMode(bool realism) { _realismMode = realism; }

    bool IsEnabled() const { return _enable; }
    const std::vector<engine::Ref<Dust>>& CurrentCollectibles() const { return _currentCollectibles; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    void FixedUpdate() override;

private:
    void Add(engine::Collider& other);
    void Remove(engine::Collider& other);

    float _magnetForce = 1500.0f;
    float _innerRadius = 0.75f;
    float _outerRadius = 1.9f;
    bool _enable = false;
    bool _attract = false;
    bool _realismMode = false;
    std::vector<engine::Ref<Dust>> _currentCollectibles;
    engine::Ref<DustBlowerMover> _collectHairsBroomMover;
    engine::Vector3 _startPosition{};
};

}  // namespace game::blowclean
