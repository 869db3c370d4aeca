#pragma once
// Builds the user-interface root of the main scene and returns its UIManager (not yet
// initialised: GameManager calls UIManager::Initialize during start-up).
//
// The root is a screen-space overlay canvas scaled for a 540 x 960 portrait screen (its scaler
// matches width and height halfway, so the layout keeps its proportions on other phones), on the
// UI layer. Below it, back to front: the floating-area keeper with the overlays parent and the
// three balloon overlays, the heads-up panel (the start panel), the key slots and description
// overlays, the level-end popup, the HeavenParticles transition, and the feedback toast on top.
// Every screen is built inactive; the switchboard opens them. The build runs in one wake batch,
// so every component wakes after the whole root is wired.
//
// A 3D camera whose culling mask holds the UI layer would also draw the particle transition's
// particle system (in canvas pixels, far outside a scene's view); scene cameras should leave the
// UI layer out.

#include "engine/core/Transform.h"
#include "ui/manager/UIManager.h"

namespace game {

inline constexpr int kUILayer = 5;

UIManager& BuildUIRoot(engine::Transform* parent = nullptr);

}  // namespace game
