#pragma once
// The carpet: counts the hits, sends the beater and brightens with each hit.
//
// - InitializeCarpet(gamePlay): every dust spot gets the carpet; the beater is readied; the count
//   starts at 0 and the colour at value 0.44, rising by (1 - 0.44) / _hitCount per hit.
// - SetColor(): the counter reads "{hits}/{needed}" and the carpet's "_Color" (its renderer's
//   property block) is the HSV colour (21 degrees, 0.44, value); the dust patches on the spots fade
//   with the value, gone at full brightness.
// - Shake(dust), a tap on a spot: taken only while the beater accepts taps and the carpet is not
//   finished; counts the hit (the last one finishes the carpet), sends the beater, and 0.25 s later
//   the counter pops ("Hit") and the carpet brightens one step.
//
// A carpet that needs fewer than one hit is logged and needs one, so its brightening step stays
// finite and it can be finished.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace game::carpetgame {

class CarpetGame_DustBehaviour;
class CarpetGame_Gameplay;
class CarpetGame_SopaBehaviour;

class CarpetGame_CarpetBehaviour final : public engine::Component {
public:
    static constexpr float kInitialV = 0.44f;
    static constexpr float kTargetV = 1.0f;
    static constexpr float kHue = 0.058333334f;
    static constexpr float kSaturation = 0.44f;
    static constexpr float kCountDelaySeconds = 0.25f;

    std::vector<engine::Ref<CarpetGame_DustBehaviour>> _dusts;
    engine::Ref<engine::Renderer> _mesh;
    int _hitCount = 8;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animator> _textAnim;

    void InitializeCarpet(CarpetGame_Gameplay& gamePlay);
    void SetColor();
    void Shake(CarpetGame_DustBehaviour& dust);

    int CurrentHit() const { return _currentHit; }
    float CurrentV() const { return _currentV; }
    bool IsGameFinished() const { return isGameFinished; }

private:
    int _currentHit = 0;
    float _currentV = kInitialV;
    float _VDiffPerHit = 0.0f;
    bool isGameFinished = false;
    engine::Ref<CarpetGame_SopaBehaviour> _sopa;
    engine::Ref<CarpetGame_Gameplay> _gamePlay;
};

}  // namespace game::carpetgame
