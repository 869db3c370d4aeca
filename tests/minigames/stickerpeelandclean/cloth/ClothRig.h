#pragma once
// A world with one sticker level's cloth stage and the mini-game's cloth input, as the mini-game
// builds them: the dirty surface and the cloth under a level object, the input surface on the
// mini-game canvas, the cloth initialised with the input and activated. Fingers go through the
// input simulator, the input system and the event system. Haptics reach a recording backend
// (the player data with the vibration switch on and the haptics' timer host are in the world).

#include <memory>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/game/AssetsManager.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/events/EventSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/input/InputSimulator.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/storage/PlayerPrefs.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/stickerpeelandclean/cloth/ClothStage.h"
#include "tests/support/TestWorld.h"

namespace game::stickerpeelandclean::test {

// Screen pixels (the test screen is 540 x 960); the input surface covers all of it.
inline constexpr engine::Vector2 kScreenCentre{270.0f, 480.0f};

struct ClothRig {
    explicit ClothRig(const ClothLayout& layout = {}) {
        engine::PlayerPrefs::Open(world.DataDir());
        engine::PlayerPrefs::SetInt(GameData::VIBRATIONKEY, 1);
        engine::GameObject::Create("GameDataManager").AddComponent<GameDataManager>().Initialize();
        engine::GameObject::Create("AssetsManager").AddComponent<AssetsManager>().Initialize();
        engine::Haptics::SetBackend(haptics);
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

    engine::test::TestWorld world;
    std::shared_ptr<engine::RecordingHapticsBackend> haptics =
        std::make_shared<engine::RecordingHapticsBackend>();
    engine::InputSimulator fingers;
    engine::Ref<PeelAndCleanClothInput> input;
    engine::Ref<PeelAndCleanClothController> cloth;
    int finishes = 0;

private:
    engine::Subscription _finished;
};

}  // namespace game::stickerpeelandclean::test
