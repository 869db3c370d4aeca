#pragma once
// An integer rectangle of texels: the corner (x, y) with the smallest coordinates and a size.
// Used for the dirty region of a texture. An empty rectangle has a width or height of 0.

#include <algorithm>

namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }

    // The smallest rectangle holding both; an empty operand is ignored.
    static constexpr RectInt Union(const RectInt& a, const RectInt& b) {
        if (a.IsEmpty()) return b;
        if (b.IsEmpty()) return a;
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
    }
    // The overlap of both, or an empty rectangle.
    static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
        const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    friend constexpr bool operator==(const RectInt& a, const RectInt& b) = default;
};

}  // namespace engine
