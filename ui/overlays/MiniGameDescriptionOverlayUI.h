#pragma once
// The mini-game description overlay (MiniGameDescriptionOverlayUI): a short line telling the
// player what to do in the level's mini-game. It shows no text yet, so RestartDescription, which
// the mini-game host calls when play resumes after a meta-game scene, has nothing to show again.

#include "ui/overlays/EmptyOverlayUI.h"

namespace game {

class MiniGameDescriptionOverlayUI final : public EmptyOverlayUI {
public:
    static void RestartDescription() {}
};

}  // namespace game
