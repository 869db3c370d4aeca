#pragma once
// One carpet level (a template the manager instantiates): the carpet, its shake and its animator
// (trigger "Exit"). FinishLevel sends the carpet off, pays 200 and ends the mini-game 1 s later.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::carpetgame {

class CarpetGame_CarpetBehaviour;
class CarpetGame_ShakeBehaviour;

class CarpetGame_Gameplay final : public engine::Component {
public:
    static constexpr float kFinishDelaySeconds = 1.0f;

    engine::Ref<CarpetGame_CarpetBehaviour> _carpet;
    engine::Ref<CarpetGame_ShakeBehaviour> _carpetShake;
    engine::Ref<engine::Animator> _carpetAnimator;

    void InitializeGamePlay();
    void FinishLevel();
};

}  // namespace game::carpetgame
