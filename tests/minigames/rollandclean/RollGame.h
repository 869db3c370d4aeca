/*
 * Each accessor starts again from the mini-game that is running at the moment of the call and
 * walks down from manager to controller, level, roller movement and rigidbody. Nothing is stored
 * between calls. Everything below the controller goes through Level(), so those calls need a level
 * that has already started.
 */
#pragma once
// Read-backs of the running roll-and-clean mini-game for its tests.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/rollandclean/CleanerTrigger.h"
#include "minigames/rollandclean/RollAndCleanController.h"
#include "minigames/rollandclean/RollAndCleanLevel.h"
#include "minigames/rollandclean/RollAndCleanLevels.h"
#include "minigames/rollandclean/RollAndCleanMiniGameManager.h"
#include "minigames/rollandclean/RollerController.h"
#include "minigames/rollandclean/surfacewalker/PlayerMovement.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

struct Roll {
    static rollandclean::RollAndCleanMiniGameManager& Manager() {
        return SeededGame::Current<rollandclean::RollAndCleanMiniGameManager>();
    }
    static rollandclean::RollAndCleanController& Controller() { return *Manager().controller; }
    static rollandclean::RollAndCleanLevel& Level() {
        auto* level = Controller().CurrentLevel().Get();
        // The controller has no current level while a front offer is still open before play, so
        // this throws with a message instead of dereferencing null.
        if (!level) throw std::logic_error("no roll-and-clean level");
        return *level;
    }
    static SurfaceWalker::PlayerMovement& Movement() { return *Level().RollerController()->_playerMovement; }
    static engine::Rigidbody& Body() { return *Movement().Rigid; }
    // The dirt flecks still lying on the floor.
    static std::vector<engine::GameObject*> LyingDirt() {
        // A fleck counts only while it hangs under the dirt parent with an enabled box, so one
        // already picked up drops out. Whether it is active is not checked.
        std::vector<engine::GameObject*> lying;
        for (engine::Transform* fleck : Level().DirtsParent()->Children())
            if (auto* box = fleck->gameObject().GetComponent<engine::BoxCollider>(); box && box->Enabled())
                lying.push_back(&fleck->gameObject());
        return lying;
    }
    static engine::Collider& PickUp() {
        engine::Transform* pickUp = Body().transform().Find(rollandclean::kPickUpName);
        if (!pickUp) throw std::logic_error("no pick-up trigger");
        return *pickUp->gameObject().GetComponent<engine::Collider>();
    }
};

}  // namespace game::test
