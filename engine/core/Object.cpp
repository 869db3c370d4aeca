/*
 * Gives each object an increasing id and a liveness record, and routes the two static destroy
 * calls to virtual ones: one deferred and ignored when repeated, the other run at once and
 * followed by garbage collection.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : _life(std::make_shared<Liveness>()), _instanceId(g_nextInstanceId++) { _life->target = this; }

Object::~Object() { _life->target = nullptr; }

void Object::Destroy(Object& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    object.RequestDestroy();
}

void Object::DestroyImmediate(Object& object) {
    object._destroyRequested = true;
    object.DestroyNow();
    if (World* w = World::TryCurrent()) w->CollectGarbage();
}

}  // namespace engine
