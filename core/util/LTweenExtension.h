#pragma once
// Wraps a tween just started into the handle the game keeps in a field to stop it later:
//
//     _fillTween = LTweenExtension::GetWrapped(
//         engine::Tween::Value(gameObject(), 0.0f, 1.0f, 0.5f, [this](float v) { Fill(v); }), gameObject());
//     ...
//     _fillTween.Cancel(false);
//
// `hostObject` must be the object the tween is bound to (the moved transform's object, or the
// host given to Value / DelayedCall): the wrapper cancels the tween by its id on that object, and
// the engine logs a warning when they differ.

#include "core/util/TweenWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace game {

struct LTweenExtension {
    LTweenExtension() = delete;

    static TweenWrapper GetWrapped(const engine::TweenHandle& tween, engine::GameObject& hostObject) {
        return TweenWrapper(tween, hostObject);
    }
};

}  // namespace game
