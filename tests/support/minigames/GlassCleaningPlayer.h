#pragma once
// The scripted player of the glass-cleaning mini-game (SprayPlayer.h): it holds a finger down below
// the window and steers the spray bottle spot by spot over the pane while it pulses, then the
// squeegee over what is still dirty, through the input simulator only.

#include "tests/support/minigames/SprayPlayer.h"

namespace game::test {

class GlassCleaningPlayer final : public SprayPlayer {
public:
    explicit GlassCleaningPlayer(engine::Vector2 pressAt = {190.0f, 230.0f}) : SprayPlayer(pressAt) {}

protected:
    const void* Game() const override;
    std::optional<View> Look() const override;
};

}  // namespace game::test
