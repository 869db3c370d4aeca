/*
 * Supplies the two answers SprayPlayer asks of a concrete game, both read afresh from the running
 * manager, with nothing stored here. Game gives an identity for the game in play, and Look gathers
 * the tool, its movement box, the d-pad and the pane into one View.
 */
#include "tests/support/minigames/GlassCleaningPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "minigames/glasscleaning/GlassCleaningGamePlay.h"
#include "minigames/glasscleaning/GlassCleaningInputManager.h"
#include "minigames/glasscleaning/GlassCleaningMiniGameManager.h"
#include "minigames/glasscleaning/GlassToolBuilder.h"

namespace game::test {

using glasscleaning::GlassCleaningMiniGameManager;

namespace {
GlassCleaningMiniGameManager* Running() {
    return RunningManager<GlassCleaningMiniGameManager>();
}
}  // namespace

const void* GlassCleaningPlayer::Game() const {
    GlassCleaningMiniGameManager* manager = Running();
    return manager && manager->gameObject().ActiveInHierarchy() && !manager->IsFinished() ? manager : nullptr;
}

std::optional<SprayPlayer::View> GlassCleaningPlayer::Look() const {
    GlassCleaningMiniGameManager* manager = Running();
    const glasscleaning::GlassCleaningGamePlay* play = manager ? manager->CurrentGamePlay().Get() : nullptr;
    const glasscleaning::GlassCleaningInstrumentController* holder =
        play ? play->Instrument().Get() : nullptr;
    const engine::GameObject* pane = play ? play->DirtyGlass().Get() : nullptr;
    const auto* input =
        manager ? manager->gameObject().GetComponentInChildren<glasscleaning::GlassCleaningInputManager>()
                : nullptr;
    // Without a holder, a pane and an input manager, or outside the holder's started and
    // unfinished span, there is no view; the stage and d-pad reads below rely on these checks.
    if (!holder || !pane || !input || holder->IsGameFinished() || !holder->IsGameStarted())
        return std::nullopt;
    const auto* filter = pane->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return std::nullopt;
    View view;
    view.surface = pane->GetComponent<engine::Paintable>();
    view.firstStage = play->CurrentStageIndex() == 0;
    const glasscleaning::ToolLayout layout;
    // Stage 0 paints from the spray's offset and other stages from the blade's, so the paint spot
    // matches the tool in use.
    view.paintOffset = view.firstStage ? layout.sprayOffset : layout.bladeOffset;
    view.paintSpot = holder->transform().Position() + view.paintOffset;
    view.holderParent = holder->transform().Parent();
    view.box = holder->CurrentDatas();
    view.dpadCentre = input->Dpad().Center();
    view.dpadRadius = input->Dpad().Radius();
    // The pane is a plane: uv (0, 0) at its local -x -z corner, spanning its mesh's bounds.
    const engine::Vector3 size = filter->SharedMesh()->bounds().size();
    const engine::Transform* t = &pane->transform();
    // Here uv (0.5, 0.5) gives the pane's local origin and (1, 0) its +x -z corner, which holds
    // for a mesh centred on that origin. The lambda keeps a plain pointer to the transform, so it
    // must not outlive the pane.
    view.surfacePoint = [t, size](float u, float v) {
        return t->TransformPoint({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.z});
    };
    return view;
}

}  // namespace game::test
