#pragma once
// A world with one sticker level's cloth stage and the mini-game's cloth input, as the mini-game
// builds them: the dirty surface and the cloth under a level object, the input surface on the
// mini-game canvas, the cloth initialised with the input and activated. Fingers go through the
// input simulator, the input system and the event system. Haptics reach a recording backend
// (the tool tests' rig: the player data with the vibration switch on and the haptics' timer host
// are in the world).

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/events/EventSystem.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/stickerpeelandclean/cloth/ClothStage.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"

namespace game::stickerpeelandclean::test {

// Screen pixels (the test screen is 540 x 960); the input surface covers all of it.
inline constexpr engine::Vector2 kScreenCentre{270.0f, 480.0f};

struct ClothRig : game::test::ToolTestRig {
    explicit ClothRig(const ClothLayout& layout = {}) {
        engine::EventSystem::Current();

        engine::ObjectBuilder root(engine::GameObject::Create("StickerMiniGame"));
        input = BuildClothInput(stage::AddCanvas(root, "MiniGameCanvas"));
        root.Child("Level", [&](engine::ObjectBuilder& level) { cloth = BuildClothStage(level, layout); });
        cloth->Initialize(*input);
        _finished = cloth->OnFinished.Subscribe([this] { ++finishes; });
        cloth->Activate();
        world.Step();  // the input surface starts: wired to the pointer events, multi-touch on
    }

    engine::ChangeCounter& Counter() const { return *cloth->Color; }
    engine::Vector3 ClothPosition() const { return cloth->transform().Position(); }

    engine::Ref<PeelAndCleanClothInput> input;
    engine::Ref<PeelAndCleanClothController> cloth;
    int finishes = 0;

private:
    engine::Subscription _finished;
};

}  // namespace game::stickerpeelandclean::test
