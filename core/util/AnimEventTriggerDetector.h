#pragma once
// Relays the animation events of the animator on its object to code. Clips call
// `OnAnimEvent(key)` or `OnAnimEventNonParam()` (by those function names); the relay re-raises
// them as instance events, and screens, chests and props compare the key with texts such as
// "OpeningFinished", "ClosingFinished" or "Opened".
//
// The engine delivers animation events to every receiver on the animated object, enabled or not,
// so a disabled relay still relays. Events with other function names are ignored. An event
// without subscribers is skipped.

#include <string>
#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class AnimEventTriggerDetector final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Event<const std::string&> AnimEventOccured;
    engine::Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(std::string_view eventKey);
    void OnAnimEventNonParam();

    void OnAnimationEvent(std::string_view function, std::string_view text) override;
};

}  // namespace game
