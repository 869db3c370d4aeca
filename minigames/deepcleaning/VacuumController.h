#pragma once
// The vacuum of the deep-cleaning mini-game's second stage: a painting lag-follow tool
// (PaintingVacuumMover, DeepCleaningVacuum settings: k 5, 0.05 units per pixel, no drag haptics;
// its press haptic runs at intensity 0.3, sharpness 1) whose painting tool paints the fabric
// clean. Its object starts inactive; the stage switch activates it and it subscribes to the
// vacuum's relay at its Start. The painting object is shown by the first press and stays shown.
//
// Each frame, before the follow step:
// 1. a finish asked for on the previous frame is passed on (DeepCleaningMinigameManager::
//    Instance->FinishGame()) and cleared;
// 2. once the colour counter's solid count of entry `Color` (the fabric's clean colour) is above
//    the clean threshold, the vacuum is finished (for good) and the finish is asked for.
// So the finish starts one frame after the count passes the threshold, and only once.
//
// The threshold counts texels of a 256 x 256 fabric texture: 60000 of its 65536, the fabric all
// but clean. It is scaled to the texture the fabric is painted on (kFabricTextureSize).
//
// Editor-set: the mover's fields, SetPaintObject, Color; the manager hands it the colour counter.

#include "engine/core/Ref.h"
#include "engine/paint/ColorCounter.h"
#include "minigames/shared/mover/LagFollowSettings.h"
#include "minigames/shared/mover/PaintingVacuumMover.h"

namespace game::deepcleaning {

inline constexpr int kFabricTextureSize = 256;

class VacuumController final : public PaintingVacuumMover {
public:
    static constexpr int kReferenceTexture = 256;
    static constexpr int kCleanThreshold = static_cast<int>(
        60000LL * kFabricTextureSize * kFabricTextureSize / (kReferenceTexture * kReferenceTexture));
    static constexpr float kPressIntensity = 0.3f;
    static constexpr float kPressSharpness = 1.0f;

    VacuumController()
        : PaintingVacuumMover(LagFollowSettings::DeepCleaningVacuum(), kPressIntensity, kPressSharpness) {}

    // The colour entry of the counter whose solid count measures the cleaning.
    int Color = 0;

    void SetColorCounter(const engine::Ref<engine::ColorCounter>& counter) { _colorCounter = counter; }
    const engine::Ref<engine::ColorCounter>& ColorCounter() const { return _colorCounter; }

    // The solid count of `Color` (0 without a counter).
    int CleanCount() const;
    bool IsVacuumFinished() const { return _isVacuumFinished; }
    bool IsGameFinishPending() const { return _isGameFinished; }

protected:
    void BeforeFollow() override;

private:
    engine::Ref<engine::ColorCounter> _colorCounter;
    bool _isVacuumFinished = false;
    bool _isGameFinished = false;
};

}  // namespace game::deepcleaning
