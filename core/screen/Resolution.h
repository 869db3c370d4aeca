#pragma once
// A screen size as the screen fitting keys it: height and width in pixels. Equal when both are.

#include <compare>

namespace game {

struct Resolution {
    int H = 0;
    int W = 0;

    friend auto operator<=>(const Resolution&, const Resolution&) = default;
};

}  // namespace game
