#pragma once
// The game's handle of a running tween: the engine's `TweenWrapper` (engine/tween/TweenWrapper.h
// documents Cancel, Pause, Resume and HasActiveTween). Game code names it `game::TweenWrapper`
// and makes one with `LTweenExtension::GetWrapped` (core/util/LTweenExtension.h).

#include "engine/tween/TweenWrapper.h"

namespace game {

using TweenWrapper = engine::TweenWrapper;

}  // namespace game
