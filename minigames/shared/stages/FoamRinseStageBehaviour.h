#pragma once
// One stage object of a foam-and-rinse game play (FoamRinseGamePlay.h): the game play shows it
// while it is current and hands it itself. FinishCurrentStage() is for the scene (an animation or
// interface event): it asks the game play for the next stage; nothing in the code calls it, so a
// stage past the two the game play tests waits for it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class FoamRinseGamePlay;

class FoamRinseStageBehaviour final : public engine::Component {
public:
    void InitializeStage(FoamRinseGamePlay& gamePlay);
    void FinishCurrentStage();

    const engine::Ref<FoamRinseGamePlay>& GamePlay() const { return _gamePlay; }

private:
    engine::Ref<FoamRinseGamePlay> _gamePlay;
};

}  // namespace game
