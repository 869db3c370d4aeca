#pragma once
// The distance between two texel values that the counters' tolerances are measured in: the
// largest difference of any of the four 8-bit channels (alpha included), 0..255. A tolerance of
// 0 means "exactly equal".

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/math/Color.h"

namespace engine {

inline int ChannelDistance(Color32 a, Color32 b) {
    const int dr = std::abs(int(a.r) - int(b.r));
    const int dg = std::abs(int(a.g) - int(b.g));
    const int db = std::abs(int(a.b) - int(b.b));
    const int da = std::abs(int(a.a) - int(b.a));
    const int rg = dr > dg ? dr : dg;
    const int ba = db > da ? db : da;
    return rg > ba ? rg : ba;
}

inline bool SameTexel(Color32 a, Color32 b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// How many of the n texels a[i] are bit-identical to b[i] (to b[0] for every i when `single`),
// four at a time: the inner loop of the counters' full counts.
inline std::size_t CountSame(const Color32* a, const Color32* b, std::size_t n, bool single) {
    using W4 = std::uint32_t __attribute__((vector_size(16)));
    using S4 = std::int32_t __attribute__((vector_size(16)));
    S4 same = S4{};
    W4 key = W4{} + std::bit_cast<std::uint32_t>(b[0]);
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        W4 x;
        std::memcpy(&x, a + i, sizeof x);
        if (!single) std::memcpy(&key, b + i, sizeof key);
        same -= static_cast<S4>(x == key);  // a true lane is -1
    }
    std::size_t count = static_cast<std::size_t>(same[0]) + static_cast<std::size_t>(same[1]) +
                        static_cast<std::size_t>(same[2]) + static_cast<std::size_t>(same[3]);
    for (; i < n; ++i) count += SameTexel(a[i], single ? b[0] : b[i]) ? 1 : 0;
    return count;
}

// Whether a and b are within `tolerance` of each other (0: bit-identical).
inline bool WithinTolerance(Color32 a, Color32 b, int tolerance) {
    return tolerance <= 0 ? SameTexel(a, b) : ChannelDistance(a, b) <= tolerance;
}

}  // namespace engine
