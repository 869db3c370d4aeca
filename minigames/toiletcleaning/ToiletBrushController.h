#pragma once
// The toilet brush: after the cleaner it takes the bottle's place, and the player turns it around
// the bowl with its own d-pad (ToiletBrushInputManager) while it scrubs. Its change counter
// (Counter) counts the bowl's texels unlike the bowl as the brush found it, so it rises as the
// brush scrubs; the brush is done once it has risen far enough.
//
// The component is stored disabled: the stage switch enables it, and its first start subscribes
// it to its d-pad's OnDrag, OnSelected and OnRelease.
//
// - Activate(): the brush's world position tweens to (0, 7.425, -2.5) in 0.2 s (over the bowl).
// - Drag with ratio r (ignored once finished): rotationY = Euler(-20, r.x * 359, 0) becomes the
//   brush's world rotation. One d-pad radius sideways turns it once around the bowl; the ratio is
//   not bounded, so the turn goes on past one revolution.
// - Press (ignored once finished): heavy impact; the painter shows; the finger counts as down.
// - Release (ignored once finished): the painter hides; medium impact; the finger counts as up;
//   when a release may finish the brush (below), it finishes.
// - Every frame until finished: the pulse timer runs (also between touches); at 0.25 s with the
//   finger down it restarts and a light transient (1, 0.1) plays. A count above ReleaseCount
//   (243499) lets the next release finish the brush; a count of at least DoneCount (245600)
//   finishes it at once, the finger still down.
// - Finishing: the brush counts as finished (nothing above runs again), its world position tweens
//   to (10, y, z) in 0.5 s and the running ToiletCleaningMiniGameManager's FinishGame() is called.
//
// The thresholds are texel counts of a 512 x 512 bowl texture; a scene with another texture sets
// ReleaseCount and DoneCount scaled to its texel count.
//
// Editor-set: Counter, SetInputManager, SetPainter, ReleaseCount, DoneCount.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"

namespace game::toiletcleaning {

class ToiletBrushInputManager;

class ToiletBrushController final : public engine::Component {
public:
    static constexpr float kPitch = -20.0f;
    static constexpr float kYawPerRatio = 359.0f;
    static constexpr float kPulseSeconds = 0.25f;
    static constexpr int kReleaseCount = 243499;
    static constexpr int kDoneCount = 245600;
    static inline const engine::Vector3 kActivePosition{0.0f, 7.425f, -2.5f};
    static constexpr float kActivateSeconds = 0.2f;
    static constexpr float kOutroX = 10.0f;
    static constexpr float kOutroSeconds = 0.5f;

    engine::Ref<engine::ChangeCounter> Counter;
    int ReleaseCount = kReleaseCount;
    int DoneCount = kDoneCount;
    engine::Quaternion rotationY = engine::Quaternion::identity;

    void SetInputManager(ToiletBrushInputManager& input);
    void SetPainter(engine::GameObject& painter) { _painter = engine::Ref<engine::GameObject>(painter); }

    void Activate();

    bool IsGameFinished() const { return _isGameFinished; }
    bool IsReleasedFinger() const { return _isReleasedFinger; }
    bool IsScrubbing() const { return _discontinuousPlaying; }
    const engine::Ref<engine::GameObject>& Painter() const { return _painter; }
    const engine::Ref<ToiletBrushInputManager>& InputManager() const { return _inputManager; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnDrag(const engine::Vector3& ratio);
    void OnSelected();
    void OnRelease();
    void FinishBrush();
    int Count() const;

    engine::Ref<ToiletBrushInputManager> _inputManager;
    engine::Ref<engine::GameObject> _painter;
    float _elapsed = 0.0f;
    bool _isGameFinished = false;
    bool _isReleasedFinger = false;
    bool _discontinuousPlaying = false;
};

}  // namespace game::toiletcleaning
