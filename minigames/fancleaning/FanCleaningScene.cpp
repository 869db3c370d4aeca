/*
 * Builds the template of the fan game: one root object carrying the manager and the gameplay, with
 * light, camera, canvas, room, fan and clouds beneath it. The parts are made in the order their
 * links need: the input component before the fan that takes it, the fan before the cleaner is
 * handed to it, and the gameplay before the manager refers to it. Both overloads end in the one
 * that takes a layout, which first checks that the room can end.
 */
#include "minigames/fancleaning/FanCleaningScene.h"

#include "core/config/MiniGameTypes.h"
#include "core/minigame/template/TemplateMiniGameScene.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/log/Log.h"
#include "minigames/fancleaning/FC_FanBehaviour.h"
#include "minigames/fancleaning/FC_Gameplay.h"
#include "minigames/fancleaning/FC_InputManager.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"
#include "minigames/fancleaning/FC_RoomCleanerBehaviour.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::fancleaning {

using engine::ObjectBuilder;

namespace {

// Late morning through the window: a soft sun from the upper front and a warm room.
const stage::Lighting kRoomLight{.skyTop = {0.58f, 0.79f, 0.98f},
                                 .skyHorizon = {0.97f, 0.95f, 0.90f},
                                 .skyGround = {0.95f, 0.90f, 0.82f},
                                 .ambient = {0.44f, 0.41f, 0.37f},
                                 .sunColor = {1.0f, 0.96f, 0.88f},
                                 .sunEuler = {40.0f, 20.0f, 0.0f},
                                 .sunIntensity = 0.8f};

// Into the room from its open side: the fan high in the portrait screen, the clouds in the
// middle, the floor in the thumb's third.
const stage::CameraPose kRoomCamera{.position = {0.0f, 2.6f, -4.3f},
                                    .euler = {-2.0f, 0.0f, 0.0f},
                                    .fieldOfView = 58.0f,
                                    .background = {0.99f, 0.94f, 0.84f}};

}  // namespace

engine::Prefab MakeFanCleaningPrefab() {
    return MakeFanCleaningPrefab(DefaultRoom());
}

engine::Prefab MakeFanCleaningPrefab(const RoomLayout& layout) {
    // Checked before the prefab is made, so a layout with, say, only small clouds yields the
    // template stage, still under the FanCleaning game type.
    if (!HasFinishingCloud(layout)) {
        engine::log::Error("Fan room refused: it has no cloud of the largest size, so it could never end; "
                           "its levels play the template stage");
        return MakeTemplateMiniGamePrefab(MiniGameTypes::FanCleaning);
    }
    // The layout is copied into the builder: the parameter may refer to a temporary, such as the
    // DefaultRoom() result above, which is gone once that call returns.
    return engine::Prefab("FanCleaning", [layout](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<FC_MiniGameManager>();
        manager.SetGameType(MiniGameTypes::FanCleaning);
        stage::ApplyLighting(root, manager, kRoomLight);
        manager.SetCamera(engine::Ref<engine::Camera>(stage::AddCamera(root, kFanCameraName, kRoomCamera)));

        engine::Canvas& canvas = stage::AddCanvas(root, "FanCanvas");
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        const engine::Ref<FC_InputManager> input(surface.AddComponent<FC_InputManager>());

        BuildRoom(root);
        FC_FanBehaviour& fan = BuildCeilingFan(root, layout, input);
        fan.SetCleaner(engine::Ref<FC_RoomCleanerBehaviour>(BuildSmell(root, layout)));

        auto& gamePlay = rootObject.AddComponent<FC_Gameplay>();
        gamePlay.SetFan(engine::Ref<FC_FanBehaviour>(fan));
        // The burst's object is handed to the gameplay from inside its own builder, where `b`
        // gives access to it.
        root.Child(kCleanParticleName, [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, {0.0f, 1.6f, 1.6f}, 1.0f);
            gamePlay.SetCleanParticle(engine::Ref<engine::GameObject>(b.Get()));
        });
        manager.SetGamePlay(engine::Ref<FC_Gameplay>(gamePlay));

        // Comes last, once the parts are wired; a placed copy stays off until something activates
        // its root.
        rootObject.SetActive(false);
    });
}

}  // namespace game::fancleaning
