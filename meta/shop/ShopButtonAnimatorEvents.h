/*
 * Turns the name of a fired animation event into one of three C++ events that other code can
 * subscribe to. OnAnimationEvent compares the whole name, the matching method raises its event at
 * once, and an unknown name is ignored.
 */
#pragma once
// Relays the animation events of a shop button (its animation calls the three methods).

#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ShopButtonAnimatorEvents : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Event<> DisableStarted;
    engine::Event<> DisableFinished;
    engine::Event<> EnableFinished;

    void ShopButtonAnimationsDisableStarted() { DisableStarted.Raise(); }
    void ShopButtonAnimationsEnableFinished() { EnableFinished.Raise(); }
    void ShopButtonAnimationsDisableFinished() { DisableFinished.Raise(); }

    void OnAnimationEvent(std::string_view function, std::string_view) override {
        // The clips carry these names as plain strings, so a rename here must be repeated where
        // the clips are built.
        if (function == "ShopButtonAnimationsDisableStarted")
            ShopButtonAnimationsDisableStarted();
        else if (function == "ShopButtonAnimationsEnableFinished")
            ShopButtonAnimationsEnableFinished();
        else if (function == "ShopButtonAnimationsDisableFinished")
            ShopButtonAnimationsDisableFinished();
    }
};

}  // namespace game
