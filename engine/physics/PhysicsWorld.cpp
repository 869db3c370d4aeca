/*
 * Owns the Bullet scene and hooks its step and event delivery into two separate frame phases.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/BulletScene.h"
#include "engine/time/Time.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : _scene(std::make_unique<physics_detail::BulletScene>()) {
    world.AddPhaseHandler(FramePhase::PhysicsStep, [this] { _scene->Step(Time::FixedDeltaTime()); });
    world.AddPhaseHandler(FramePhase::PhysicsCallbacks, [this] { _scene->DispatchEvents(); });
}

// Defined here because unique_ptr needs the complete BulletScene type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().GetSystem<PhysicsWorld>();
}

}  // namespace engine
