#include "minigames/rollandclean/CleanerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/rollandclean/RollAndCleanController.h"
#include "minigames/rollandclean/RollAndCleanLevel.h"

namespace game::rollandclean {

void CleanerTrigger::OnEnable() {
    _controller = RollAndCleanController::Instance;
}

bool CleanerTrigger::IsDirt(const engine::GameObject& piece) const {
    const RollAndCleanController* controller = _controller.Get();
    const RollAndCleanLevel* level = controller ? controller->CurrentLevel().Get() : nullptr;
    const engine::Transform* dirts = level ? level->DirtsParent().Get() : nullptr;
    return dirts && piece.transform().Parent() == dirts;
}

void CleanerTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& piece = other.gameObject();
    auto* box = piece.GetComponent<engine::BoxCollider>();
    if (!box || !box->Enabled() || !IsDirt(piece)) return;
    // The destroy is deferred to the end of the frame: the box is disabled first, so a second
    // contact in this step cannot count the piece again.
    box->SetEnabled(false);
    engine::Object::Destroy(*box);
    piece.transform().SetParent(&transform(), true);
    if (auto* controller = _controller.Get()) controller->OnDirtClean();
}

}  // namespace game::rollandclean
