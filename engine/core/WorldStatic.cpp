/*
 * Links each static into a doubly linked list on construction and unlinks it in constant time on
 * destruction; ResetAll walks the list from the newest registration.
 */
#include "engine/core/WorldStatic.h"

namespace engine {

namespace {
WorldStatic*& Head() {
    static WorldStatic* head = nullptr;
    return head;
}
}  // namespace

WorldStatic::WorldStatic() {
    _next = Head();
    if (_next) _next->_prev = this;
    Head() = this;
}

WorldStatic::~WorldStatic() {
    if (_prev) _prev->_next = _next;
    else Head() = _next;
    if (_next) _next->_prev = _prev;
}

void WorldStatic::ResetAll() {
    for (WorldStatic* s = Head(); s; s = s->_next) s->ResetForNewWorld();
}

}  // namespace engine
