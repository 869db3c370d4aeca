#pragma once
// The floating rubbish of the pool game and the net's catch.
//
// CollectableGarbage: one floating item; Interactable from its Start until it is caught.
//
// PoolGarbageManager: at Start, sets every item of its list bobbing (FloatOnWater): for each item
//   in list order it draws a height offset uniformly in [-0.15, 0.15] first, then a duration in
//   [1.5, 3] s, and tweens the item's world height to its height + offset over that duration,
//   back and forth without end (the tween library's default ease).
//
// GarbageCollectionBehaviour: the net's holding points. GetRandomPoint() deals them in random
//   order without repeats (Extensions::PickRandomNoRepeat): once every point was handed out a new
//   cycle starts. Without points it logs and returns an empty handle.
//
// CollectorMagnet: the net's trigger volume. When a collider whose object carries an interactable
//   CollectableGarbage enters it, in this order: a holding point is taken; every tween on the item
//   is cancelled (its bobbing); the item is re-parented under the holding points' object, keeping
//   its world pose; its local position tweens to the point's local position over 0.2 s (staying
//   where it is when there is no point); it is no longer interactable; a transient haptic (0.91,
//   0.08); GarbageCollected is raised. A caught item touching the net again is ignored.
//
// Editor-set: SetGarbageItems; NetPointPositions; SetGarbageCollection.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ITriggerHandler.h"

namespace game::poolcleaning {

class CollectableGarbage final : public engine::Component {
public:
    bool Interactable = false;

protected:
    void Start() override { Interactable = true; }
};

class PoolGarbageManager final : public engine::Component {
public:
    static constexpr float kBobHeight = 0.15f;
    static constexpr float kShortestBob = 1.5f;
    static constexpr float kLongestBob = 3.0f;

    void SetGarbageItems(std::vector<engine::Ref<engine::Transform>> items) {
        _garbageItems = std::move(items);
    }
    const std::vector<engine::Ref<engine::Transform>>& GarbageItems() const { return _garbageItems; }

protected:
    void Start() override { FloatOnWater(); }

private:
    void FloatOnWater();

    std::vector<engine::Ref<engine::Transform>> _garbageItems;
};

class GarbageCollectionBehaviour final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> NetPointPositions;

    engine::Ref<engine::Transform> GetRandomPoint();
    // Points not yet handed out in the current cycle.
    std::size_t PointsLeftInCycle() const { return _outList.size(); }

private:
    std::vector<engine::Ref<engine::Transform>> _outList;
};

class CollectorMagnet final : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kHapticIntensity = 0.91f;
    static constexpr float kHapticSharpness = 0.08f;

    engine::Event<> GarbageCollected;

    void SetGarbageCollection(const engine::Ref<GarbageCollectionBehaviour>& collection) {
        _garbageCollection = collection;
    }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<GarbageCollectionBehaviour> _garbageCollection;
};

}  // namespace game::poolcleaning
