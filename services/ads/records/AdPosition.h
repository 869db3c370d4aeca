#pragma once
// Banner anchors on the screen.

#include <cstdint>

namespace Vantora::Qarvel {

enum class AdPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
};

}  // namespace Vantora::Qarvel
