#pragma once
// One level of the compressor-cleaner mini-game (a template the controller instantiates): the
// nozzle, the dirt pieces whose cleaning is reported, the level's animator with its start and
// finish triggers, the dust film, the camera's play pose and the models of the three nozzles.
//
// Editor-set (public fields, set by the level builder).

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game::compressorcleaner {

class MatColorAlphaChanger;
class ParticleTrigger;
class ToolController;

class CompressorCleanerLevel final : public engine::Component {
public:
    engine::Ref<compressorcleaner::ToolController> _toolController;
    std::vector<engine::Ref<ParticleTrigger>> _particleList;
    engine::Ref<engine::Animator> _levelAnimator;
    std::string _startAnimationKey = "Start";
    std::string _finishAnimationKey = "Finish";
    float _startAnimWaitDuration = 1.0f;
    float _finishAnimWaitDuration = 1.0f;
    engine::Ref<MatColorAlphaChanger> _bigDirt;
    engine::Ref<engine::Transform> _cameraAnimParent;
    std::array<engine::Ref<engine::Transform>, 3> _tools;

    const engine::Ref<compressorcleaner::ToolController>& ToolController() const { return _toolController; }
    const std::vector<engine::Ref<ParticleTrigger>>& ParticleList() const { return _particleList; }
    const engine::Ref<MatColorAlphaChanger>& BigDirt() const { return _bigDirt; }
    float StartAnimWaitDuration() const { return _startAnimWaitDuration; }
    float FinishAnimWaitDuration() const { return _finishAnimWaitDuration; }
    const engine::Ref<engine::Transform>& CameraAnimParent() const { return _cameraAnimParent; }
    const std::array<engine::Ref<engine::Transform>, 3>& Tools() const { return _tools; }

    void StartAnimation();
    void FinishAnimation();
};

}  // namespace game::compressorcleaner
