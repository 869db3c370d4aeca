#pragma once
// The cloth of one sticker level: once every sticker is off, the player drags the cloth over the
// dirty surface, its painting tool wipes the dirt off, and when few enough dirty texels remain
// the controller raises OnFinished, once.
//
// Scene fields (set by BuildClothStage, ClothStage.h): `Color`, the change counter of the dirty
// surface against its clean reference (its count is the number of texels still dirty);
// SetPaintObject, the cloth's painting tool (inactive until the first touch); the box `MinX`,
// `MaxX` (world x) and `MinY`, `MaxY` (world z, not y) the cloth's centre stays in; and the
// tunables SetPaintBias (finish threshold, default 5000), SetSmooth (follow factor, default 1)
// and SetStepSize (world units per pixel of finger movement, default 0.1).
//
// Flow: Initialize(input) subscribes to the input's three events; Activate() shows the cloth and
// the input surface; the first touch switches the painting tool on for good (it goes on cleaning
// where the cloth rests); each drag moves the cloth one smoothed step toward the dragged target
// (x by screen x, z by screen y, clamped to the box; the step is the frame time x smooth share of
// the way) and then tests the finish; Deactivate() unsubscribes, hides the input surface and plays
// the exit: a small scale pop (+0.01 over 0.1 s) together with a lift of 0.1 in world y over
// 0.2 s, and when the lift ends, a shrink to nothing over 0.15 s (exponential ease-out).
//
// The finish test runs on drag events only, so a count that drops under the threshold while the
// cloth rests finishes on the next move. It needs a counted counter: a counter that has not
// counted yet reads 0, and finishing on that would end the stage before any wiping. Without a
// counter the stage never finishes (logged once).
//
// Haptics: a soft impact on touch down; a transient tick per drag whose sharpness follows the
// upward finger speed (dy clamped to 1..35, sharpness dy / 35; downward moves give the weakest);
// on release all haptics stop and a medium impact plays.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"

namespace game::stickerpeelandclean {

class PeelAndCleanClothInput;

class PeelAndCleanClothController final : public engine::Component {
public:
    static constexpr float kDefaultPaintBias = 5000.0f;
    static constexpr float kDefaultSmooth = 1.0f;
    static constexpr float kDefaultStepSize = 0.1f;

    // Raised once, by the drag on which the dirt count is first seen under the threshold.
    engine::Event<> OnFinished;

    // Scene fields.
    engine::Ref<engine::ChangeCounter> Color;
    float MinX = 0.0f;
    float MaxX = 0.0f;
    float MinY = 0.0f;  // world z
    float MaxY = 0.0f;  // world z

    void SetPaintObject(engine::GameObject* paintObject) {
        _paintObject = engine::Ref<engine::GameObject>(paintObject);
    }
    engine::GameObject* PaintObject() const { return _paintObject.Get(); }
    void SetPaintBias(float bias) { _paintBias = bias; }
    float PaintBias() const { return _paintBias; }
    void SetSmooth(float smooth) { _smooth = smooth; }
    float Smooth() const { return _smooth; }
    void SetStepSize(float stepSize) { _stepSize = stepSize; }
    float StepSize() const { return _stepSize; }

    // Stores the input, subscribes to its events and aims at the cloth's current world position.
    void Initialize(PeelAndCleanClothInput& input);
    // Shows the cloth and activates the input surface (which then starts routing, multi-touch on).
    void Activate();
    // Unsubscribes, deactivates the input surface and plays the exit animation.
    void Deactivate();

    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    bool IsContinuousPlaying() const { return _continuousPlaying; }
    bool IsFinished() const { return _isVacuumFinished; }

    // The sharpness of the drag tick for a vertical finger movement of dy pixels.
    static float DragSharpness(float dy);

private:
    void OnSelected();
    void OnDrag(const engine::Vector2& movement);
    void OnRelease();
    // The finish test of a drag.
    void CheckFinished();
    void Unsubscribe();

    engine::Ref<PeelAndCleanClothInput> _clothInputManager;
    engine::Ref<engine::GameObject> _paintObject;
    engine::Vector3 _targetMovementPosition;
    bool _isVacuumFinished = false;
    bool _continuousPlaying = false;
    bool _missingCounterLogged = false;
    float _paintBias = kDefaultPaintBias;
    float _smooth = kDefaultSmooth;
    float _stepSize = kDefaultStepSize;
};

}  // namespace game::stickerpeelandclean
