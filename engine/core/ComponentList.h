#pragma once
// The components that receive one per-frame hook, kept in execution order (class order, then
// creation order). New components are merged in before the next pass, so a pass never sees a
// component created during it; dead ones and ones that turned out not to override the hook are
// swept out between passes. A pass allocates nothing.

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Bits of Component::_hooks: the per-frame lists a component is on.
namespace hooks {
inline constexpr std::uint8_t Fixed = 1;
inline constexpr std::uint8_t Update = 2;
inline constexpr std::uint8_t Late = 4;
inline constexpr std::uint8_t All = Fixed | Update | Late;
}  // namespace hooks

class ComponentList {
public:
    explicit ComponentList(std::uint8_t hookBit) : _hookBit(hookBit) {}

    void Add(Component& c);
    // Calls `call` for every started, active and enabled component still on the list.
    void Run(void (*call)(Component&));
    // Drops dead components; the world calls it before freeing them, never during a pass.
    void SweepDead() {
        _dirty = true;
        Sweep();
    }
    std::size_t Size() const { return _items.size() + _pending.size(); }

private:
    void Sweep();
    void MergePending();
    bool Keeps(const Component* c) const;

    std::uint8_t _hookBit;
    std::vector<Component*> _items;    // sorted
    std::vector<Component*> _pending;  // added since the last pass
    bool _running = false;
    bool _dirty = false;
};

}  // namespace engine
