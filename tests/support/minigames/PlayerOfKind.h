#pragma once
// The scripted player of each mini-game kind, for tests that play whatever level comes next
// (the built-in order played through, an input script recorded from a play).

#include <memory>

#include "core/config/MiniGameTypes.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

// A fresh player of `kind`; null for a kind that has no scripted player.
std::unique_ptr<MiniGamePlayer> PlayerOfKind(MiniGameTypes kind);

}  // namespace game::test
