/*
 * Passes the steps of the mini-game on to the parts of one level: setup, waking the stickers,
 * showing the cloth and clearing up at the end. References are looked up when used and an empty
 * one is skipped, so the other parts still get their step. The caller decides the order; nothing
 * here tracks progress.
 */
#include "minigames/stickerpeelandclean/PeelAndCleanLevelManager.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/stickerpeelandclean/PeelAndCleanStickerBehaviour.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"

namespace game::stickerpeelandclean {

void PeelAndCleanLevelManager::Initialize(const engine::Ref<engine::Camera>& camera,
                                          PeelAndCleanClothInput& clothInput) {
    if (PeelAndCleanClothController* cloth = ClothController.Get())
        cloth->Initialize(clothInput);
    else
        engine::log::Error("Sticker level '{}' has no cloth: it cannot be finished", gameObject().Name());
    for (const engine::Ref<PeelAndCleanStickerBehaviour>& ref : Stickers) {
        PeelAndCleanStickerBehaviour* sticker = ref.Get();
        if (!sticker) continue;
        // The sticker aims its selection ray through this camera, so it is set before
        // MakeStickersInteractable lets a finger select.
        sticker->Camera = camera;
        sticker->Initialize();
    }
}

void PeelAndCleanLevelManager::MakeStickersInteractable() {
    for (const engine::Ref<PeelAndCleanStickerBehaviour>& ref : Stickers)
        if (PeelAndCleanStickerBehaviour* sticker = ref.Get()) sticker->IsInteractable = true;
}

void PeelAndCleanLevelManager::ActivateCleanerTool() {
    // The cloth is looked up when the delay ends, so a reference that is empty by then is skipped.
    engine::Tween::DelayedCall(gameObject(), kClothDelaySeconds, [this] {
        if (PeelAndCleanClothController* cloth = ClothController.Get()) cloth->Activate();
    });
}

void PeelAndCleanLevelManager::FinishLevel() {
    for (const engine::Ref<PeelAndCleanStickerBehaviour>& ref : Stickers) {
        const PeelAndCleanStickerBehaviour* sticker = ref.Get();
        if (!sticker) continue;
        if (engine::GameObject* background = sticker->BackgroundOfSticker.Get()) background->SetActive(false);
    }
    if (engine::GameObject* plane = _dirtyPlane.Get()) plane->SetActive(false);
    if (PeelAndCleanClothController* cloth = ClothController.Get()) cloth->Deactivate();
}

}  // namespace game::stickerpeelandclean
