#pragma once
// Builds the tutorial hand overlay below `parent` (the UI root): a full-screen rectangle that
// catches no touches, and inside it the hand, drawn in code (a white pointing hand with a dark
// outline, an aqua cuff and a ring that pulses under the fingertip on a press), anchored at the
// overlay's bottom-left corner with its pivot on the fingertip. The hand starts hidden.
//
// The hand's animator (MakeTutorialHandController, game time) has the triggers "Free", "Drag",
// "Click" and "DragEnd": "Free" bobs the hand gently, "Click" presses it with a pulse of the ring
// (looping), "Drag" holds it pressed with the ring shown, "DragEnd" lifts it. Its default state
// "Idle" shows the hand at rest. Every image of the hand is in the overlay's graphics list.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> MakeTutorialHandController();
TutorialHandOverlayUI& BuildTutorialHandOverlay(engine::Transform& parent);

}  // namespace game
