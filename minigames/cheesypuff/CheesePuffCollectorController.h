#pragma once
// The cheese-puff collector: the lag-follow mover (LagFollowMover, CheesePuffCollector settings:
// k 5, 0.05 units per pixel, the body yawing while the tool is right of x -0.7) with the
// collector's suction trigger and switch.
//
// - Subscribed (at Start): the animator's "Open" plays (the collector comes into the picture).
// - Press: the suction switch goes on (SuctionSwitch.h: collider enabled, indicator green) and a
//   heavy impact is requested. Release: the switch goes off; items in flight still count.
//
// Editor-set: the mover's fields, SetCollector, SetSwitchIndicator.

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/shared/mover/LagFollowMover.h"
#include "minigames/shared/suction/CheesePuffCollector.h"
#include "minigames/shared/suction/SuctionSwitch.h"

namespace game::cheesypuff {

class CheesePuffCollectorController final : public LagFollowMover {
public:
    CheesePuffCollectorController();

    void SetCollector(const engine::Ref<CheesePuffCollector>& collector) { _collector = collector; }
    void SetSwitchIndicator(const engine::Ref<engine::MeshRenderer>& indicator) { _meshRenderer = indicator; }
    const engine::Ref<CheesePuffCollector>& Collector() const { return _collector; }

protected:
    void OnSubscribed() override { Animate(true); }
    void OnToolPressed() override;
    void OnToolReleased() override;

private:
    engine::Ref<CheesePuffCollector> _collector;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

}  // namespace game::cheesypuff
