/*
 * Contact callbacks keep a list of the dust touching the nozzle, and FixedUpdate walks that list
 * to push each piece and start its disappearance. Trigger and collision events share Add and
 * Remove, which look for a Dust on the collider's object and ignore colliders without one. The
 * list fills even while the magnet is disabled, so pieces already in contact are acted on in the
 * first magnet step after Enable().
 */
#include "minigames/blowclean/DustBlowerMagnet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "minigames/blowclean/Dust.h"
#include "minigames/blowclean/DustBlowerMover.h"

namespace game::blowclean {

using engine::Vector3;

// With the defaults (force 1500, radii 0.75 and 1.9), a magnet at the origin and a piece at (1, 0,
// 0), u is (-1, 0, 0) and plain repel gives (1500, 750, 0): sideways away and up.
Vector3 DustBlowerMagnet::ForceOn(const Vector3& piece, const Vector3& magnet, float force, float innerRadius,
                                  float outerRadius, bool attract, bool realism) {
    const float d = Vector3::Distance(magnet, piece);
    // With an inner radius of zero or more, passing this test means d is above zero, so the
    // direction below has a length to normalize. A NaN distance also ends here.
    if (!(d > innerRadius)) return Vector3::zero;
    const Vector3 u = (magnet - piece).Normalized();
    // The outer radius divides, so it must not be zero. At d = 1.5 with the defaults: |1.5 - 3.4|
    // / 1.9 = 1, so s is the full 1500; farther out, up to 3.4, it shrinks.
    const float s = std::fabs(d - (2.0f * innerRadius + outerRadius)) / outerRadius * force;
    const Vector3 lift = Vector3::up * (force * 0.5f);
    if (attract) return lift + u * (realism ? s : force);
    if (realism) return -(lift + u * s);
    return lift - u * force;
}

void DustBlowerMagnet::Initialize(const engine::Ref<DustBlowerMover>& collectHairsBroomMover) {
    _currentCollectibles.clear();
    _collectHairsBroomMover = collectHairsBroomMover;
    if (const DustBlowerMover* mover = collectHairsBroomMover.Get())
        _startPosition = mover->transform().Position();
}

void DustBlowerMagnet::RemoveHairFromList(Dust& c) {
    const auto it = std::find_if(_currentCollectibles.begin(), _currentCollectibles.end(),
                                 [&c](const engine::Ref<Dust>& listed) { return listed.Get() == &c; });
    if (it != _currentCollectibles.end()) _currentCollectibles.erase(it);
}

void DustBlowerMagnet::Add(engine::Collider& other) {
    Dust* dust = other.gameObject().GetComponent<Dust>();
    if (!dust) return;
    // A piece can report through both the trigger and a collision, yet gets one entry, so a single
    // erase in RemoveHairFromList is enough.
    const bool listed = std::any_of(_currentCollectibles.begin(), _currentCollectibles.end(),
                                    [dust](const engine::Ref<Dust>& d) { return d.Get() == dust; });
    if (!listed) _currentCollectibles.emplace_back(*dust);
}

void DustBlowerMagnet::Remove(engine::Collider& other) {
    if (Dust* dust = other.gameObject().GetComponent<Dust>()) RemoveHairFromList(*dust);
}

void DustBlowerMagnet::OnTriggerEnter(engine::Collider& other) {
    Add(other);
}

void DustBlowerMagnet::OnTriggerExit(engine::Collider& other) {
    Remove(other);
}

void DustBlowerMagnet::OnCollisionEnter(const engine::Collision& collision) {
    if (engine::Collider* other = collision.collider()) Add(*other);
}

void DustBlowerMagnet::OnCollisionExit(const engine::Collision& collision) {
    if (engine::Collider* other = collision.collider()) Remove(*other);
}

void DustBlowerMagnet::FixedUpdate() {
    // The test counts rendered frames, not physics steps: two physics steps within frame 6 both
    // push, while those in frames 7 and 8 do nothing.
    if (!_enable || engine::Time::FrameCount() % kFramePeriod != 0) return;
    const Vector3 magnet = transform().Position();
    // Index walk: a piece taken out of the list moves the next one onto its index, which the
    // walk then passes, so that piece waits for the next magnet step.
    for (std::size_t i = 0; i < _currentCollectibles.size(); ++i) {
        Dust* dust = _currentCollectibles[i].Get();
        if (!dust) {
            _currentCollectibles.erase(_currentCollectibles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Rigidbody* body = dust->Rigidbody();
        // A kinematic piece keeps its place in the list, so it is pushed once its body becomes
        // dynamic.
        if (!body || body->IsKinematic()) continue;
        if (body->Velocity().Magnitude() >= kFastSpeed) {
            // Disappear() raises OnDisappeared before it returns, so handlers run in the middle of
            // this walk. They must leave the list alone, because the erase relies on i still
            // pointing at this piece.
            dust->Disappear();
            _currentCollectibles.erase(_currentCollectibles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Vector3 force = ForceOn(body->Position(), magnet, _magnetForce, _innerRadius, _outerRadius,
                                      _attract, _realismMode);
        if (force != Vector3::zero) body->AddForce(force, engine::ForceMode::Force);
        if (!dust->IsDisappearing()) dust->Disappear();
    }
}

}  // namespace game::blowclean
