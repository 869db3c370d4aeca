#pragma once
// Scene content of the feedback text: a dark pill with white text near the bottom of the screen,
// hidden until its animator gets the trigger "Show"; it then pops in, stays 1.6 s and goes. A new
// "Show" while it is up starts it over. The animator runs in unscaled time, so the toast also
// shows while a rewarded offer holds the game's time scale at 0.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game {

inline constexpr float kFeedbackToastSeconds = 1.8f;

struct FeedbackToast {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animator> animator;
};

std::shared_ptr<const engine::AnimatorController> MakeFeedbackToastController();

FeedbackToast BuildFeedbackToast(engine::Transform& parent);

}  // namespace game
