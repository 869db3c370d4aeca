/*
 * Counts accepted taps as hits and turns the count into counter text, carpet colour and patch
 * fade. A dust spot calls Shake, which counts the hit and sends the beater at once, while the
 * visible step follows in a delayed call. InitializeCarpet has to run first: it gives the spots
 * their carpet and fetches the beater through the manager's Instance, and without a beater Shake
 * drops every tap.
 */
#include "minigames/carpetgame/CarpetGame_CarpetBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Tween.h"
#include "minigames/carpetgame/CarpetGame_DustBehaviour.h"
#include "minigames/carpetgame/CarpetGame_Gameplay.h"
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"
#include "minigames/carpetgame/CarpetGame_SopaBehaviour.h"

namespace game::carpetgame {

void CarpetGame_CarpetBehaviour::InitializeCarpet(CarpetGame_Gameplay& gamePlay) {
    for (const auto& dust : _dusts)
        if (CarpetGame_DustBehaviour* spot = dust.Get()) spot->InitializeDust(*this);
    isGameFinished = false;
    if (auto* manager = CarpetGame_MinigameManager::Instance.Get()) _sopa = manager->sopa;
    if (CarpetGame_SopaBehaviour* sopa = _sopa.Get()) sopa->InitSopa();
    _gamePlay = engine::Ref<CarpetGame_Gameplay>(gamePlay);
    if (_hitCount < 1) {
        engine::log::Error("CarpetGame_CarpetBehaviour: a carpet needs at least one hit, not {}; it needs one",
                           _hitCount);
        _hitCount = 1;
    }
    _currentHit = 0;
    _currentV = kInitialV;
    // With 8 hits the step is 0.56 / 8 = 0.07, so the first hit takes the value from 0.44 to 0.51.
    // The check above keeps the divisor at 1 or more.
    _VDiffPerHit = (kTargetV - kInitialV) / static_cast<float>(_hitCount);
    SetColor();
}

void CarpetGame_CarpetBehaviour::SetColor() {
    if (engine::Text* text = _text.Get()) text->SetText(fmt::format("{0}/{1}", _currentHit, _hitCount));
    // Maps the value back to a share of dust: 0.44 gives 1, 0.72 gives 0.5. The clamp absorbs
    // rounding when the summed steps end slightly past 1.
    const float dustLeft = std::clamp((kTargetV - _currentV) / (kTargetV - kInitialV), 0.0f, 1.0f);
    for (const auto& dust : _dusts)
        if (CarpetGame_DustBehaviour* spot = dust.Get()) spot->SetDustLeft(dustLeft);
    engine::Renderer* mesh = _mesh.Get();
    if (!mesh) return;
    engine::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    block.SetColor("_Color", engine::Color::HSVToRGB(kHue, kSaturation, _currentV));
    mesh->SetPropertyBlock(block);
}

void CarpetGame_CarpetBehaviour::Shake(CarpetGame_DustBehaviour& dust) {
    CarpetGame_SopaBehaviour* sopa = _sopa.Get();
    if (!sopa || !sopa->HitEnable || isGameFinished) return;
    _currentHit += 1;
    // Set before the beater is sent, so the last hit carries the finished flag with it and later
    // taps are refused even once the beater accepts them again.
    if (_currentHit == _hitCount) isGameFinished = true;
    sopa->Hit(dust, isGameFinished);
    engine::Tween::DelayedCall(gameObject(), kCountDelaySeconds, [this] {
        if (engine::Animator* pop = _textAnim.Get()) pop->SetTrigger("Hit");
        _currentV += _VDiffPerHit;
        SetColor();
    });
}

}  // namespace game::carpetgame
