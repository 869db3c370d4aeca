#pragma once
// A transition that plays a particle effect and closes itself once the last particle it can have
// emitted has died: the effect starts when the screen's object activates (scene data: the
// particle system plays on awake), and OnAfterOpen starts a timer of MaxParticleLifeTime()
// seconds of unscaled time whose end calls Close. The timer runs in unscaled time so the effect
// also ends while a popup holds the time scale at 0.
//
// Reopening starts a fresh timer: OnBeforeOpen drops the timer of an earlier showing WITHOUT its
// completion (running that completion, Close, inside Open would mark the screen closed while it
// is being shown, and the new timer's Close would then do nothing, leaving the effect on screen).

#include "core/util/TweenWrapper.h"
#include "ui/manager/TransitionUI.h"

namespace game {

class TransitionParticleUI : public TransitionUI {
protected:
    TransitionParticleUI() = default;

    // Seconds from the start of the effect until its last particle has died.
    virtual float MaxParticleLifeTime() const = 0;

    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    TweenWrapper _tweenWrapper;
};

}  // namespace game
