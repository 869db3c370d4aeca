/*
 * Starts a level's carpet and, once the beater has flown home after the last hit, runs the exit,
 * the score and the delayed end.
 */
#include "minigames/carpetgame/CarpetGame_Gameplay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/carpetgame/CarpetGame_CarpetBehaviour.h"
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"

namespace game::carpetgame {

void CarpetGame_Gameplay::InitializeGamePlay() {
    if (CarpetGame_CarpetBehaviour* carpet = _carpet.Get()) carpet->InitializeCarpet(*this);
}

void CarpetGame_Gameplay::FinishLevel() {
    if (engine::Animator* animator = _carpetAnimator.Get()) animator->SetTrigger("Exit");
    if (auto* manager = CarpetGame_MinigameManager::Instance.Get()) manager->GiveScore();
    // The callback looks the manager up again when it runs, so it holds no pointer across the
    // wait.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [] {
        if (auto* manager = CarpetGame_MinigameManager::Instance.Get()) manager->FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game::carpetgame
