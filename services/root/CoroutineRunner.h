#pragma once
// An empty component: a scene object that carries one is only the host on which the services
// start frame-driven tasks, and the tasks live as long as that object.

#include "engine/core/Component.h"

namespace Vantora::Qarvel {

class CoroutineRunner final : public engine::Component {};

}  // namespace Vantora::Qarvel
