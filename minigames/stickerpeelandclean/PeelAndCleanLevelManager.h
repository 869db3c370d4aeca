#pragma once
// One instantiated sticker level: the device with its stickers, the dirty surface under them and
// the cloth that wipes it. It sits on the root of each level template (StickerPeelAndCleanLevels.h).
//
// Scene fields (set by the level builder): `Stickers` (in peel-count order, at least one: the
// builder refuses a level without), `ComputerBehaviour` (the device), SetDirtyPlane (the object
// hidden at the end), `ClothController` (the cloth stage).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game::stickerpeelandclean {

class PeelAndCleanClothController;
class PeelAndCleanClothInput;
class PeelAndCleanComputerBehaviour;
class PeelAndCleanStickerBehaviour;

class PeelAndCleanLevelManager final : public engine::Component {
public:
    static constexpr float kClothDelaySeconds = 0.4f;

    // Scene fields.
    std::vector<engine::Ref<PeelAndCleanStickerBehaviour>> Stickers;
    engine::Ref<PeelAndCleanComputerBehaviour> ComputerBehaviour;
    engine::Ref<PeelAndCleanClothController> ClothController;
    void SetDirtyPlane(engine::GameObject& plane) { _dirtyPlane = engine::Ref(plane); }
    engine::GameObject* DirtyPlane() const { return _dirtyPlane.Get(); }

    // Hands the cloth its input, then gives every sticker the camera and initialises it.
    void Initialize(const engine::Ref<engine::Camera>& camera, PeelAndCleanClothInput& clothInput);
    // The intro is over: every sticker becomes interactable.
    void MakeStickersInteractable();
    // 0.4 s later (a delayed call on this object) the cloth shows.
    void ActivateCleanerTool();
    // Hides every sticker's background and the dirty plane, then sends the cloth off.
    void FinishLevel();

    // How many stickers the level lists: the peel count that starts the cloth.
    int StickerCount() const { return static_cast<int>(Stickers.size()); }

private:
    engine::Ref<engine::GameObject> _dirtyPlane;
};

}  // namespace game::stickerpeelandclean
