#pragma once
// The device on the desk (a phone or a computer) and its animations. Its opening clip ends with
// the animation event "InvokeCameraZoom", which raises OnStartAnimComplete: the intro is over and
// the stickers may be peeled. PlayFinishAnim sets the trigger "PhoneFinish" on a phone and
// "Finish" on a computer.
//
// Scene fields: `DeviceType`, `Animator` (the device's animator, on the same object so that the
// clip's event reaches this component).

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "minigames/stickerpeelandclean/PeelAndCleanTypes.h"

namespace game::stickerpeelandclean {

class PeelAndCleanComputerBehaviour final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kIntroEndEvent = "InvokeCameraZoom";
    static constexpr int Finish = engine::Animator::StringToHash("Finish");
    static constexpr int PhoneFinish = engine::Animator::StringToHash("PhoneFinish");

    engine::Event<> OnStartAnimComplete;

    // Scene fields.
    stickerpeelandclean::DeviceType DeviceType = DeviceType::Phone;
    engine::Ref<engine::Animator> Animator;

    // The opening clip's last event.
    void InvokeCameraZoom() { OnStartAnimComplete.Raise(); }
    void PlayFinishAnim();

    void OnAnimationEvent(std::string_view function, std::string_view text) override;
};

}  // namespace game::stickerpeelandclean
