#pragma once
// A world with one sticker mini-game activated as the host does it (template instantiated,
// ActivateMiniGame with the variant), on small level layouts chosen by the test. Fingers go
// through the input simulator, the input system and the event system (the camera's
// PhysicsRaycaster); haptics reach a recording backend (the tool tests' rig: vibration switched
// on, the haptics' timer host in the world).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/EventSystem.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "minigames/stickerpeelandclean/PeelAndCleanLevelManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanMinigameManager.h"
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"
#include "minigames/stickerpeelandclean/StickerPeelAndCleanLevels.h"
#include "minigames/stickerpeelandclean/StickerPeelAndCleanScene.h"
#include "tests/minigames/shared/mover/ToolTestRig.h"
#include "tests/support/TestWorld.h"

namespace game::stickerpeelandclean::test {

// A phone with two stickers, left (pushed left) and right (pushed right), far enough apart that
// a finger on one never touches the other.
inline LevelLayout TwoStickerPhone(const std::string& name = "T", float blendSpeed = 2.0f) {
    LevelLayout layout;
    layout.name = name;
    layout.device = DeviceType::Phone;
    StickerLayout left;
    left.position = {-0.4f, 0.4f};
    left.size = {0.6f, 0.6f};
    left.burst = Direction::Left;
    left.blendSpeed = blendSpeed;
    StickerLayout right = left;
    right.position = {0.4f, -0.5f};
    right.burst = Direction::Right;
    layout.stickers = {left, right};
    return layout;
}

struct StickerRig : game::test::ToolTestRig {
    // Seconds the device's intro takes to reach its last event (with some margin).
    static constexpr double kIntroSeconds = 1.0;

    explicit StickerRig(std::vector<LevelLayout> layouts = {TwoStickerPhone()}, int variant = 0,
                        bool playIntro = true) {
        engine::EventSystem::Current();

        engine::GameObject& root =
            MakeStickerTemplate("StickerTest", MiniGameTypes::StickerPeelAndClean, std::move(layouts))
                .Instantiate();
        game = engine::Ref<PeelAndCleanMinigameManager>(root.GetComponent<PeelAndCleanMinigameManager>());
        game->ActivateMiniGame(variant);
        if (playIntro) world.StepSeconds(kIntroSeconds);
    }

    PeelAndCleanLevelManager& Level() const { return *game->CurrentLevel(); }
    PeelAndCleanStickerBehaviour& Sticker(int index) const {
        return *Level().Stickers[static_cast<std::size_t>(index)];
    }
    // Where the player sees sticker `index` (or any world point) on the screen.
    engine::Vector2 ScreenPoint(const engine::Vector3& world) const {
        const engine::Vector3 p = game->MiniGameCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 OnSticker(int index) const { return ScreenPoint(Sticker(index).transform().Position()); }

    engine::Ref<PeelAndCleanMinigameManager> game;
};

}  // namespace game::stickerpeelandclean::test
