/*
 * Finds the front graphic under a screen point by gathering each root canvas's candidates in
 * hierarchy order and testing them from the back of that list. Collect prunes hidden subtrees
 * through HidesSubtree, which leaves Raycast only the geometric tests. The list is rebuilt from
 * the live hierarchy on each call, so changes to objects between calls need no notification.
 */
#include "engine/events/GraphicRaycast.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Looks only at components on `go` itself; ancestors are covered because Collect descends from the
// root. The root canvas is exempt from the first check, but a CanvasGroup on its object still
// counts. A disabled group hides nothing.
bool HidesSubtree(const GameObject& go, const Canvas& root) {
    for (const Canvas* c : go.GetComponents<Canvas>())
        if (c != &root && !c->IsActiveAndEnabled()) return true;
    for (const CanvasGroup* g : go.GetComponents<CanvasGroup>())
        if (g->IsActiveAndEnabled() && !g->BlocksRaycasts()) return true;
    return false;
}

// The candidate graphics of a canvas, back to front (hierarchy pre-order).
void Collect(const GameObject& go, const Canvas& root, std::vector<Graphic*>& out) {
    // Returning here drops the descendants too, so a child cannot opt back in beneath a blocked
    // group.
    if (!go.ActiveInHierarchy() || HidesSubtree(go, root)) return;
    // Parents are pushed before their children: A with children B and C gives A, B, C, which
    // Raycast tests as C, B, A.
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->RaycastTarget() && g->IsActiveAndEnabled()) out.push_back(g);
    const auto& children = go.transform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) Collect(children[i]->gameObject(), root, out);
}
}  // namespace

// `result` is written only on a hit; on false it keeps what the caller had in it.
bool GraphicRaycast::Raycast(Vector2 screenPosition, RaycastResult& result) {
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::RootCanvasesFrontToBack()) {
        const Camera* camera = canvas->EventCamera();
        if (!camera && canvas->renderMode() == RenderMode::WorldSpace) continue;  // nothing sees it
        if (camera && !camera->PixelRect().Contains(screenPosition)) continue;
        // Without this, graphics of an earlier canvas would be tested against this canvas's
        // camera.
        graphics.clear();
        Collect(canvas->gameObject(), *canvas, graphics);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            const RectTransform& rt = (*it)->rectTransform();
            Vector3 world;
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPosition, camera, world))
                continue;
            // The rectangle is defined in the transform's local space, so rotation and scale are
            // undone before the bounds test.
            const Vector3 local = rt.transform().InverseTransformPoint(world);
            if (!rt.rect().Contains(Vector2(local.x, local.y))) continue;
            result = RaycastResult{};
            result.gameObject = Ref<GameObject>((*it)->gameObject());
            result.source = RaycastResult::Source::UI;
            result.worldPosition = world;
            result.worldNormal = -rt.transform().Forward();
            result.distance = camera ? Vector3::Distance(camera->transform().Position(), world) : 0.0f;
            result.screenPosition = screenPosition;
            return true;
        }
    }
    return false;
}

}  // namespace engine
