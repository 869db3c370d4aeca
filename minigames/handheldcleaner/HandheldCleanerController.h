#pragma once
// The hand-held vacuum tool: the lag-follow mover (LagFollowMover, HandheldCleaner settings: k 5,
// 0.05 units per pixel, the tool body yawing while the tool is right of x 0) with the tool's
// switch.
//
// - Press of the finger: the suction trigger's collider is enabled, the switch indicator turns
//   green (SwitchButtonColors::On), the running effect at the mouth shows and a heavy impact
//   haptic is requested.
// - Release: the collider is disabled, the indicator turns red (SwitchButtonColors::Off) and the
//   running effect hides.
//   Items already caught finish their flight and are still counted.
//
// The indicator colour is written into the renderer's shared material, so every renderer sharing
// that material changes with it: each tool's scene gives its indicator a material of its own.
//
// Editor-set (builder code): the mover's fields (LagFollowMover.h), SetHandheldCleaner (the
// tool's suction trigger), SetSwitchIndicator (the indicator's renderer) and SetRunningEffect. A
// missing trigger, indicator or effect is skipped on press and release; the mover still moves.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/shared/mover/LagFollowMover.h"
#include "minigames/shared/suction/SuctionSwitch.h"

namespace game::handheldcleaner {

class HandheldVacuumCleaner;

class HandheldCleanerController final : public LagFollowMover {
public:
    using SwitchButtonColors = game::SwitchButtonColors;

    HandheldCleanerController();

    void SetHandheldCleaner(const engine::Ref<HandheldVacuumCleaner>& trigger) { _handheldCleaner = trigger; }
    void SetSwitchIndicator(const engine::Ref<engine::MeshRenderer>& indicator) { _meshRenderer = indicator; }
    // An object shown while the vacuum runs (the stream of specks at the mouth); optional.
    void SetRunningEffect(const engine::Ref<engine::GameObject>& effect) { _runningEffect = effect; }

protected:
    void OnToolPressed() override;
    void OnToolReleased() override;

private:
    void SetSwitch(bool on);

    engine::Ref<HandheldVacuumCleaner> _handheldCleaner;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::GameObject> _runningEffect;
};

}  // namespace game::handheldcleaner
