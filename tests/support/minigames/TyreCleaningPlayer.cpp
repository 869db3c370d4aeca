/*
 * Supplies the tyre game's side of SprayPlayer: Game() says which game is being played, and Look()
 * gathers a fresh snapshot of the hose, its d-pad and the dirty face. Neither changes the game.
 */
#include "tests/support/minigames/TyreCleaningPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/paint/Paintable.h"
#include "minigames/tyrecleaning/TierCleaningGamePlay.h"
#include "minigames/tyrecleaning/TierCleaningInputManager.h"
#include "minigames/tyrecleaning/TierCleaningMiniGameManager.h"
#include "minigames/tyrecleaning/TyreHoseBuilder.h"

namespace game::test {

using tyrecleaning::TierCleaningMiniGameManager;

namespace {
TierCleaningMiniGameManager* Running() {
    return RunningManager<TierCleaningMiniGameManager>();
}
}  // namespace

const void* TyreCleaningPlayer::Game() const {
    TierCleaningMiniGameManager* manager = Running();
    // The address serves only as an identity; an inactive or finished game reads as null, just
    // like no game.
    return manager && manager->gameObject().ActiveInHierarchy() && !manager->IsFinished() ? manager : nullptr;
}

std::optional<SprayPlayer::View> TyreCleaningPlayer::Look() const {
    TierCleaningMiniGameManager* manager = Running();
    // Each lookup passes a null on to the next, so the single test below covers a missing link
    // anywhere in the chain.
    const tyrecleaning::TierCleaningGamePlay* play = manager ? manager->CurrentGamePlay().Get() : nullptr;
    const tyrecleaning::TierCleaningHoseController* holder = play ? play->Hose().Get() : nullptr;
    const tyrecleaning::TierCleaningInputManager* input = manager ? manager->InputManager().Get() : nullptr;
    const engine::GameObject* face = play ? play->DirtyTyre().Get() : nullptr;
    if (!holder || !input || !face || holder->IsGameFinished()) return std::nullopt;
    View view;
    view.surface = face->GetComponent<engine::Paintable>();
    view.firstStage = play->CurrentStageIndex() == 0;
    view.paintOffset = tyrecleaning::HoseLayout{}.paintOffset;
    // The offset is added along the world axes, without applying the holder's rotation.
    view.paintSpot = holder->transform().Position() + view.paintOffset;
    view.holderParent = holder->transform().Parent();
    view.box = holder->Box;
    view.dpadCentre = input->Dpad().Center();
    view.dpadRadius = input->Dpad().Radius();
    // The face's uv is its planar x and y over its outer square (radius 1).
    const engine::Transform* t = &face->transform();
    // Maps uv 0..1 to local -1..1: (0.5, 0.5) is the face's centre and (1, 0.5) is its edge at x =
    // 1. The lambda keeps a raw pointer to the transform, so it may be called only while the face
    // exists.
    view.surfacePoint = [t](float u, float v) {
        return t->TransformPoint({2.0f * (u - 0.5f), 2.0f * (v - 0.5f), 0.0f});
    };
    return view;
}

}  // namespace game::test
