#pragma once
// The tap target of the template mini-game: a tap (press and release on its collider, through
// the engine's pointer events and the mini-game camera's physics raycaster) finishes the
// mini-game above it with success and no parameters. While the mini-game runs the target
// breathes (a slow scale pulse) so the player sees what to tap; after the tap it pops once and
// takes no more taps.

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class TemplateFinishTarget final : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventPtr& eventData) override;

    bool WasTapped() const { return _tapped; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _tapped = false;
    engine::TweenHandle _pulse;
};

}  // namespace game
