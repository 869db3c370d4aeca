#pragma once
// Per-axis locks of a rigidbody, combinable with |. Axes are world axes: a frozen position axis
// keeps that coordinate of the body fixed, a frozen rotation axis stops turning about it. The
// values match the familiar engine's, so scene data can carry them as numbers.

#include <cstdint>

namespace engine {

enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
// True when every bit of `flags` is set in `c`.
constexpr bool HasConstraint(RigidbodyConstraints c, RigidbodyConstraints flags) {
    return (c & flags) == flags;
}

}  // namespace engine
