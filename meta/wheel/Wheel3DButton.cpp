/*
 * Plays the button's named animator states and runs a completion after them. Activate, Deactivate
 * and ButtonClicked all go through PlayAnimationNamed, which either completes at once or leaves
 * the waiting to the EndWait task.
 */
#include "meta/wheel/Wheel3DButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"

namespace game::wheel {

void Wheel3DButton::Activate() {
    // Until this has run the reference is empty, and the other calls play nothing and complete at
    // once.
    _animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    // Has to come before the play call, which skips the animation of an inactive object.
    gameObject().SetActive(true);
    PlayAnimationNamed(EnableName, _animator.Get(), {}, 1.0f);
}

void Wheel3DButton::Deactivate() {
    engine::Ref<engine::GameObject> self(gameObject());
    PlayAnimationNamed(DisableName, _animator.Get(), [self] {
        if (engine::GameObject* object = self.Get()) object->SetActive(false);
    }, 1.0f);
}

void Wheel3DButton::ButtonClicked() {
    PlayAnimationNamed(OnClickAnimName, _animator.Get(), {}, 1.0f);
}

void Wheel3DButton::PlayAnimationNamed(const std::string& name, engine::Animator* animator,
                                       std::function<void()> done, float speed) {
    // A hidden button runs no task, so its completion would never come: run it now.
    if (name.empty() || !animator || !animator->HasState(0, name) || !gameObject().ActiveInHierarchy()) {
        if (done) done();
        return;
    }
    for (const engine::AnimatorControllerParameter& parameter : animator->Parameters())
        if (parameter.name == kDirection) animator->SetFloat(kDirection, speed);
    animator->Play(name, 0, 0.0f);
    engine::StartTask(*this, EndWait(name, engine::Ref<engine::Animator>(*animator), std::move(done)));
}

// The parameters are taken by value because the task goes on after the caller's arguments are
// gone.
engine::Task Wheel3DButton::EndWait(std::string name, engine::Ref<engine::Animator> animator,
                                    std::function<void()> done) {
    // The animator shows the state from its next update on, so the first look is on the next frame.
    co_await engine::NextFrame{};
    int frames = 0;
    // Also ends when the animator is gone; otherwise it gives up on look 31, when the count first
    // exceeds 30.
    const auto inState = [&] {
        const engine::Animator* a = animator.Get();
        return !a || a->GetCurrentAnimatorStateInfo(0).IsName(name) || ++frames > kStateEntryFrames;
    };
    co_await engine::WaitUntil(inState);
    const engine::Animator* a = animator.Get();
    // Checked again, since the wait can end without the state having been entered.
    if (a && a->GetCurrentAnimatorStateInfo(0).IsName(name)) {
        co_await engine::WaitForSeconds(a->GetCurrentAnimatorStateInfo(0).length);
    } else {
        engine::log::Warn("Wheel3DButton '{}': the animator did not enter '{}'; its completion runs now",
                             gameObject().Name(), name);
    }
    if (done) done();
}

}  // namespace game::wheel
