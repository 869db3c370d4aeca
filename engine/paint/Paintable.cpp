/*
 * Paints on a private copy of a material's texture and keeps attached counters in step with it.
 * Prepare builds the source, copy and map that painting needs, and Unprepare drops them; setters
 * that change the configuration run one and then the other. Paint prepares on demand, turns world
 * centres into stamp shapes batch by batch, and hands each batch's changed texels to the counters.
 * After a set-up or a new reference the counters start over instead.
 */
#include "engine/paint/Paintable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/paint/PaintStamps.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/StampShape.h"
#include "engine/paint/TexelCounter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

void Paintable::SetTextureProperty(std::string property) {
    if (property == _property) return;
    const bool wasReady = _ready;
    // Must run before _property changes, because it looks up the installed copy under the old
    // name. It also clears _ready, hence the saved flag, and the failure mark, so a paintable
    // whose set-up failed is tried again at the next Paint.
    Unprepare();
    _property = std::move(property);
    if (wasReady) Prepare();
}

void Paintable::SetMaterialIndex(int index) {
    if (index < 0) {
        log::Error("paintable '{}': material index {} is negative; kept {}", gameObject().Name(), index,
                   _materialIndex);
        return;
    }
    if (index == _materialIndex) return;
    const bool wasReady = _ready;
    Unprepare();
    _materialIndex = index;
    if (wasReady) Prepare();
}

std::shared_ptr<Texture2D> Paintable::Reference() const {
    return _reference ? _reference : _source;
}

void Paintable::SetReference(std::shared_ptr<Texture2D> reference) {
    _reference = std::move(reference);
    // The new reference may have another size, so a mismatch deserves a fresh warning.
    _restoreWarned = false;
    if (_ready) ResetCounters();
}

bool Paintable::Prepare() {
    if (_ready) return true;
    const std::string& name = gameObject().Name();
    auto fail = [&](std::string_view why) {
        log::Error("paintable '{}': {}; it cannot be painted", name, why);
        _setupFailed = true;
        return false;
    };
    Renderer* renderer = gameObject().GetComponent<Renderer>();
    if (!renderer) return fail("no renderer on the object");
    const std::shared_ptr<Mesh> mesh = renderer->RenderMesh();
    if (!mesh) return fail("the renderer has no mesh");
    const auto& slots = renderer->SharedMaterials();
    if (_materialIndex >= static_cast<int>(slots.size()) || !slots[_materialIndex])
        return fail(fmt::format("the renderer has no material in slot {}", _materialIndex));
    const std::shared_ptr<Material> material =
        _materialIndex == 0 ? renderer->material() : renderer->materials()[_materialIndex];

    // The cast gives null both for a missing texture and for one of another type, so one message
    // covers both.
    std::shared_ptr<Texture2D> source = std::dynamic_pointer_cast<Texture2D>(material->GetTexture(_property));
    if (!source)
        return fail(fmt::format("material '{}' has no Texture2D under '{}'", material->Name(), _property));

    // Slot 3 on a mesh with two submeshes uses submesh 1; a mesh that reports no submeshes gives
    // index 0.
    const int subMesh = std::min(_materialIndex, std::max(0, mesh->SubMeshCount() - 1));
    _map = PaintSystem::Get().MapFor(*mesh, subMesh, source->Width(), source->Height());
    if (_map->Empty())
        log::Warn("paintable '{}': mesh '{}' maps no texel of its {} x {} texture; painting changes nothing",
                  name, mesh->Name(), source->Width(), source->Height());
    _source = std::move(source);
    // `source` was moved from on the line before, so the copy is made from _source.
    _texture = std::make_shared<Texture2D>(*_source);
    _texture->SetName(_source->Name() + " (Painted)");
    _texture->MarkAllDirty();
    material->SetTexture(_property, _texture);
    _changes.reserve(4096);
    _shapes.reserve(MaxStampsPerBatch);
    _ready = true;
    _setupFailed = false;
    _restoreWarned = false;
    // Comes after the texture, map and flags are set, so a recount finds the finished state.
    ResetCounters();
    return true;
}

void Paintable::Unprepare() {
    _setupFailed = false;
    if (!_ready) return;
    // Put the source back where the copy was, if the copy is still installed there.
    if (Renderer* renderer = gameObject().GetComponent<Renderer>()) {
        const auto& slots = renderer->SharedMaterials();
        if (_materialIndex < static_cast<int>(slots.size()) && slots[_materialIndex] &&
            slots[_materialIndex]->GetTexture(_property) == _texture)
            slots[_materialIndex]->SetTexture(_property, _source);
    }
    // The reference, counters and buffers are kept, so a later Prepare carries on with them.
    _ready = false;
    _texture.reset();
    _source.reset();
    _map.reset();
}

