#pragma once
// The hashed id of a parameter or state name: the CRC-32 (IEEE 802.3, reflected, as zlib computes
// it) of the name's bytes, as a signed int. constexpr, so game code can keep precomputed ids in
// static constants (`static constexpr int kOpen = Animator::StringToHash("Open");`). Distinct
// names of one controller are checked for collisions when an animator takes the controller.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int NameHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) {
        crc ^= static_cast<std::uint8_t>(ch);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine
