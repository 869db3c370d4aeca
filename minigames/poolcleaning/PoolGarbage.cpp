/*
 * Keeps floating items bobbing until the net's trigger touches one, then moves that item into the
 * net. An item passes from an endless height tween to a short slide in the net's local space, so
 * the catch must cancel the first before starting the second. Interactable separates the two
 * phases.
 */
#include "minigames/poolcleaning/PoolGarbage.h"

#include "core/haptics/VibrationManager.h"
#include "core/util/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace game::poolcleaning {

void PoolGarbageManager::FloatOnWater() {
    for (const auto& itemRef : _garbageItems) {
        engine::Transform* item = itemRef.Get();
        if (!item) continue;
        const float offset = engine::Random::Range(kBobHeight, -kBobHeight);
        const float duration = engine::Random::Range(kLongestBob, kShortestBob);
        // The starting height is one end of the swing, not its middle: an item at y 11 with offset
        // -0.1 moves between 11 and 10.9.
        engine::Tween::MoveY(*item, item->Position().y + offset, duration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

engine::Ref<engine::Transform> GarbageCollectionBehaviour::GetRandomPoint() {
    if (NetPointPositions.empty()) {
        engine::log::Error("GarbageCollectionBehaviour on '{}': no holding points", gameObject().Name());
        return {};
    }
    return Extensions::PickRandomNoRepeat(NetPointPositions, _outList);
}

void CollectorMagnet::OnTriggerEnter(engine::Collider& other) {
    auto* garbage = other.gameObject().GetComponent<CollectableGarbage>();
    if (!garbage || !garbage->Interactable) return;
    GarbageCollectionBehaviour* collection = _garbageCollection.Get();
    const engine::Ref<engine::Transform> point =
        collection ? collection->GetRandomPoint() : engine::Ref<engine::Transform>{};
    engine::GameObject& item = garbage->gameObject();
    // This must precede the slide, which would otherwise be cancelled too.
    engine::Tween::Kill(item);
    // The slide targets the point's local position, which matches only when the point shares this
    // parent.
    if (collection) item.transform().SetParent(&collection->transform(), true);
    if (engine::Transform* p = point.Get())
        engine::Tween::MoveLocal(item.transform(), p->LocalPosition(), kSlideSeconds);
    garbage->Interactable = false;
    VibrationManager::TransientVibration(kHapticIntensity, kHapticSharpness);
    GarbageCollected.Raise();
}

}  // namespace game::poolcleaning
