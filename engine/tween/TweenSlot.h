#pragma once
// One slot of the tween pool (internal to engine/tween): the state of one tween, delayed call or
// sequence. Slots live in a std::deque inside TweenSystem, so a slot never moves while a
// callback stored in it runs, and a slot that ended is only reset and reused once no update and
// no callback of the pool is running.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween_detail {

enum class Kind : std::uint8_t {
    Move,           // world position; from/to xyz
    MoveLocal,      // local position
    MoveAxis,       // one world coordinate (axis 0..2); from/to x
    MoveLocalAxis,  // one local coordinate
    Rotate,         // world Euler angles, per-component interpolation
    RotateLocal,    // local Euler angles
    RotateAround,   // about a local axis: to.xyz = axis, to.w = degrees, from = base rotation
    Scale,          // local scale
    Value,          // from/to packed in a Vector4, delivered through `setter`
    Call,           // a delayed call: only its completion
    Sequence,       // runs `steps` in order
};

enum class State : std::uint8_t { Free, Active, Retired };

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

// A sequence step: a member tween, or a delay when tween.IsNone().
struct Step {
    TweenId tween;
    double delay = 0;  // seconds left of a delay step
};

struct Slot {
    std::uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Call;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool useCurve = false;
    bool ignoreTimeScale = false;
    bool stepped = false;  // has had an update (so it can no longer join a sequence)
    bool started = false;  // its delay ran out: start values captured, OnStart ran
    std::uint8_t axis = 0;
    std::int8_t direction = 1;
    int passesLeft = 1;  // passes still to play, this one included; -1 endless
    double duration = 0;
    double elapsed = 0;
    double delay = 0;
    std::uint32_t parent = kNoSlot;  // the sequence slot that drives this tween
    std::shared_ptr<Liveness> host;
    Ref<Transform> target;
    Vector4 from;
    Vector4 to;
    AnimationCurve curve;
    std::function<void(const Vector4& value, float ratio)> setter;
    std::function<void()> onStart;
    std::function<void(float ratio)> onUpdate;
    std::function<void()> onLoop;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    std::size_t stepIndex = 0;
};

}  // namespace engine::tween_detail
