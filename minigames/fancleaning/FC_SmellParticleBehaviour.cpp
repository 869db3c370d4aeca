/*
 * Moves a cloud with two tweens: an endless idle drift, then a single flight to the outside point.
 * The _moving flag separates the two phases and is cleared only by Initialize, so the Clean calls
 * of every physics step start one flight at most. The flight's completion callback is what reports
 * a win.
 */
#include "minigames/fancleaning/FC_SmellParticleBehaviour.h"

#include "core/util/LTweenExtension.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"

namespace game::fancleaning {

void FC_SmellParticleBehaviour::Initialize() {
    _moving = false;
    _initialTransform = engine::Ref<engine::Transform>(transform());
    _idleTravelRange = _idleTravelRange / static_cast<float>(size);

    engine::GameObject* cloud = _object.Get();
    if (!cloud) {
        engine::log::Error("Smell cloud '{}' has no visible cloud to move", gameObject().Name());
        return;
    }
    const float range = _idleTravelRange;
    const float right = engine::Random::Range(-range, range);
    const float up = engine::Random::Range(-range, range);
    const float forward = engine::Random::Range(-range, range);
    // The offsets serve directly as a local position, so the drift swings between the cloud's
    // starting place and this point.
    _idleTargetPos = engine::Vector3::right * right + engine::Vector3::up * up + engine::Vector3::forward * forward;
    const float seconds = engine::Random::Range(5.0f, 7.0f);
    const float delay = engine::Random::Range(0.0f, 1.0f);
    _idleTween = LTweenExtension::GetWrapped(engine::Tween::MoveLocal(cloud->transform(), _idleTargetPos, seconds)
                                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                                 .SetDelay(delay),
                                             *cloud);
}

void FC_SmellParticleBehaviour::Clean(float ratio) {
    // A Level2 cloud compares against 40 / 100 = 0.4: with a top speed of 20 it stays at a speed
    // of 8 and leaves just above it.
    if (_moving || ratio <= static_cast<float>(size) / 100.0f) return;
    engine::GameObject* cloud = _object.Get();
    engine::Transform* outside = _outSideTransform.Get();
    if (!cloud || !outside) {
        engine::log::Error("Smell cloud '{}' has no cloud or no outside point; it stays", gameObject().Name());
        // Marking the cloud as moving makes later calls return early, so the error is logged once
        // and not on every physics step.
        _moving = true;
        return;
    }
    // Has to end before the flight starts, or both tweens would drive the same transform.
    _idleTween.Cancel(false);
    _moving = true;
    const float delay = engine::Random::Range(0.0f, kMaxLeaveDelay);
    _moveTween = LTweenExtension::GetWrapped(engine::Tween::Move(cloud->transform(), outside->Position(), kLeaveSeconds)
                                                 .SetEase(engine::Ease::InQuad)
                                                 .SetDelay(delay)
                                                 .SetOnComplete([this] { Arrived(); }),
                                             *cloud);
}

void FC_SmellParticleBehaviour::Arrived() {
    if (size != Size::Level3) return;
    if (FC_MiniGameManager* manager = FC_MiniGameManager::Instance.Get())
        manager->FinishGamePlay();
    else
        engine::log::Error("Smell cloud '{}' left the room, but no fan mini-game runs", gameObject().Name());
}

}  // namespace game::fancleaning
