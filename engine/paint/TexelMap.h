#pragma once
// The texel-to-surface map of one mesh and texture size: for every texel whose centre lies in a
// triangle of the mesh's UV layout, the point of the surface it shows, in the mesh's local space,
// indexed by a uniform grid so a stamp visits only the texels near the brush.
//
// Building: each triangle is rasterised in UV space onto the texture grid (texel (x, y) has its
// centre at uv ((x + 0.5) / w, (y + 0.5) / h); a centre on an edge belongs to the triangle), and
// its local position is interpolated from the triangle's vertices. A texel two triangles cover at
// the same point (its centre on their shared edge: closer than 1/20 of a texel pitch) is kept
// once; a texel covered by other parts of the mesh too (mirrored or overlapping UVs, such as the
// six faces of a box that each span 0..1) gets one entry per part, so painting any of those
// parts paints it (a stroke reaching two of them moves the texel once for each). UVs outside
// 0..1 do not wrap: texels outside the texture are not mapped. Texels no triangle covers store
// nothing.
//
// Layout (10 bytes per entry, about 10 MB for a fully covered 1024 x 1024 texture), as
// separate arrays so a stamp measures distances four entries at a time:
// - positions are quantised to 16 bits per axis over the covered surface's bounding box (at least
//   64 steps per texel pitch when a texture of up to 1024 texels spans the surface), with the
//   texel as 16-bit x and y; Position() gives the dequantised point, which is what painting
//   measures;
// - entries are sorted by grid cell, and inside a cell by texel index, so painting walks
//   contiguous ranges and writes texels in memory order; each array is followed by Padding
//   unused entries so vector loops may read a little past a range's end;
// - the grid is uniform in local space with cubic cells about eight texel pitches wide (the pitch
//   estimated from surface area over UV area), at most one cell per sixteen entries; a flat mesh
//   gets a single layer of cells.
//
// The map is immutable once built and shared between paintables with the same mesh and texture
// size (see PaintSystem). It reflects the mesh as it was when built.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class TexelMap {
public:
    // The triangles to map: local positions, one uv per vertex, three indices per triangle.
    struct Surface {
        std::span<const Vector3> vertices;
        std::span<const Vector2> uv;
        std::span<const std::uint32_t> triangles;
    };

    static constexpr std::size_t Padding = 8;

    TexelMap() = default;

    // Maps a width x height texture (each side 1..16384) over the surface. Bad input (a size out
    // of range, uvs missing or not one per vertex, an index out of range) is logged and gives an
    // empty map; degenerate triangles are skipped.
    static TexelMap Build(int width, int height, const Surface& surface);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _count == 0; }
    std::size_t EntryCount() const { return _count; }

    // Entry i: its local position (dequantised) and its texel.
    Vector3 Position(std::size_t i) const {
        return {_origin.x + static_cast<float>(_q[0][i]) * _step.x,
                _origin.y + static_cast<float>(_q[1][i]) * _step.y,
                _origin.z + static_cast<float>(_q[2][i]) * _step.z};
    }
    int TexelX(std::size_t i) const { return _x[i]; }
    int TexelY(std::size_t i) const { return _y[i]; }
    std::uint32_t TexelIndex(std::size_t i) const {
        return static_cast<std::uint32_t>(_y[i]) * static_cast<std::uint32_t>(_width) + _x[i];
    }

    // Every entry's quantised coordinate along `axis` (0..2), texel column and texel row.
    const std::uint16_t* Quantised(int axis) const { return _q[axis].data(); }
    const std::uint16_t* TexelXs() const { return _x.data(); }
    const std::uint16_t* TexelYs() const { return _y.data(); }

    // Quantisation: Position = Origin + q * Step, per axis.
    const Vector3& Origin() const { return _origin; }
    const Vector3& Step() const { return _step; }
    // The box around every mapped point (local space).
    Bounds LocalBounds() const;

    float CellSize() const { return _cellSize; }
    int CellCount() const { return _cells[0] * _cells[1] * _cells[2]; }

    // Bytes held by the map (entries, grid and the object itself).
    std::size_t MemoryBytes() const;

    // A box of grid cells, inclusive; empty when x1 < x0.
    struct CellBox {
        int x0 = 0, y0 = 0, z0 = 0;
        int x1 = -1, y1 = -1, z1 = -1;
        bool Empty() const { return x1 < x0; }
    };
    // The cells that hold every entry whose Position() lies in the local box [lo, hi].
    CellBox CellsIn(const Vector3& lo, const Vector3& hi) const {
        CellBox box;
        if (_count == 0) return box;
        const Vector3 top = _origin + _step * 65535.0f;
        if (hi.x < _origin.x || hi.y < _origin.y || hi.z < _origin.z || lo.x > top.x || lo.y > top.y ||
            lo.z > top.z)
            return box;
        return {CellCoord(lo.x, 0), CellCoord(lo.y, 1), CellCoord(lo.z, 2),
                CellCoord(hi.x, 0), CellCoord(hi.y, 1), CellCoord(hi.z, 2)};
    }
    // The entries of cell (x, y, z): indices [first, second).
    std::pair<std::uint32_t, std::uint32_t> CellEntries(int x, int y, int z) const {
        const std::size_t c = (static_cast<std::size_t>(z) * _cells[1] + y) * _cells[0] + x;
        return {_cellStart[c], _cellStart[c + 1]};
    }
    // The centre of cell (x, y, z) in local space; cells are CellSize() on each side.
    Vector3 CellCentre(int x, int y, int z) const {
        return _origin + Vector3(x + 0.5f, y + 0.5f, z + 0.5f) * _cellSize;
    }

private:
    // The cell along `axis` of a local coordinate, clamped to the grid. Building and querying use
    // this same arithmetic, so a point inside a query box is always in a visited cell.
    int CellCoord(float v, int axis) const {
        const float f = (v - _origin[axis]) * _inverseCell;
        if (!(f > 0.0f)) return 0;
        const int limit = _cells[axis] - 1;
        return f >= static_cast<float>(limit) ? limit : static_cast<int>(f);
    }

    int _width = 0;
    int _height = 0;
    std::size_t _count = 0;
    Vector3 _origin;
    Vector3 _step;
    float _cellSize = 1.0f;
    float _inverseCell = 1.0f;
    int _cells[3] = {1, 1, 1};
    std::vector<std::uint16_t> _q[3];  // each _count + Padding long
    std::vector<std::uint16_t> _x;
    std::vector<std::uint16_t> _y;
    std::vector<std::uint32_t> _cellStart;  // CellCount() + 1 offsets
};

}  // namespace engine
