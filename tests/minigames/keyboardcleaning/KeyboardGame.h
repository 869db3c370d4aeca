/*
 * Each helper walks from the running manager to its current level, that level's slime and the
 * slime's input object on every call, keeping no state of its own.
 */
#pragma once
// Read-backs of the running keyboard-cleaning mini-game for its tests.

#include <memory>
#include <stdexcept>

#include "engine/ui/PointerEvent.h"
#include "minigames/keyboardcleaning/KC_Gameplay.h"
#include "minigames/keyboardcleaning/KC_InputManager.h"
#include "minigames/keyboardcleaning/KC_LevelBehaviour.h"
#include "minigames/keyboardcleaning/KC_MinigameManager.h"
#include "minigames/keyboardcleaning/KC_SlimeBehaviour.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

struct Keyboard {
    static keyboardcleaning::KC_MinigameManager& Manager() {
        return SeededGame::Current<keyboardcleaning::KC_MinigameManager>();
    }
    static keyboardcleaning::KC_LevelBehaviour& Level() {
        auto* level = Manager()._gamePlay->CurrentLevel().Get();
        // Throwing makes a test that asks before a level exists fail with a message instead of
        // dereferencing null.
        if (!level) throw std::logic_error("no keyboard level");
        return *level;
    }
    static keyboardcleaning::KC_SlimeBehaviour& Slime() { return *Level()._slime; }
    static keyboardcleaning::KC_InputManager& Input() { return *Slime()._blendShapeNoticer; }
    // The event is shared, so a test can change its delta after the press: with fingers at x 4 and
    // 5, dragging just the first hands on 9 / screen width.
    static std::shared_ptr<engine::PointerEvent> Finger(int id, engine::Vector2 delta = {}) {
        auto e = std::make_shared<engine::PointerEvent>();
        e->pointerId = id;
        e->delta = delta;
        return e;
    }
};

}  // namespace game::test
