#pragma once
// A world with the fan mini-game activated as the host does it (template instantiated,
// ActivateMiniGame), on a room chosen by the test. Fingers go through the input simulator, the
// input system and the event system to the template's input surface; haptics reach a recording
// backend (the tool tests' rig).

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "minigames/fancleaning/FC_FanBehaviour.h"
#include "minigames/fancleaning/FC_Gameplay.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"
#include "minigames/fancleaning/FC_RoomCleanerBehaviour.h"
#include "minigames/fancleaning/FanCleaningScene.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game::fancleaning::test {

// One cloud of each size, in list order small to big.
inline RoomLayout ThreeCloudRoom() {
    RoomLayout room;
    room.clouds = {{{-1.0f, 1.5f, 1.5f}, Size::Level1, true},
                   {{1.0f, 2.0f, 1.5f}, Size::Level2, false},
                   {{0.0f, 2.2f, 2.0f}, Size::Level3, true}};
    return room;
}

struct FanRig : game::test::ToolTestRig {
    explicit FanRig(const RoomLayout& room = ThreeCloudRoom()) {
        engine::Input::SetMultiTouchEnabled(true);
        engine::EventSystem::Current();
        engine::GameObject& root = MakeFanCleaningPrefab(room).Instantiate();
        game = engine::Ref<FC_MiniGameManager>(root.GetComponent<FC_MiniGameManager>());
        _scored = game->Scored.Subscribe([this](int amount, FeedbackType) { scored += amount, ++scores; });
        _finished = game->Finished.Subscribe([this](bool, const MiniGameManager::Parameters&) { ++finishes; });
        game->ActivateMiniGame(0);
        world.Step();
    }

    FC_Gameplay& GamePlay() const { return *game->GamePlay(); }
    FC_FanBehaviour& Fan() const { return *GamePlay().Fan(); }
    FC_SmellParticleBehaviour& Cloud(std::size_t index) const {
        return *game->transform().Find("Smell")->gameObject().GetComponent<FC_RoomCleanerBehaviour>()->Particles()[index];
    }
    static engine::Vector2 Centre() { return {270.0f, 480.0f}; }

    engine::Ref<FC_MiniGameManager> game;
    int scored = 0;
    int scores = 0;
    int finishes = 0;

private:
    engine::Subscription _scored, _finished;
};

}  // namespace game::fancleaning::test
