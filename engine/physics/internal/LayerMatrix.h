#pragma once
// Internal: which of the 32 layers collide with which. Symmetric; every pair collides until told
// otherwise.

#include <array>
#include <cstdint>

namespace engine::physics_detail {

class LayerMatrix {
public:
    LayerMatrix() { _rows.fill(0xFFFFFFFFu); }

    static constexpr bool Valid(int layer) { return layer >= 0 && layer < 32; }

    bool Collide(int a, int b) const { return (_rows[Index(a)] >> b) & 1u; }
    // Bit j set: layer j collides with `layer`.
    std::uint32_t Row(int layer) const { return _rows[Index(layer)]; }

    void Set(int a, int b, bool collide) {
        if (collide) {
            _rows[Index(a)] |= 1u << b;
            _rows[Index(b)] |= 1u << a;
        } else {
            _rows[Index(a)] &= ~(1u << b);
            _rows[Index(b)] &= ~(1u << a);
        }
    }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }
    std::array<std::uint32_t, 32> _rows;
};

}  // namespace engine::physics_detail
