#pragma once
// The analytics backends an event can be addressed to.

#include <cstdint>

namespace Vantora::Qarvel {

enum class AnalyticPlatform : std::int32_t {
    GameAnalytics = 0,  // the design-event backend
    Firebase = 1,       // the event backend: typed parameters and the user properties
    Facebook = 2,       // the social network's app-events backend
};

}  // namespace Vantora::Qarvel
