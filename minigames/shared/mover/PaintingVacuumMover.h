#pragma once
// A lag-follow tool that paints as it goes (a vacuum or sucker carrying a painting tool of the
// painting kit): the mover of LagFollowMover.h with the settings of its tool (drag-speed haptics
// at the settings' intensity) and these press and release effects:
//
// - Press: a heavy impact; a continuous haptic for 99 s, hosted by the tool and threaded, at the
//   tool's press intensity and sharpness (by default the drag-haptics intensity and 0.13); the
//   painting object is shown. It stays shown after the release, so the tool
//   keeps painting where it rests.
// - Release: the continuous haptic and every other haptic stop, then a soft impact.
//
// Editor-set: the mover's fields and SetPaintObject (optional: without it the tool only moves).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "minigames/shared/mover/LagFollowMover.h"

namespace game {

class PaintingVacuumMover : public LagFollowMover {
public:
    static constexpr float kPressSharpness = 0.13f;
    static constexpr float kPressSeconds = 99.0f;

    explicit PaintingVacuumMover(const LagFollowSettings& settings)
        : PaintingVacuumMover(settings, settings.DragHapticIntensity.value_or(0.0f), kPressSharpness) {}
    PaintingVacuumMover(const LagFollowSettings& settings, float pressIntensity, float pressSharpness)
        : LagFollowMover(settings), _pressIntensity(pressIntensity), _pressSharpness(pressSharpness) {}

    void SetPaintObject(const engine::Ref<engine::GameObject>& paint) { _paintObject = paint; }
    const engine::Ref<engine::GameObject>& PaintObject() const { return _paintObject; }

protected:
    void OnToolPressed() override;
    void OnToolReleased() override;

private:
    engine::Ref<engine::GameObject> _paintObject;
    float _pressIntensity;
    float _pressSharpness;
};

}  // namespace game