std::size_t Paintable::Paint(std::span<const Vector3> worldCentres, const Brush& brush) {
    // A failed set-up is not retried here; otherwise a painter calling every frame would log the
    // same error every frame.
    if (worldCentres.empty() || (!_ready && (_setupFailed || !Prepare()))) return 0;
    // The negated comparison catches NaN as well as zero and negative radii; isfinite then rules
    // out infinity.
    if (!(brush.radius > 0.0f) || !std::isfinite(brush.radius)) {
        log::Error("paintable '{}': brush radius {} is not a positive number; nothing painted",
                   gameObject().Name(), brush.radius);
        return 0;
    }
    std::shared_ptr<const Texture2D> reference;  // held for the whole call
    if (brush.mode == BlendMode::Restore) {
        reference = Reference();
        const Texture2D* ref = reference.get();
        if (!ref || ref->Width() != _texture->Width() || ref->Height() != _texture->Height()) {
            if (!_restoreWarned)
                log::Warn("paintable '{}': no reference of its texture's size {} x {} to restore toward",
                          gameObject().Name(), _texture->Width(), _texture->Height());
            _restoreWarned = true;
            return 0;
        }
    }
    const StampFrame frame(transform().LocalToWorldMatrix(), *_map);
    // An object whose transform cannot be inverted, such as one scaled to zero on an axis, is
    // skipped without a message.
    if (!frame.Valid()) return 0;
    // NaN and infinite hardness count as 1, which makes the hard radius equal to the full radius.
    const float hardness = std::isfinite(brush.hardness) ? std::clamp(brush.hardness, 0.0f, 1.0f) : 1.0f;
    std::size_t written = 0;
    // 150 centres become batches of 64, 64 and 22. Batches run in stroke order, and each one
    // starts from the texels the previous one left.
    for (std::size_t first = 0; first < worldCentres.size(); first += MaxStampsPerBatch) {
        const std::size_t count = std::min<std::size_t>(MaxStampsPerBatch, worldCentres.size() - first);
        _shapes.clear();
        for (std::size_t i = 0; i < count; ++i)
            _shapes.push_back(frame.Shape(worldCentres[first + i], brush.radius, hardness));
        // The result can be ignored: the batch size is bounded by the loop and the reference's
        // size was checked above. _changes is refilled by each call, so the counters must read it
        // before the next batch.
        PaintStamps(*_texture, *_map, reference.get(), _shapes, brush, _changes);
        if (_changes.empty()) continue;
        // Counts writes rather than distinct texels: a texel changed in two batches adds two.
        written += _changes.size();
        for (std::size_t i = 0; i < _counters.size(); ++i)
            if (TexelCounter* counter = _counters[i].Get()) counter->HandleChanges(*this, _changes);
    }
    return written;
}

std::size_t Paintable::MemoryBytes() const {
    std::size_t bytes = sizeof(*this) + _changes.capacity() * sizeof(TexelChange) +
                        _shapes.capacity() * sizeof(StampShape) +
                        _counters.capacity() * sizeof(Ref<TexelCounter>);
    if (_texture) bytes += _texture->Pixels().size_bytes();
    // A map shared by several paintables is counted in full by each of them, so summing over
    // paintables counts it repeatedly.
    if (_map) bytes += _map->MemoryBytes();
    return bytes;
}

void Paintable::OnEnable() {
    PaintSystem::Get().Add(*this);
}

void Paintable::OnDisable() {
    // Unlike PaintSystem::Get(), which throws without a world, this lookup accepts that the world
    // or the system is absent; there is then no list to leave.
    if (World* world = World::TryCurrent())
        if (PaintSystem* system = world->FindSystem<PaintSystem>()) system->Remove(*this);
}

void Paintable::Start() {
    if (!_ready) Prepare();  // also retries a set-up that failed while the object was being built
}

void Paintable::Attach(TexelCounter& counter) {
    std::erase_if(_counters, [](const Ref<TexelCounter>& c) { return !c; });
    // A second attach of the same counter does nothing, since two entries would deliver every
    // change to it twice.
    for (const Ref<TexelCounter>& c : _counters)
        if (c.Get() == &counter) return;
    _counters.emplace_back(counter);
}

void Paintable::Detach(const TexelCounter& counter) {
    std::erase_if(_counters, [&](const Ref<TexelCounter>& c) { return !c || c.Get() == &counter; });
}

void Paintable::ResetCounters() {
    // A counter's recount never attaches or detaches, so the list is stable here.
    for (std::size_t i = 0; i < _counters.size(); ++i)
        if (TexelCounter* counter = _counters[i].Get()) counter->HandleReset();
}

}  // namespace engine
