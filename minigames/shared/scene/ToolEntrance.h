#pragma once
// The animator controller of a tool that slides into the picture and out again: its child at
// `path` (the tool's content) waits `drop` units below its place in "Hidden" (the default state),
// rises into place on the trigger "Enter" and sinks back on "Exit". `extraTriggers` adds triggers
// that only the tool's own code sets (a spray bottle's "Play" and "Stop"), so setting them is not
// an error. `enterTrigger` and `exitTrigger` rename the two triggers (a tool that opens and
// closes: "Open" and "Close").

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace game::stage {

std::shared_ptr<const engine::AnimatorController> MakeToolEntranceController(
    const std::string& path, float drop, const std::vector<std::string>& extraTriggers = {},
    const std::string& enterTrigger = "Enter", const std::string& exitTrigger = "Exit");

}  // namespace game::stage
