#pragma once
// Sets an animator trigger after three end-of-frame waits, on a task hosted by `host`: the shop's
// cards and items start their flips and evolutions this way, so that a face or model changed in
// the same frame is drawn before its animation begins. The task stops with its host (destroyed or
// deactivated), and then sets nothing. An inactive host refuses the task (logged by the tasks).

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskHandle.h"

namespace game {

engine::TaskHandle SetTriggerAfterThreeFrames(engine::Component& host, engine::Ref<engine::Animator> animator,
                                              std::string trigger);

}  // namespace game
