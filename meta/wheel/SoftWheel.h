#pragma once
// The free-spin wheel of the wheel of fortune level: a Wheel with a label of the free spins left
// and a rim that is green while spins are left and white when none is.
//
// SetRemainingText(left, total): the rim's materials become the single white material when
// `left` is 0 or less, else the single green one; the label reads "<left>/<total>".
//
// Editor-set fields (scene builder code): SetRemainingLabel, SetRim, SetRimMaterials.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "meta/wheel/Wheel.h"

namespace game::wheel {

class SoftWheel final : public Wheel {
public:
    void SetRemainingLabel(engine::Text& label) { _remainingText = engine::Ref<engine::Text>(label); }
    void SetRim(engine::MeshRenderer& rim) { _meshRenderer = engine::Ref<engine::MeshRenderer>(rim); }
    void SetRimMaterials(std::shared_ptr<engine::Material> green, std::shared_ptr<engine::Material> white) {
        _greenMat = std::move(green);
        _whiteMat = std::move(white);
    }

    void SetRemainingText(int left, int total);

    const engine::Ref<engine::Text>& RemainingText() const { return _remainingText; }
    const engine::Ref<engine::MeshRenderer>& Rim() const { return _meshRenderer; }
    const std::shared_ptr<engine::Material>& GreenMaterial() const { return _greenMat; }
    const std::shared_ptr<engine::Material>& WhiteMaterial() const { return _whiteMat; }

private:
    engine::Ref<engine::Text> _remainingText;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _greenMat;
    std::shared_ptr<engine::Material> _whiteMat;
};

}  // namespace game::wheel
