#pragma once
// A component scenes may carry on a cleaner's input object; it does nothing when it starts or on
// any frame.

#include "engine/core/Component.h"

namespace game::scenehelpers {

class CleanerInputsHandler final : public engine::Component {};

}  // namespace game::scenehelpers
