/*
 * Turns the clip event that ends the opening animation into a signal for listeners, and fires the
 * closing trigger that suits the device.
 */
#include "minigames/stickerpeelandclean/PeelAndCleanComputerBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game::stickerpeelandclean {

void PeelAndCleanComputerBehaviour::PlayFinishAnim() {
    engine::Animator* animator = Animator.Get();
    if (!animator) {
        engine::log::Warn("Device '{}' has no animator: no finish animation", gameObject().Name());
        return;
    }
    animator->SetTrigger(DeviceType == DeviceType::Phone ? PhoneFinish : Finish);
}

void PeelAndCleanComputerBehaviour::OnAnimationEvent(std::string_view function, std::string_view) {
    // Events with other names are ignored, so further clip events raise nothing.
    if (function == kIntroEndEvent) InvokeCameraZoom();
}

}  // namespace game::stickerpeelandclean
