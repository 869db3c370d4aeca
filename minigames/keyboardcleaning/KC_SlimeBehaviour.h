#pragma once
// The slime on the keyboard: drags stretch it over the keys, then a held finger bends it off.
//
// - Apply: each drag d (in screen widths) stretches one shape per axis: d.x > 0 shape 1 (right),
//   d.x < 0 shape 0 (left), d.y > 0 shape 3 (up), d.y < 0 shape 2 (down). A shape's step is
//   1200 x |d| clamped to [0, 50]; its weight takes one critically damped step (T = 0.2 s, the
//   frame time, one velocity shared by the four shapes) toward weight + step, clamped to
//   [0, 100]. Each stretch gives a soft haptic at most every 0.2 s. When the four weights add up
//   to more than 392 the dirt and the stretchable slime go, the bent slime shows in "Slime_Bend"
//   at speed 0, and the state is Remove (with a success haptic).
// - Remove: while a finger is held (pressed after the change) the bend plays at speed 0.5 with
//   soft haptics; lifted, it stops.
// - BendAnimEnd (the bend clip's end event): only in Remove: state Finish, +70 (SmallFeedback),
//   the slime comes off ("RemoveEnd" at speed 0.75), input stops, a success haptic, and
//   WorkCompleted. A later event of the same kind (the removal clip's own) pays nothing.

#include <array>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game::keyboardcleaning {

class KC_InputManager;

class KC_SlimeBehaviour final : public engine::Component {
public:
    enum class State { Apply = 0, Remove = 1, Finish = 2 };

    static constexpr float kDeltaToValueFactor = 1200.0f;
    static constexpr float kMaxBlendShapeValue = 392.0f;
    static constexpr float kSmoothTime = 0.2f;
    static constexpr float kMaxStep = 50.0f;
    static constexpr float kBendSpeed = 0.5f;
    static constexpr float kRemoveSpeed = 0.75f;
    static constexpr int kFinishScore = 70;

    // Editor-set.
    engine::Ref<KC_InputManager> _blendShapeNoticer;
    engine::Ref<engine::Animator> _animReadySlime;
    engine::Ref<engine::SkinnedMeshRenderer> _blendReadySlime;
    engine::Ref<AnimEventTriggerDetector> _animEvent;
    engine::Ref<engine::GameObject> _dirtsContainer;

    engine::Event<> WorkCompleted;

    void Initialize();
    void MeasureDrag(engine::Vector2 delta);
    void Click() { _clicked = true; }
    void Release() { _clicked = false; }
    void BendAnimEnd();
    void ApplyValueToBlend(int index, float value);
    float TotalShapeValues() const;
    void EvaluateResult();
    void Vibrate();

    State GetState() const { return _state; }
    float ShapeValue(int index) const { return _shapeValues[static_cast<std::size_t>(index)]; }
    float TotalShapeValue() const { return _totalShapeValue; }
    bool Clicked() const { return _clicked; }

protected:
    void Update() override;

private:
    std::array<float, 4> _shapeValues{};
    float _totalShapeValue = 0.0f;
    float velocity = 0.0f;
    bool _clicked = false;
    bool _vibrateEnabled = true;
    State _state = State::Apply;
};

}  // namespace game::keyboardcleaning
