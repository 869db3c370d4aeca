/*
 * Runs a small task that waits out three frame ends and then fires the trigger, if the animator
 * still exists by then.
 */
#include "meta/shop/ShopAnimatorTrigger.h"

#include <utility>

#include "engine/tasks/Tasks.h"

namespace game {

namespace {

// Both arguments are held by value, since the task outlives the call that started it.
engine::Task TriggerTask(engine::Ref<engine::Animator> animator, std::string trigger) {
    for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

engine::TaskHandle SetTriggerAfterThreeFrames(engine::Component& host, engine::Ref<engine::Animator> animator,
                                              std::string trigger) {
    return engine::StartTask(host, TriggerTask(std::move(animator), std::move(trigger)));
}

}  // namespace game
