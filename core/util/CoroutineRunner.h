#pragma once
// An empty component whose only use is to host frame-driven tasks: code that has no component of
// its own to start a task on creates an object with a CoroutineRunner and starts the task there,
// so the task lives exactly as long as that object.
//
// The services layer, which the game builds on, already has this component; the game uses the
// same class under its own name rather than a second one.

#include "services/root/CoroutineRunner.h"

namespace game {

using CoroutineRunner = Vantora::Qarvel::CoroutineRunner;

}  // namespace game
