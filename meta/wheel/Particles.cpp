/*
 * Activation is the only trigger: enabling starts a task that later deactivates the object, ready
 * for another activation.
 */
#include "meta/wheel/Particles.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"

namespace game::wheel {

void Particles::OnEnable() {
    engine::StartTask(*this, HideLater());
}

engine::Task Particles::HideLater() {
    co_await engine::WaitForSeconds(kSeconds);
    gameObject().SetActive(false);
}

}  // namespace game::wheel
