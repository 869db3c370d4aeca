#pragma once
// The eraser that rubs the scribbles off a desk or a board.
//
// - SetReadyForScene(): a desk eraser slides along x to 0 (0.3 s, ease-out cubic); a board eraser
//   moves and turns to its place on the board (0.3 s). When it arrives its target is its position
//   and it is enabled; before that presses and drags do nothing (and the painter stays off).
// - Press (enabled): a heavy impact, the drag haptics on, the painter on.
// - Release (enabled): the painter off, the crumbs stop, the drag haptics off, haptics stopped,
//   a medium impact.
// - Drag (enabled, not finished), each drag event:
//   1. drag haptics while the finger is down: d = the drag's x movement when above 0, else 1;
//      a board eraser ticks at 0.45 x min(d, 40) / 40 (sharpness 0.25), a desk eraser at
//      0.6 x min(d, 30) / 30 (sharpness 0.3);
//   2. the clean test (PaintThreshold: counted and below PaintBias): the eraser stops taking
//      input, the crumbs stop, it slides out (x - 1 in 0.3 s, then x = 15 in 0.3 s) and OnFinished
//      is raised, once;
//   3. the target: the self-relative drag target (SelfRelativeTarget.h) on x and, by
//      PositionSet, on y (an upright board) or z (a flat desk), in the box MinX..MaxX, MinYZ..MaxYZ.
// - Every frame while enabled and not finished: the eraser blends toward the target by frame time
//   x Smooth (0.5); at rest the crumbs stop (a board eraser's also hide), in motion a desk eraser's
//   crumbs emit 100 a second and a board eraser's show.
//
// Editor-set: ChangeCounter, SetPainter, Particles, PaintBias, Smooth, StepSize,
// SetTargetBoardEraserLocation, PositionSet, EraserType, MinX, MaxX, MinYZ, MaxYZ.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/shared/paint/PaintThreshold.h"

namespace game::cleanclassroom {

class EraseDeskInputManager;

enum class EraserType { DeskEraser = 0, BoardEraser = 1 };
enum class PositionSet { AxisY = 0, AxisZ = 1 };

class EraseDeskEraserBehaviour final : public engine::Component {
public:
    static constexpr float kDefaultPaintBias = 65000.0f;
    static constexpr float kCrumbRate = 100.0f;

    engine::Event<> OnFinished;

    // Editor-set.
    engine::Ref<engine::ChangeCounter> ChangeCounter;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
    float PaintBias = kDefaultPaintBias;
    float Smooth = 0.5f;
    float StepSize = 0.05f;
    cleanclassroom::PositionSet PositionSet = PositionSet::AxisZ;
    cleanclassroom::EraserType EraserType = EraserType::DeskEraser;
    float MinX = -1.0f, MaxX = 1.0f, MinYZ = -1.0f, MaxYZ = 1.0f;
    void SetPainter(const engine::Ref<engine::GameObject>& painter) { _painter = painter; }
    void SetTargetBoardEraserLocation(const engine::Ref<engine::Transform>& t) { _targetBoardEraserLocation = t; }

    bool Enable = false;

    void Initialize(EraseDeskInputManager& input);
    void SetReadyForScene();
    void Deactivate();
    void HandleParticlesEmission(float percentage, float rate);
    void SetParticles(bool isActive);

    bool IsGameFinished() const { return _isGameFinished; }
    const engine::Vector3& TargetMovementPosition() const { return _targetMovementPosition; }
    const engine::Ref<engine::GameObject>& Painter() const { return _painter; }
    float CurrentRate() const { return _currentRate; }

protected:
    void Update() override;

private:
    void OnObjectSelected();
    void OnObjectRelease();
    void OnObjectDragged(const engine::Vector2& delta);
    void Unsubscribe();

    engine::Ref<EraseDeskInputManager> _brushInputManager;
    engine::Ref<engine::GameObject> _painter;
    engine::Ref<engine::Transform> _targetBoardEraserLocation;
    PaintThreshold _clean;
    engine::Vector3 _targetMovementPosition;
    engine::Vector3 _finalPosition;
    bool _isGameFinished = false;
    bool _continuousPlaying = false;
    float _currentRate = 0.0f;
};

}  // namespace game::cleanclassroom
