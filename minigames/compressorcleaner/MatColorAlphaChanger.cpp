/*
 * Eases the renderer's material colour toward a stored target, covering a fraction of the
 * remaining gap each frame, so the change slows as it gets closer.
 */
#include "minigames/compressorcleaner/MatColorAlphaChanger.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace game::compressorcleaner {

// Until this has run the renderer reference is empty and Update returns at once. The target starts
// as the current colour, so activation alone changes nothing visible.
void MatColorAlphaChanger::OnInit() {
    _renderer = engine::Ref<engine::MeshRenderer>(gameObject().GetComponent<engine::MeshRenderer>());
    if (!_renderer) engine::log::Error("MatColorAlphaChanger: no mesh renderer on {}", gameObject().Name());
    _targetColor = GetColor();
    if (_activateOnEnable) Activate();
}

engine::Color MatColorAlphaChanger::GetColor() const {
    auto* renderer = _renderer.Get();
    if (!renderer || !renderer->SharedMaterial()) return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    return renderer->SharedMaterial()->GetColor("_Color");
}

// Red, green and blue come from the colour shown now, not from the earlier target, so a colour
// fade still under way stops and just alpha goes on.
void MatColorAlphaChanger::SetTargetAlpha(float alpha) {
    engine::Color color = GetColor();
    color.a = alpha;
    _targetColor = color;
}

void MatColorAlphaChanger::Update() {
    auto* renderer = _renderer.Get();
    if (!_active || !renderer) return;
    const engine::Color now = GetColor();
    renderer->material()->SetColor(engine::Color::Lerp(now, _targetColor, _lerpTime * engine::Time::DeltaTime()));
}

}  // namespace game::compressorcleaner
