/*
 * Plays the carpet's reaction to a strike: the wave and noise start together with a tilt that
 * settles slowly. A strike may land while an earlier one is still settling, so the tilt starts
 * from the current angle.
 */
#include "minigames/carpetgame/CarpetGame_ShakeBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "minigames/carpetgame/NoiseBehaviour.h"
#include "minigames/carpetgame/WaveBehaviour.h"

namespace game::carpetgame {

void CarpetGame_ShakeBehaviour::Play(DustRow pos) {
    if (auto* wave = _wave.Get()) wave->Play(pos);
    if (auto* noise = _noise.Get()) noise->Play();
    Rotate();
}

void CarpetGame_ShakeBehaviour::Rotate() {
    engine::Transform* parent = _rotationParent.Get();
    if (!parent) return;
    // A parent at -10 degrees, read as 350, gives -10 here, which is 10 from -20, so the tilt
    // takes 0.2 s.
    const float a = engine::Mathf::DeltaAngle(-20.0f, parent->LocalEulerAngles().x - 360.0f);
    _deltaAngle = a;
    _time = std::max(0.0f, a / 50.0f);
    // Both old tweens have to go first, or a settle still running would pull against the new tilt.
    _rotationTween.Cancel(false);
    _remainRotation.Cancel(false);

    const engine::Vector3 tilt{kTiltAngle, 0.0f, 0.0f};
    if (_time > 0.0f)
        _rotationTween = engine::TweenWrapper(engine::Tween::RotateLocal(*parent, tilt, _time), parent->gameObject());
    else
        parent->SetLocalEulerAngles(tilt);
    engine::Ref<engine::Transform> settling(*parent);
    engine::TweenHandle back = engine::Tween::RotateLocal(*parent, engine::Vector3::zero, kSettleSeconds)
                                   .SetEase(_rotationCurve)
                                   .SetOnComplete([settling] {
                                       if (auto* t = settling.Get()) t->SetLocalEulerAngles(engine::Vector3::zero);
                                   });
    // Holds the settle back until the tilt has ended, since both drive the same rotation.
    if (_time > 0.0f) back.SetDelay(_time);
    _remainRotation = engine::TweenWrapper(back, parent->gameObject());
}

}  // namespace game::carpetgame
