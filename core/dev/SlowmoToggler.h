#pragma once
// Switches the game to slow motion for tuning: Slowmo(true) sets the time scale to 0.25,
// Slowmo(false) back to 1. A target for scene events (a toggle or a button); it keeps no state, so
// the time scale stays as set until something else changes it.

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace game {

class SlowmoToggler final : public engine::Component {
public:
    static constexpr float kSlowTimeScale = 0.25f;

    void Slowmo(bool slowmo) { engine::Time::SetTimeScale(slowmo ? kSlowTimeScale : 1.0f); }
};

}  // namespace game
