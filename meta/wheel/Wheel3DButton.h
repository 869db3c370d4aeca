#pragma once
// A 3D button of the wheel of fortune level (spin, rewarded spin, no thanks): a scene object with
// a collider, an InputEventHandler, this input handler and an animator. A finger that goes down
// on its collider raises OnTurnClicked once; drags and releases do nothing. The button shows,
// hides and reacts to a click through named states of its animator; the level decides what a
// click does and plays the click state itself.
//
// - Activate(): fetches the animator of the button's object, activates the object and plays
//   EnableName.
// - Deactivate(): plays DisableName and deactivates the object when that state has played
//   through (at once when there is no such state, or when the object is already hidden).
// - PlayAnimationNamed(name, animator, done, speed): with a non-empty name the animator has on
//   layer 0, sets the float "Direction" to `speed` when the animator has that parameter (a
//   button without it plays at its states' own speed), plays the state from its start and runs
//   `done` once the animator is in that state and the state's length (scaled seconds) has passed.
//   Otherwise `done` runs at once.
//
// Design choice: the wait for the animator to enter the state is bounded (kStateEntryFrames): an
// animator that never shows it (switched off, or taken to another state first) would otherwise
// keep the completion, and so the hiding of the button, waiting for ever. After the bound the
// wait is logged and the completion runs. The wait is a task on the button and stops with it.
//
// Editor-set fields (scene builder code): EnableName, DisableName, OnClickAnimName (empty: no
// animation).

#include <functional>
#include <string>

#include "meta/wheel/TouchDownInput.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace game::wheel {

class Wheel3DButton final : public TouchDownInput {
public:
    static constexpr const char* kDirection = "Direction";
    // Frames the end wait gives the animator to enter the named state.
    static constexpr int kStateEntryFrames = 30;

    std::string EnableName;
    std::string DisableName;
    std::string OnClickAnimName;


    void Activate();
    void Deactivate();
    void ButtonClicked();
    void PlayAnimationNamed(const std::string& name, engine::Animator* animator, std::function<void()> done,
                            float speed);

    const engine::Ref<engine::Animator>& ButtonAnimator() const { return _animator; }

private:
    engine::Task EndWait(std::string name, engine::Ref<engine::Animator> animator, std::function<void()> done);

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::wheel
