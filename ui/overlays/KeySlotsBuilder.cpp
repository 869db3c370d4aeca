/*
 * Assembles the default slots and flying keys, then hands both sets to the overlay. Each pass of
 * the loop makes one slot object with its socket, rim and hidden key, and one separate flying key
 * under the overlay itself. The index links them: slot i and flying key i are stored at the same
 * place in their arrays, which is how the overlay pairs them later.
 */
#include "ui/overlays/KeySlotsBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "ui/UIRootBuilder.h"
#include "ui/overlays/Floating3DBalloonBuilder.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

namespace game {

namespace {

const engine::Color kSocket{0.24f, 0.26f, 0.34f};
const engine::Color kSocketRim{0.95f, 0.96f, 0.98f};

// Gives the object a mesh and a new material of its own, so setting the colour here does not
// change other shapes.
void Shape(engine::ObjectBuilder& b, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    b.With<engine::MeshFilter>([&](engine::MeshFilter& f) { f.SetSharedMesh(mesh); });
    b.With<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        auto m = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "KeySlotLit");
        m->SetColor(color);
        m->SetFloat("_Glossiness", 0.4f);
        r.SetSharedMaterial(m);
        r.SetCastShadows(false);
    });
}

}  // namespace

void BuildKeySlots(KeySlotsRect3DOverlayUI& overlay) {
    namespace P = engine::Primitives;
    engine::Transform& parent = overlay.transform();
    std::array<engine::Ref<KeySlotRect3DOverlayUIElement>, KeySlotsRect3DOverlayUI::kSlotCount> slots;
    std::array<engine::Ref<engine::Transform>, KeySlotsRect3DOverlayUI::kSlotCount> movingKeys;
    const float r = kKeySlotSize * 0.5f;
    for (int i = 0; i < KeySlotsRect3DOverlayUI::kSlotCount; ++i) {
        engine::GameObject& go = engine::GameObject::Create("KeySlot" + std::to_string(i), &parent);
        engine::ObjectBuilder slot(go);
        slot.Child("Socket", [&](engine::ObjectBuilder& b) {
            // The quarter turn about x brings the shape's local y axis onto z. The socket sits at
            // z 12 and the rim at z 6, which keeps the two apart in depth.
            b.At({0.0f, 0.0f, 12.0f}).Euler({90.0f, 0.0f, 0.0f});
            Shape(b, P::Cylinder(r, 8.0f, 40), kSocket);
        });
        slot.Child("Rim", [&](engine::ObjectBuilder& b) {
            b.At({0.0f, 0.0f, 6.0f}).Euler({90.0f, 0.0f, 0.0f});
            Shape(b, P::Torus(r, 4.0f, 40, 8), kSocketRim);
        });
        // The resting key and the flying key use the same size, 76 * 0.78 = 59.28, so the swap on
        // arrival shows no jump in scale.
        engine::GameObject& key = BuildKeyModel("ActiveKey", go.transform(), kKeySlotSize * 0.78f);
        key.transform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f});
        key.SetActive(false);
        auto& element = go.AddComponent<KeySlotRect3DOverlayUIElement>();
        // Subtracting 1 centres a row of three: the x offsets are -88, 0 and 88, leaving 88 - 76 =
        // 12 between neighbours. Another slot count needs another offset here.
        element.RectTransform = engine::Rect((static_cast<float>(i) - 1.0f) * kKeySlotSpacing,
                                             -kKeySlotsTopInset, kKeySlotSize, kKeySlotSize);
        element.Anchor = {0.5f, 1.0f};
        element.Pivot = {0.5f, 1.0f};
        element.SetActiveKey(engine::Ref<engine::GameObject>(key));
        // Runs after the socket, rim and key have been added, since the recursion can reach just
        // the children that exist by then.
        SetLayerRecursively(go, kUILayer);
        slots[i] = engine::Ref<KeySlotRect3DOverlayUIElement>(element);

        engine::GameObject& moving =
            BuildKeyModel("MovingKey" + std::to_string(i), parent, kKeySlotSize * 0.78f);
        moving.SetActive(false);
        movingKeys[i] = engine::Ref<engine::Transform>(moving.transform());
    }
    // Handed over after the loop, because the setters copy the whole arrays and later changes to
    // these locals would not reach the overlay.
    overlay.SetKeySlots(slots);
    overlay.SetMovingKeys(movingKeys);
}

}  // namespace game
