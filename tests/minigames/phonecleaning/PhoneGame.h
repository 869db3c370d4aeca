#pragma once
// The whole game playing the phone-cleaning mini-game, for its tests: a fresh data directory seeded
// with a level order, and read-backs of the running level (its stages, sticks, triggers and dirt)
// and the one thing the tests do that a finger cannot: put a dirt piece into a stick's trigger.

#include <stdexcept>
#include <vector>

#include "core/config/LevelIDs.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "minigames/phonecleaning/CP_DirtPiece.h"
#include "minigames/phonecleaning/CP_Gameplay.h"
#include "minigames/phonecleaning/CP_MinigameManager.h"
#include "minigames/phonecleaning/CP_StageBehaviour.h"
#include "minigames/phonecleaning/CP_StickController.h"
#include "minigames/phonecleaning/CP_StickInteractionController.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {

class PhoneGame : public SeededGame {
public:
    explicit PhoneGame(LevelIDs id = LevelIDs::AEa)
        : SeededGame(MiniGameTypes::PhoneCleaning, {.order = {id, LevelIDs::Na}}) {}

    static phonecleaning::CP_MinigameManager& Manager() { return Current<phonecleaning::CP_MinigameManager>(); }
    static phonecleaning::CP_Gameplay& Play() {
        auto* play = Manager().CurrentGameplay().Get();
        if (!play) throw std::logic_error("no game play");
        return *play;
    }
    static phonecleaning::CP_StageBehaviour& Stage(int i) { return *Play().Stages().at(static_cast<std::size_t>(i)); }
    static phonecleaning::CP_StickController& Stick(int i) { return *Stage(i).Stick(); }
    static phonecleaning::CP_StickInteractionController& Trigger(int i) { return *Stage(i).Interaction(); }
    // The dirt pieces of stage i still lying on the phone.
    static std::vector<phonecleaning::CP_DirtPiece*> PiecesLeft(int i) {
        std::vector<phonecleaning::CP_DirtPiece*> left;
        for (auto* piece : Stage(i).gameObject().GetComponentsInChildren<phonecleaning::CP_DirtPiece>(true))
            if (piece->gameObject().GetComponent<engine::Collider>()->Enabled()) left.push_back(piece);
        return left;
    }

    // Runs until stage i's stick steers.
    bool RunUntilSteering(int i) {
        return world->RunUntil([i] { return Stage(i).gameObject().ActiveSelf() && !Stick(i).IsGameFinished(); }, 10.0);
    }
    // Puts `object` where stage i's stick has its trigger and lets a physics step see it.
    void PutInTrigger(engine::GameObject& object, int i) {
        object.transform().SetPosition(Trigger(i).transform().Position());
        world->Step(3);
    }
};

}  // namespace game::test
