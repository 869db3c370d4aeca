#pragma once
// The sink mini-game's input, on its full-screen input surface: the routed finger's drags pump
// the plunger in use (Plunger::OnDragged) and its release does what Plunger::OnReleased does; a
// press, other fingers and finger changes do nothing. One finger at a time.
//
// The manager gives it the plunger in use (SetPlunger); without one the events are ignored.

#include "core/input/PlayerInputBase.h"
#include "engine/core/Ref.h"

namespace game::pumpthesink {

class Plunger;

class PumpTheSinkInput final : public PlayerInputBase {
public:
    void SetPlunger(engine::Ref<Plunger> plunger) { _plunger = std::move(plunger); }
    const engine::Ref<Plunger>& CurrentPlunger() const { return _plunger; }

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr&) override {}
    void OnObjectDragged(const PointerEventPtr& eventData) override;
    void OnObjectSelected(const PointerEventPtr&) override {}
    void OnObjectReleased(const PointerEventPtr& eventData) override;
    void OnFingerChanged(const PointerEventPtr&, int) override {}
    void InitOnActivate() override {}

private:
    engine::Ref<Plunger> _plunger;
};

}  // namespace game::pumpthesink
