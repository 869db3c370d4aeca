#pragma once
// One level of the classroom: a desk or a board with its scribbles, the eraser, where the camera
// glides at the start, and the sparkle sweep shown once the scribbles are gone.
//
// - Initialize(camera, input): the eraser takes the input (it is not enabled yet) and the level
//   listens to its OnFinished.
// - BeginCameraMove(): the camera moves to TargetCameraTransform's position and turns to its
//   angles, both in 0.35 s; when the turn ends the eraser comes in (SetReadyForScene).
// - The eraser's OnFinished: the scribble layers hide, the sparkle shows and sweeps (along z over
//   a desk, along y over a board) to EndPositionForParticle in 0.4 s; then OnFinish is raised.
//
// Editor-set (public fields): ReplaceableObjects (the three eraser models of the picker's
// variants, in variant 0's level), TargetCameraTransform, Eraser, Paintables, CleanParticle,
// EndPositionForParticle.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game::cleanclassroom {

class EraseDeskEraserBehaviour;
class EraseDeskInputManager;

class EraseDeskLevelManager final : public engine::Component {
public:
    static constexpr float kCameraSeconds = 0.35f;
    static constexpr float kSweepSeconds = 0.4f;

    engine::Event<> OnFinish;

    std::vector<engine::Ref<engine::GameObject>> ReplaceableObjects;
    engine::Ref<engine::Transform> TargetCameraTransform;
    engine::Ref<EraseDeskEraserBehaviour> Eraser;
    std::vector<engine::Ref<engine::GameObject>> Paintables;
    engine::Ref<engine::GameObject> CleanParticle;
    float EndPositionForParticle = 0.0f;

    void Initialize(const engine::Ref<engine::Camera>& camera, EraseDeskInputManager& input);
    void BeginCameraMove();

private:
    void LevelFinished();

    engine::Ref<engine::Camera> _camera;
};

}  // namespace game::cleanclassroom
