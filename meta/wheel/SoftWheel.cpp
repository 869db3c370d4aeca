/*
 * Shows the free spins left on the rim and on the label, each skipped alone when its reference is
 * empty.
 */
#include "meta/wheel/SoftWheel.h"

#include <string>

namespace game::wheel {

void SoftWheel::SetRemainingText(int left, int total) {
    if (engine::MeshRenderer* rim = _meshRenderer.Get()) rim->SetSharedMaterials({left <= 0 ? _whiteMat : _greenMat});
    if (engine::Text* label = _remainingText.Get()) label->SetText(std::to_string(left) + "/" + std::to_string(total));
}

}  // namespace game::wheel
