/*
 * Combines nested group settings by walking from an object up to the root on every query; nothing
 * is cached, so reparenting or toggling a group counts from the next query on. A change of
 * interactability is also pushed to the selectables below, whose tint depends on it, while alpha
 * is only stored.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Calls `visit` for every active and enabled group at or above `go`, nearest first.
template <class F>
void ForEachGroup(const GameObject& go, F&& visit) {
    for (const Transform* t = &go.transform(); t; t = t->Parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->IsActiveAndEnabled()) visit(*g);
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // NaN fails both comparisons and so enters this branch too, where it becomes 0.
    if (!(alpha >= 0.0f && alpha <= 1.0f)) {
        log::Warn("canvas group '{}': alpha {} is outside 0..1; clamped", gameObject().Name(), alpha);
        alpha = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
    }
    _alpha = alpha;
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>(true)) s->RefreshTint();
}

float CanvasGroup::GroupAlpha(const GameObject& go) {
    float alpha = 1.0f;
    // Groups of 0.5 and 0.4 give 0.2; with no group the starting 1 remains.
    ForEachGroup(go, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool allows = true;
    // One group that is off decides the result, so an inner group cannot switch interaction back
    // on.
    ForEachGroup(go, [&](const CanvasGroup& g) { allows = allows && g._interactable; });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    bool allows = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allows = allows && g._blocksRaycasts; });
    return allows;
}

}  // namespace engine
