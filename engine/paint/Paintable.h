#pragma once
// A paintable texture on the renderer of the same object (MeshRenderer or SkinnedMeshRenderer).
//
// Set-up (Prepare(), run by Start, by the first painter or counter that needs it, or by the
// caller): the texture under TextureProperty() (default "_MainTex") of the renderer's material
// slot MaterialIndex() (default 0) is the source; the paintable copies it into a texture of its
// own and puts the copy in the renderer's own material for that slot (Renderer::material(), so
// neither the source asset nor a shared material is ever modified). The texel map comes from the
// renderer's mesh, submesh MaterialIndex() (the last submesh when there are fewer), through the
// world's PaintSystem, as the mesh is at set-up. A failed set-up (no renderer, mesh, material
// slot or Texture2D under the property) is logged and leaves the paintable not ready; painting
// skips it until Start, a setter that changes its configuration, or a call of Prepare() tries
// again. Changing the property or the slot of a ready paintable prepares it again from its
// source, which discards what was painted.
//
// Reference(): the texture Restore paints toward and the default reference of change counters;
// the source texture unless SetReference() gave another (of the same size).
//
// Painting: Paint() stamps a brush at world positions in order (see PaintStamps.h), in batches of
// up to MaxStampsPerBatch stamps. Painters reach only active and enabled paintables; Paint()
// itself works on any ready one. After each batch the attached counters receive the texels it
// changed, so their counts are exact whenever Paint() returns. A counter is told to count again
// whenever the paintable is prepared anew or its reference changes. Writes that bypass the kit
// (Texture2D::SetPixel on PaintTexture()) are not seen by the counters: call their Recount()
// afterwards.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/paint/Brush.h"
#include "engine/paint/StampShape.h"
#include "engine/paint/TexelMap.h"

namespace engine {

class Texture2D;
class TexelCounter;

class Paintable final : public Component {
public:
    static constexpr const char* DefaultTextureProperty = "_MainTex";

    const std::string& TextureProperty() const { return _property; }
    void SetTextureProperty(std::string property);
    int MaterialIndex() const { return _materialIndex; }
    // A negative index is logged and ignored.
    void SetMaterialIndex(int index);

    // The effective reference: the one set, or the source texture (null before set-up).
    std::shared_ptr<Texture2D> Reference() const;
    // Null returns to the source texture. Attached counters count again.
    void SetReference(std::shared_ptr<Texture2D> reference);

    // Sets the paintable up if it is not ready; true when ready.
    bool Prepare();
    bool IsReady() const { return _ready; }
    // The last set-up failed and nothing changed since.
    bool SetupFailed() const { return _setupFailed; }

    // The texture painted (this paintable's own copy), the source it was copied from, and the map
    // it is painted through; null before set-up.
    const std::shared_ptr<Texture2D>& PaintTexture() const { return _texture; }
    const std::shared_ptr<Texture2D>& SourceTexture() const { return _source; }
    const std::shared_ptr<const TexelMap>& Map() const { return _map; }

    // Stamps `brush` at each world centre in turn and returns how many texel writes changed a
    // value. A brush radius that is not a positive number is logged and paints nothing; so is
    // Restore without a reference of the texture's size (logged once per set-up).
    std::size_t Paint(std::span<const Vector3> worldCentres, const Brush& brush);

    // Bytes this paintable holds: its texture's pixels, its map and its change buffer (the source
    // and reference textures are shared assets, not counted).
    std::size_t MemoryBytes() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class TexelCounter;
    void Attach(TexelCounter& counter);
    void Detach(const TexelCounter& counter);
    void Unprepare();
    void ResetCounters();

    std::string _property = DefaultTextureProperty;
    int _materialIndex = 0;
    std::shared_ptr<Texture2D> _reference;
    std::shared_ptr<Texture2D> _source;
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<const TexelMap> _map;
    std::vector<StampShape> _shapes;
    std::vector<TexelChange> _changes;
    std::vector<Ref<TexelCounter>> _counters;
    bool _ready = false;
    bool _setupFailed = false;
    bool _restoreWarned = false;
};

}  // namespace engine
