#pragma once
// Scene content of the heads-up panel, along the top of the screen: the restart button (a round
// accent button with a circular arrow) and under it the vibration button (a phone with vibration
// marks when on, struck through when off) on the left, the level caption on a white pill in the
// middle, and the primary money on a white pill with the gold coin on the right. Built inactive:
// UIManager opens it as the start panel.

#include "engine/core/Transform.h"
#include "ui/panels/GamePanelUI.h"

namespace game {

GamePanelUI& BuildGamePanel(engine::Transform& parent);

}  // namespace game
