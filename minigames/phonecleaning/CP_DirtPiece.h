#pragma once
// Marks a dirt piece on the phone: the only kind of object a cleaning stick's trigger picks up.
// Anything else that reaches the trigger (the phone, a prop with a collider) is left where it is.

#include "engine/core/Component.h"

namespace game::phonecleaning {

class CP_DirtPiece final : public engine::Component {};

}  // namespace game::phonecleaning
