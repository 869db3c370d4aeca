/*
 * Turns a clip's separate curves into writes on the animated hierarchy. Bind resolves each curve's
 * path once and gathers curves of the same target, kind and name into one group, keeping curve
 * indices rather than values. Apply evaluates those indices at a clip time and writes each group
 * whole, so it must be given the clip that Bind saw. Components without a curve are filled from
 * the target's current value, or for rotation from the angles stored at bind time.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::anim_detail {

namespace {
using P = AnimatedProperty;
}  // namespace

void ClipBinding::Bind(const AnimationClip& clip, Transform& root, std::string_view ownerName) {
    _groups.clear();
    _bound = true;
    const auto& curves = clip.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& c = curves[i];
        Kind kind;
        int component = 0;
        // Kinds are told apart by ranges of the enum's values, so its enumerators must stay in the
        // order tested here. A component is the distance from the first enumerator of its range.
        const int p = static_cast<int>(c.property);
        if (p <= static_cast<int>(P::LocalPositionZ)) {
            kind = Kind::Position;
            component = p - static_cast<int>(P::LocalPositionX);
        } else if (p <= static_cast<int>(P::LocalEulerZ)) {
            kind = Kind::Rotation;
            component = p - static_cast<int>(P::LocalEulerX);
        } else if (p <= static_cast<int>(P::LocalScaleZ)) {
            kind = Kind::Scale;
            component = p - static_cast<int>(P::LocalScaleX);
        } else if (c.property == P::Active) {
            kind = Kind::Active;
        } else if (p <= static_cast<int>(P::ColorA)) {
            kind = Kind::Color;
            component = p - static_cast<int>(P::ColorR);
        } else {
            kind = Kind::BlendShape;
        }

        Transform* target = c.path.empty() ? &root : root.Find(c.path);
        if (!target) {
            log::Warn("animator on '{}': clip '{}' animates '{}', which is not there; skipped", ownerName,
                      clip.Name(), c.path);
            continue;
        }
        Group* group = nullptr;
        for (Group& g : _groups)
            if (g.kind == kind && g.target.Get() == target && g.name == c.name) group = &g;
        if (!group) {
            // The angles are stored now because Euler angles read back from a rotation may return
            // as a different triple for the same orientation.
            _groups.push_back(
                Group{kind, Ref<Transform>(*target), c.name, {-1, -1, -1, -1}, target->LocalEulerAngles()});
            group = &_groups.back();
        }
        // With two curves for one component, the later one wins.
        group->curves[component] = static_cast<int>(i);
    }
}

void ClipBinding::Apply(const AnimationClip& clip, float time, const std::function<bool()>& keepGoing) const {
    const auto& curves = clip.Curves();
    auto value = [&](const Group& g, int component, float fallback) {
        const int index = g.curves[component];
        // No curve, or an index beyond this clip's curves, leaves the fallback.
        if (index < 0 || static_cast<std::size_t>(index) >= curves.size()) return fallback;
        return curves[static_cast<std::size_t>(index)].curve.Evaluate(time);
    };
    // Index loop: the group list is never changed during Apply (a rebind only marks it stale).
    for (std::size_t gi = 0; gi < _groups.size(); ++gi) {
        const Group& g = _groups[gi];
        Transform* t = g.target.Get();
        if (!t) continue;
        switch (g.kind) {
            case Kind::Position: {
                Vector3 v = t->LocalPosition();
                for (int k = 0; k < 3; ++k) v[k] = value(g, k, v[k]);
                t->SetLocalPosition(v);
                break;
            }
            case Kind::Rotation: {
                Vector3 e = g.restEuler;
                for (int k = 0; k < 3; ++k) e[k] = value(g, k, e[k]);
                t->SetLocalEulerAngles(e);
                break;
            }
            case Kind::Scale: {
                Vector3 v = t->LocalScale();
                for (int k = 0; k < 3; ++k) v[k] = value(g, k, v[k]);
                t->SetLocalScale(v);
                break;
            }
            case Kind::Active: {
                GameObject& go = t->gameObject();
                // A curve value of 0.5 or more means active. SetActive is called only on a change,
                // as it can run other code.
                const bool active = value(g, 0, go.ActiveSelf() ? 1.0f : 0.0f) >= 0.5f;
                if (go.ActiveSelf() != active) {
                    go.SetActive(active);
                    // That code may have destroyed the animator, so a false ends the method before
                    // anything else is read.
                    if (!keepGoing()) return;
                }
                break;
            }
            case Kind::Color: {
                Renderer* r = t->gameObject().GetComponent<Renderer>();
                if (!r) break;
                // Starting from the renderer's own block keeps its other overrides, and the shared
                // material stays unchanged. Channels without a curve come from the block, else the
                // material, else white.
                MaterialPropertyBlock block;
                r->GetPropertyBlock(block);
                Color c = Color::white;
                if (block.HasColor(g.name)) {
                    c = block.GetColor(g.name);
                } else if (auto m = r->SharedMaterial(); m && m->HasProperty(g.name)) {
                    c = m->GetColor(g.name);
                }
                for (int k = 0; k < 4; ++k) c[k] = value(g, k, c[k]);
                block.SetColor(g.name, c);
                r->SetPropertyBlock(block);
                break;
            }
            case Kind::BlendShape: {
                auto* skinned = t->gameObject().GetComponent<SkinnedMeshRenderer>();
                if (!skinned || !skinned->SharedMesh()) break;
                const int index = skinned->SharedMesh()->GetBlendShapeIndex(g.name);
                // A negative index means the mesh has no shape of that name, and the group is
                // passed over.
                if (index >= 0)
                    skinned->SetBlendShapeWeight(index, value(g, 0, skinned->GetBlendShapeWeight(index)));
                break;
            }
        }
    }
}

}  // namespace engine::anim_detail
