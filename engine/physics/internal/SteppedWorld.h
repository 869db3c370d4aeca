#pragma once
// Internal: Bullet's discrete dynamics world with a hook around the constraint solver. When the
// solver is about to run, the collision detection of the step is complete and the bodies still
// carry their pre-contact velocities: the scene reads the contacts there (impact velocities for
// collision events) and hides the points the solver must not respond to.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class BulletScene;

class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                 btCollisionConfiguration* configuration, BulletScene& scene)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), _scene(scene) {}

    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    BulletScene& _scene;
};

}  // namespace engine::physics_detail
