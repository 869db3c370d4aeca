/*
 * Uses a repeating tween as a timer and returns it wrapped, tied to the host.
 */
#include "meta/shared/PhysicsSyncLoop.h"

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace game {

engine::TweenWrapper StartPhysicsSyncLoop(engine::GameObject& host) {
    // The tweened value is unused, hence the empty callback; the work happens at each repeat.
    engine::TweenHandle loop =
        engine::Tween::Value(host, 0.0f, 1.0f, engine::Time::FixedDeltaTime(), [](float) {})
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetIgnoreTimeScale()
            .SetOnLoop([] { engine::Physics::SyncTransforms(); });
    return engine::TweenWrapper(loop, host);
}

}  // namespace game
