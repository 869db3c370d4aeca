#pragma once
// One piece of dust on the surface: a dynamic body that the blower's magnet pushes and the walls
// take, and that disappears once.
//
// - Initialize() fetches the piece's physics body and animator (Rigidbody() returns the body).
// - Disappear(): does nothing when the piece is already disappearing; else it marks itself
//   disappearing, cancels its shrink if one runs, asks for a heavy-impact haptic, starts a 1 s
//   scale of its object to zero (held in _waitTween) and raises OnDisappeared(*this) at once, so
//   the piece counts the moment it starts to shrink. When the shrink has ended the piece is
//   destroyed: a body of zero size would go on falling through the floor for the rest of the
//   level.
// - DisappearOverTime(): Disappear() unless already disappearing (an entry point for scene
//   events; no code of the mini-game calls it).

#include "core/util/TweenWrapper.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game::blowclean {

class Dust final : public engine::Component {
public:
    static constexpr float kShrinkSeconds = 1.0f;

    engine::Event<Dust&> OnDisappeared;

    void Initialize();
    void Disappear();
    void DisappearOverTime();

    engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    bool IsDisappearing() const { return _disappearing; }

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Animator> _animator;
    TweenWrapper _waitTween;
    bool _disappearing = false;
};

}  // namespace game::blowclean
