#pragma once
// Base of everything that lives in an engine world and can be destroyed: game objects and
// components. Each object owns a small shared liveness record; `Ref<T>` handles hold that record,
// not the object, so a handle reads as empty the moment its target is destroyed and can never
// dangle.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// The shared liveness record of one object. `target` is cleared when the object is destroyed.
struct Liveness {
    Object* target = nullptr;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A number unique within the process, in creation order.
    std::uint64_t InstanceId() const { return _instanceId; }

    // True once Destroy() was asked for (the object still exists until the end of the frame).
    bool IsDestroying() const { return _destroyRequested; }

    const std::shared_ptr<Liveness>& Life() const { return _life; }

    // Deferred destruction at the end of the current frame (a game object takes its components
    // and children with it). Safe to call repeatedly.
    static void Destroy(Object& object);
    // Immediate destruction, for tests and editor-like set-up code.
    static void DestroyImmediate(Object& object);

protected:
    Object();

private:
    friend class World;
    virtual void RequestDestroy() = 0;
    virtual void DestroyNow() = 0;

    std::shared_ptr<Liveness> _life;
    std::uint64_t _instanceId;
    bool _destroyRequested = false;
};

}  // namespace engine
