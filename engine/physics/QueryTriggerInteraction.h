#pragma once
// Whether a physics query reports trigger colliders. UseGlobal follows the world default, which
// is to report them (as the familiar engine ships), so it behaves as Collide.

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
