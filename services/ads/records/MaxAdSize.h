#pragma once
// Banner sizes the mediation can be asked for.

#include <cstdint>

namespace Vantora::Qarvel {

enum class MaxAdSize : std::int32_t {
    Width300Height50 = 0,
    Width300Height250 = 1,
    Width320Height50 = 2,
    Width336Height280 = 3,
    Width468Height60 = 4,
    Width728Height90 = 5,
    Width970Height90 = 6,
    Width970Height250 = 7,
    ScreenWidthHeight50 = 8,
    ScreenWidthHeight90 = 9,
    ScreenWidthHeight250 = 10,
    ScreenWidthHeight280 = 11,
};

}  // namespace Vantora::Qarvel
