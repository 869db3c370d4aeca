#pragma once
// The dust film over the object: while active, every frame its material's colour eases toward the
// target colour by _lerpTime x frame time. OnInit takes the renderer on this object, makes the
// target its current colour and, when _activateOnEnable, activates. The colour is the renderer's
// own material (cloned on first write), so other users of the shared material keep theirs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace game::compressorcleaner {

class MatColorAlphaChanger final : public engine::Component {
public:
    float _lerpTime = 0.1f;
    bool _activateOnEnable = true;

    void OnInit();
    void Activate() { _active = true; }
    void DeActivate() { _active = false; }
    // The material's current colour (clear black without a renderer).
    engine::Color GetColor() const;
    void SetTargetAlpha(float alpha);
    void SetTargetColor(const engine::Color& color) { _targetColor = color; }
    const engine::Color& TargetColor() const { return _targetColor; }

protected:
    void Update() override;

private:
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Color _targetColor;
    bool _active = false;
};

}  // namespace game::compressorcleaner
