#pragma once
// A short full-screen effect that closes itself once it has played; UIManager::ShowTransition
// opens it. Its registry key is the editor-set type (SetTransitionType, scene builder code).
//
// The four open and close hooks stay pure virtual here, so a transition class that forgets one is
// a compile error rather than a failure at run time (ui/transitions/ holds the usable kinds).

#include "ui/manager/BaseUI.h"
#include "ui/manager/TransitionParticleTypes.h"

namespace game {

class TransitionUI : public BaseUI {
public:
    TransitionParticleTypes TransitionType() const { return _type; }
    void SetTransitionType(TransitionParticleTypes type) { _type = type; }

protected:
    TransitionUI() = default;

private:
    TransitionParticleTypes _type = TransitionParticleTypes::HeavenParticles;
};

}  // namespace game
