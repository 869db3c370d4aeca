#pragma once
// The leaves of the leaf-sweeping game and the magnets that pull them: the base magnet on the
// collection base and the broom's magnet. Both pull their list of leaves with one rule.
//
// Pull (AttractOrRepel(body, target)), F the force, ri and ro the inner and outer radii, d the
// distance from the target to the body, n the unit vector from the body toward the target:
//   d <= ri: the base magnet finishes the leaf (CheckCounters, then the body turns kinematic, so
//            the next pass drops it); the broom's magnet does nothing.
//   else: the body gets up * (F / 2) + n * k (plain force mode), k = F, or in realism mode
//         k = |d - (2 ri + ro)| / ro * F.
// Pass (each magnet's physics step): nothing unless the magnet is enabled and the engine's frame
//   counter is a multiple of 3 (so it runs on every physics step of every third frame). The list
//   is walked by index; an entry is dropped in place when its leaf is gone or its body kinematic,
//   and (broom only) when the leaf is within 2 units of the magnet; every other entry is pulled
//   toward the base's start position (base) or the magnet's own position (broom).
//
// CollectLeavesBaseMagnet
// - Every physics step a body stays in the base's trigger, a leaf not yet on layer 21 is counted
//   once: appended to the list, the counter + 1, its object moved to layer 21, the heavy-impact
//   haptic. This runs whether or not the magnet is enabled.
// - CheckCounters(leaf): LeafCollected; DeleteLeafFromBroom(leaf); then with n the counter and N
//   the level's leaves: n >= N raises AllCollected, else n >= N - 5 LastFiveCollected. The counter
//   counts leaves that touched the base, so AllCollected comes with the first leaf to reach the
//   centre once every leaf has touched the base, and again with every later one.
// - Initialize(count): N = count; without a start position the magnet's own transform is used.
// - Enable (false until the broom's first touch) gates the pull.
//
// CollectLeavesBroomMagnet
// - Trigger enter adds a leaf more than 2 units away; trigger exit removes it.
// - After each pass, a non-empty list switches the broom's leaf particles on (SetPlayHairParticle
//   through the mover); nothing switches them off again.
// - Initialize(): records its position, finds the broom mover on its object, enables itself.
//
// Editor-set: the forces, radii, realism mode and the base's start position.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"

namespace game::collectgarbage {

class CollectLeavesBroomMover;

// The layer of a leaf that has touched the base.
inline constexpr int kCollectedLeafLayer = 21;
// The broom's magnet leaves alone the leaves within this distance (the broom pushes those).
inline constexpr float kBroomReach = 2.0f;

class Collectibles final : public engine::Component {
public:
    void Initialize();
    const engine::Ref<engine::Rigidbody>& Rigidbody() const { return _rigidbody; }

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

// The force the pull rule adds (see above), for a body at distance d outside the inner radius.
engine::Vector3 PullForce(const engine::Vector3& bodyPosition, const engine::Vector3& target, float force,
                          float innerRadius, float outerRadius, bool realismMode);

class CollectLeavesBaseMagnet final : public engine::Component, public engine::ITriggerHandler {
public:
    engine::Event<const engine::Ref<Collectibles>&> DeleteLeafFromBroom;
    engine::Event<> LeafCollected;
    engine::Event<> LastFiveCollected;
    engine::Event<> AllCollected;

    bool Enable = false;
    float InnerRadius = 2.5f;
    float OuterRadius = 3.5f;
    void SetMagnetForce(float force) { _magnetForce = force; }
    void SetStartPosition(const engine::Ref<engine::Transform>& start) { _startPosition = start; }

    void Initialize(int count);
    void CheckCounters(const engine::Ref<Collectibles>& leaf);
    void AttractOrRepel(engine::Rigidbody& body, const engine::Vector3& target);

    void OnTriggerStay(engine::Collider& other) override;

    int CollectibleCounter() const { return _collectibleCounter; }
    int AllCount() const { return _allCount; }
    const std::vector<engine::Ref<Collectibles>>& CurrentCollectibles() const { return _currentCollectibles; }

protected:
    void FixedUpdate() override;

private:
    float _magnetForce = 500.0f;
    engine::Ref<engine::Transform> _startPosition;
    std::vector<engine::Ref<Collectibles>> _currentCollectibles;
    int _collectibleCounter = 0;
    int _allCount = 0;
};

class CollectLeavesBroomMagnet final : public engine::Component, public engine::ITriggerHandler {
public:
    float magnetForce = 50.0f;
    float InnerRadius = 0.75f;
    float OuterRadius = 1.9f;
    bool RealismMode = false;

    void Initialize();
    void RemoveHairFromList(const engine::Ref<Collectibles>& leaf);
    // Public and empty in the family's interface; nothing calls it.
    void EmpowerMagnet() {}
    void AttractOrRepel(engine::Rigidbody& body, const engine::Vector3& target);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsEnabled() const { return _enable; }
    const std::vector<engine::Ref<Collectibles>>& CurrentCollectibles() const { return _currentCollectibles; }

protected:
    void FixedUpdate() override;

private:
    bool _enable = false;
    engine::Vector3 _startPosition{};
    std::vector<engine::Ref<Collectibles>> _currentCollectibles;
    engine::Ref<CollectLeavesBroomMover> _collectHairsBroomMover;
};

}  // namespace game::collectgarbage
