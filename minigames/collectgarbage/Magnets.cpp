/*
 * Collects leaves through trigger callbacks and, in throttled physics steps, pushes the listed
 * bodies toward a target point. Both magnets share one list walk, Pass, which prunes an entry or
 * pulls it, and one formula, PullForce; they differ in target, drop test and what happens inside
 * the inner radius. The base remembers a counted leaf by its layer, while the broom relies on
 * trigger enter and exit to keep its list current. Collectibles::Initialize has to run before a
 * leaf is pulled, because an entry without a cached body is dropped in the next pass.
 */
#include "minigames/collectgarbage/Magnets.h"

#include <algorithm>
#include <cmath>

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "minigames/collectgarbage/CollectLeavesBroomMover.h"

namespace game::collectgarbage {

namespace {

// The pass runs on every physics step of every third frame.
bool PassFrame() {
    return engine::Time::FrameCount() % 3 == 0;
}

Collectibles* LeafOf(engine::Collider& other) {
    if (auto* leaf = other.gameObject().GetComponent<Collectibles>()) return leaf;
    return nullptr;
}

// Drops the entries `drop` picks and pulls the others; `pull` gets each remaining body.
template <class Drop, class Pull>
void Pass(std::vector<engine::Ref<Collectibles>>& list, Drop&& drop, Pull&& pull) {
    // The index advances only after a pull, because erasing moves the following entry into slot i.
    // With A, B, C and B dropped at i = 1, C is examined next, again at i = 1.
    for (std::size_t i = 0; i < list.size();) {
        Collectibles* leaf = list[i].Get();
        engine::Rigidbody* body = leaf ? leaf->Rigidbody().Get() : nullptr;
        // The null tests come first, so neither the kinematic test nor drop is reached with a
        // missing leaf or body.
        if (!leaf || !body || body->IsKinematic() || drop(*leaf)) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        pull(*body);
        ++i;
    }
}

}  // namespace

void Collectibles::Initialize() {
    _rigidbody = engine::Ref<engine::Rigidbody>(gameObject().GetComponent<engine::Rigidbody>());
}

engine::Vector3 PullForce(const engine::Vector3& bodyPosition, const engine::Vector3& target, float force,
                          float innerRadius, float outerRadius, bool realismMode) {
    const engine::Vector3 toTarget = target - bodyPosition;
    const float d = toTarget.Magnitude();
    // A body exactly on the target has no direction; the zero vector avoids dividing by zero and
    // leaves just the upward half of the force.
    const engine::Vector3 n = d > 0.0f ? toTarget / d : engine::Vector3::zero;
    // Example with inner 0.75, outer 1.9, force 50 and d = 2.5: |2.5 - 3.4| / 1.9 * 50 is about
    // 23.7. The pull is zero at d = 3.4 and grows on either side of it, so realism mode needs a
    // non-zero outer radius.
    const float k =
        realismMode ? std::fabs(d - (2.0f * innerRadius + outerRadius)) / outerRadius * force : force;
    return engine::Vector3::up * (force * 0.5f) + n * k;
}

void CollectLeavesBaseMagnet::Initialize(int count) {
    _allCount = count;
    // A start position set earlier is kept; one set later replaces this fallback.
    if (!_startPosition) _startPosition = engine::Ref<engine::Transform>(transform());
}

void CollectLeavesBaseMagnet::OnTriggerStay(engine::Collider& other) {
    Collectibles* leaf = LeafOf(other);
    // The stay callback repeats for the same leaf, so the layer set below acts as its memory.
    // Without it the leaf would be appended and counted again at each step.
    if (!leaf || leaf->gameObject().Layer() == kCollectedLeafLayer) return;
    _currentCollectibles.emplace_back(*leaf);
    ++_collectibleCounter;
    leaf->gameObject().SetLayer(kCollectedLeafLayer);
    VibrationManager::Vibrate(HapticFeedbackTypes::HeavyImpact);
}

void CollectLeavesBaseMagnet::FixedUpdate() {
    if (!Enable || !PassFrame()) return;
    const engine::Transform* start = _startPosition.Get();
    const engine::Vector3 target = start ? start->Position() : transform().Position();
    Pass(
        _currentCollectibles, [](const Collectibles&) { return false; },
        [&](engine::Rigidbody& body) { AttractOrRepel(body, target); });
}

void CollectLeavesBaseMagnet::AttractOrRepel(engine::Rigidbody& body, const engine::Vector3& target) {
    const float d = (target - body.transform().Position()).Magnitude();
    if (d <= InnerRadius) {
        // The events are raised while Pass is still walking the list and before the body is
        // frozen, so listeners run in the middle of a pass.
        if (auto* leaf = body.gameObject().GetComponent<Collectibles>())
            CheckCounters(engine::Ref<Collectibles>(*leaf));
        body.SetIsKinematic(true);
        return;
    }
    body.AddForce(
        PullForce(body.transform().Position(), target, _magnetForce, InnerRadius, OuterRadius, false));
}

void CollectLeavesBaseMagnet::CheckCounters(const engine::Ref<Collectibles>& leaf) {
    LeafCollected.Raise();
    DeleteLeafFromBroom.Raise(leaf);
    // With 20 leaves, a leaf finishing while the counter is 15 to 19 raises LastFiveCollected each
    // time; at 20 it is AllCollected instead.
    if (_collectibleCounter >= _allCount)
        AllCollected.Raise();
    else if (_collectibleCounter >= _allCount - 5)
        LastFiveCollected.Raise();
}

void CollectLeavesBroomMagnet::Initialize() {
    _startPosition = transform().Position();
    _collectHairsBroomMover =
        engine::Ref<CollectLeavesBroomMover>(gameObject().GetComponent<CollectLeavesBroomMover>());
    _enable = true;
}

void CollectLeavesBroomMagnet::RemoveHairFromList(const engine::Ref<Collectibles>& leaf) {
    std::erase_if(_currentCollectibles,
                  [&](const engine::Ref<Collectibles>& entry) { return entry == leaf; });
}

void CollectLeavesBroomMagnet::OnTriggerEnter(engine::Collider& other) {
    Collectibles* leaf = LeafOf(other);
    if (!leaf) return;
    // A leaf that enters closer than this is not listed, and stays unlisted until it leaves the
    // trigger and enters again from farther out.
    if ((leaf->transform().Position() - transform().Position()).Magnitude() > kBroomReach)
        _currentCollectibles.emplace_back(*leaf);
}

void CollectLeavesBroomMagnet::OnTriggerExit(engine::Collider& other) {
    if (Collectibles* leaf = LeafOf(other)) RemoveHairFromList(engine::Ref<Collectibles>(*leaf));
}

void CollectLeavesBroomMagnet::FixedUpdate() {
    if (!_enable || !PassFrame()) return;
    const engine::Vector3 target = transform().Position();
    Pass(
        _currentCollectibles,
        [&](const Collectibles& leaf) {
            return (leaf.transform().Position() - target).Magnitude() <= kBroomReach;
        },
        [&](engine::Rigidbody& body) { AttractOrRepel(body, target); });
    if (!_currentCollectibles.empty())
        if (CollectLeavesBroomMover* mover = _collectHairsBroomMover.Get()) mover->PlayHairParticle(true);
}

void CollectLeavesBroomMagnet::AttractOrRepel(engine::Rigidbody& body, const engine::Vector3& target) {
    const float d = (target - body.transform().Position()).Magnitude();
    // At the default inner radius of 0.75 the pass has already dropped leaves within 2 units, so
    // this test matters for direct calls or an inner radius above 2.
    if (d <= InnerRadius) return;
    body.AddForce(
        PullForce(body.transform().Position(), target, magnetForce, InnerRadius, OuterRadius, RealismMode));
}

}  // namespace game::collectgarbage
