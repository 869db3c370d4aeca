/*
 * Runs one per-frame hook over a sorted array of components. Add only appends to a pending list,
 * which Run sweeps and merges before it starts walking. During the pass, deaths and cleared hook
 * bits just set _dirty, and the next sweep does the removal.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

namespace {
// Order -1000 with serial 9 comes before order 0 with serial 3; serials decide only between equal
// orders.
bool Before(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationSerial() < b->CreationSerial();
}
}  // namespace

void ComponentList::Add(Component& c) { _pending.push_back(&c); }

bool ComponentList::Keeps(const Component* c) const { return !c->_dead && (c->_hooks & _hookBit); }

void ComponentList::MergePending() {
    if (_pending.empty()) return;
    std::erase_if(_pending, [this](Component* c) { return !Keeps(c); });
    std::sort(_pending.begin(), _pending.end(), Before);
    // Creation serials grow, so within one execution order new components go last.
    if (_items.empty() || Before(_items.back(), _pending.front())) {
        _items.insert(_items.end(), _pending.begin(), _pending.end());
    } else {
        // Marks where the two sorted runs meet, as inplace_merge needs. Orders 0, 5 joined by a
        // new 0 become 0, 0, 5, the newcomer second.
        std::size_t mid = _items.size();
        _items.insert(_items.end(), _pending.begin(), _pending.end());
        std::inplace_merge(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(mid), _items.end(), Before);
    }
    _pending.clear();
}

void ComponentList::Sweep() {
    // Erasing mid-pass would shift items under Run's index; _dirty stays set for the next sweep.
    if (_running) return;
    if (_dirty) {
        std::erase_if(_items, [this](Component* c) { return !Keeps(c); });
        _dirty = false;
    }
    std::erase_if(_pending, [this](Component* c) { return !Keeps(c); });
}

void ComponentList::Run(void (*call)(Component&)) {
    Sweep();
    MergePending();
    _running = true;
    const std::size_t n = _items.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _items[i];
        // Disabled or unstarted components are passed over but keep their place for later passes.
        if (!c->_enableCalled || !c->_started) continue;
        if (c->_dead || !(c->_hooks & _hookBit)) {
            _dirty = true;
            continue;
        }
        call(*c);
        // The base hook clears the bit when the class does not override it.
        if (!(c->_hooks & _hookBit)) _dirty = true;
    }
    _running = false;
}

}  // namespace engine
