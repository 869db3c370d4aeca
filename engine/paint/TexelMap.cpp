/*
 * Turns a mesh's UV layout into a compact, grid-ordered table of texels and the surface points
 * they show. Build checks the input, rasterises the triangles into raw points, takes the
 * quantisation from the box around those points and sizes a grid from the texel pitch. It then
 * sorts the entries by cell and texel, drops duplicates and copies the rest into one array per
 * field. Origin, step, cell size and cell counts must be set before entries are assigned to cells,
 * because Dequantise and CellCoord depend on them.
 */
#include "engine/paint/TexelMap.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int kMaxSide = 16384;              // Texture::MaxSize; fits the 16-bit texel coordinates
constexpr float kQuantSteps = 65535.0f;      // 16-bit positions
constexpr double kCellPitches = 8.0;         // cell edge in texel pitches
constexpr std::size_t kEntriesPerCell = 16;  // the grid has at most one cell per this many entries
constexpr double kEdgeSlack = 1e-6;          // barycentric slack so shared edges leave no cracks
constexpr double kSamePoint = 0.05;          // texel pitches: entries of one texel this close are one point

// One entry while building.
struct Entry {
    std::uint16_t q[3];
    std::uint16_t x;
    std::uint16_t y;
};

Vector3 Dequantise(const Entry& e, const Vector3& origin, const Vector3& step) {
    return {origin.x + static_cast<float>(e.q[0]) * step.x, origin.y + static_cast<float>(e.q[1]) * step.y,
            origin.z + static_cast<float>(e.q[2]) * step.z};
}

// Parallel arrays with one element per texel centre a triangle covers, so a centre on a shared
// edge appears twice until Build drops the duplicate. The areas also include triangles too small
// to cover a centre.
struct RawTexels {
    std::vector<std::uint16_t> x;
    std::vector<std::uint16_t> y;
    std::vector<Vector3> position;
    double surfaceArea = 0;  // local units squared
    double uvArea = 0;       // texels
};

// Runs before any rasterising, because RasteriseTriangle indexes vertices and uvs without checks
// of its own. A surface with no triangles passes and ends as an empty map.
bool Validate(int width, int height, const TexelMap::Surface& s) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        log::Error("texel map: texture size {} x {} is outside 1..{}", width, height, kMaxSide);
        return false;
    }
    if (s.uv.size() != s.vertices.size()) {
        log::Error("texel map: the mesh has {} uvs for {} vertices; nothing is mapped", s.uv.size(),
                   s.vertices.size());
        return false;
    }
    if (s.triangles.size() % 3 != 0) {
        log::Error("texel map: {} indices is not a whole number of triangles", s.triangles.size());
        return false;
    }
    for (std::uint32_t index : s.triangles) {
        if (index >= s.vertices.size()) {
            log::Error("texel map: index {} is out of range of {} vertices", index, s.vertices.size());
            return false;
        }
    }
    return true;
}

void RasteriseTriangle(int width, int height, const TexelMap::Surface& s, std::size_t t, RawTexels& out) {
    const std::uint32_t i0 = s.triangles[t], i1 = s.triangles[t + 1], i2 = s.triangles[t + 2];
    // Texel space: texel (x, y) has its centre at integer (x, y).
    const double ax = double(s.uv[i0].x) * width - 0.5, ay = double(s.uv[i0].y) * height - 0.5;
    const double bx = double(s.uv[i1].x) * width - 0.5, by = double(s.uv[i1].y) * height - 0.5;
    const double cx = double(s.uv[i2].x) * width - 0.5, cy = double(s.uv[i2].y) * height - 0.5;
    const double area2 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // Zero area would make `inv` infinite, and NaN or infinite uvs make area2 non-finite.
    // Returning before the sums below also keeps such triangles out of the pitch estimate.
    if (!std::isfinite(area2) || std::abs(area2) < 1e-12) return;

    const Vector3 v0 = s.vertices[i0], v1 = s.vertices[i1], v2 = s.vertices[i2];
    out.surfaceArea += 0.5 * double(Vector3::Cross(v1 - v0, v2 - v0).Magnitude());
    out.uvArea += 0.5 * std::abs(area2);

    // Only integer positions are centres, so a triangle spanning 0.3 to 2.6 tests x = 1 and 2. The
    // 1e-9 keeps a centre that rounding put just outside its edge, and the clamps drop whatever
    // lies off the texture.
    const int xMin = std::max(0, static_cast<int>(std::ceil(std::min({ax, bx, cx}) - 1e-9)));
    const int yMin = std::max(0, static_cast<int>(std::ceil(std::min({ay, by, cy}) - 1e-9)));
    const int xMax = std::min(width - 1, static_cast<int>(std::floor(std::max({ax, bx, cx}) + 1e-9)));
    const int yMax = std::min(height - 1, static_cast<int>(std::floor(std::max({ay, by, cy}) + 1e-9)));
    const double inv = 1.0 / area2;
    for (int y = yMin; y <= yMax; ++y) {
        for (int x = xMin; x <= xMax; ++x) {
            // Barycentric weights from the edge functions, normalised by the signed area so the
            // winding in UV space does not matter.
            const double w0 = ((bx - x) * (cy - y) - (by - y) * (cx - x)) * inv;
            const double w1 = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) * inv;
            // Taken as the remainder so the three weights sum to 1; otherwise the interpolated
            // point would drift off the triangle's plane.
            const double w2 = 1.0 - w0 - w1;
            if (w0 < -kEdgeSlack || w1 < -kEdgeSlack || w2 < -kEdgeSlack) continue;
            out.x.push_back(static_cast<std::uint16_t>(x));
            out.y.push_back(static_cast<std::uint16_t>(y));
            out.position.push_back(v0 * float(w0) + v1 * float(w1) + v2 * float(w2));
        }
    }
}

std::uint16_t Quantise(float v, float origin, float step) {
    // An axis on which all points agree has step 0; its entries store 0, which dequantises back to
    // the origin. Dividing would give NaN.
    if (!(step > 0.0f)) return 0;
    const float q = std::round((v - origin) / step);
    return static_cast<std::uint16_t>(std::clamp(q, 0.0f, kQuantSteps));
}

}  // namespace

Bounds TexelMap::LocalBounds() const {
    Bounds b;
    if (_count == 0) return b;
    // Uses the full quantised range, so the box matches the corner that CellsIn tests against, up
    // to rounding.
    b.SetMinMax(_origin, _origin + _step * kQuantSteps);
    return b;
}

std::size_t TexelMap::MemoryBytes() const {
    // Capacity rather than size, since that is what the vectors really hold.
    std::size_t bytes = sizeof(*this) + _cellStart.capacity() * sizeof(std::uint32_t);
    for (const auto& q : _q) bytes += q.capacity() * sizeof(std::uint16_t);
    return bytes + (_x.capacity() + _y.capacity()) * sizeof(std::uint16_t);
}

TexelMap TexelMap::Build(int width, int height, const Surface& surface) {
    TexelMap map;
    if (!Validate(width, height, surface)) return map;
    // Set only after validation: rejected input gives a 0 x 0 map, while a valid surface that
    // covers no centre keeps its size.
    map._width = width;
    map._height = height;

    RawTexels raw;
    for (std::size_t t = 0; t < surface.triangles.size(); t += 3)
        RasteriseTriangle(width, height, surface, t, raw);
    const std::size_t count = raw.position.size();
    if (count == 0) {
        // Two zero offsets describe the default single cell as an empty range, so CellEntries(0,
        // 0, 0) still works.
        map._cellStart.assign(2, 0);
        return map;
    }

    // Quantisation over the bounding box of the mapped points.
    Vector3 lo = raw.position[0], hi = raw.position[0];
    for (const Vector3& p : raw.position) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    map._origin = lo;
    // An extent of 2 units gives a step of about 0.00003 units, and rounding to the nearest step
    // is off by at most half of that per axis.
    map._step = (hi - lo) / kQuantSteps;

    std::vector<Entry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = raw.position[i];
        entries[i] = Entry{{Quantise(p.x, lo.x, map._step.x), Quantise(p.y, lo.y, map._step.y),
                            Quantise(p.z, lo.z, map._step.z)},
                           raw.x[i],
                           raw.y[i]};
    }
    raw.position = {};

    // Grid: cells about kCellPitches texel pitches wide, no more than one per kEntriesPerCell.
    const Vector3 extent = hi - lo;
    const float largest = std::max({extent.x, extent.y, extent.z});
    // The pitch is the square root of surface area per texel. A 1 x 1 quad over 100 x 100 texels
    // has pitch sqrt(1 / 10000) = 0.01, so its cells start 0.08 wide.
    double cell = raw.uvArea > 0 ? kCellPitches * std::sqrt(raw.surfaceArea / raw.uvArea) : 0.0;
    // Triangles with UV area but no surface area give a pitch of 0, so the largest extent stands
    // in as cell size, or 1 when all points coincide.
    if (!(cell > 0.0) || !std::isfinite(cell)) cell = largest > 0.0f ? double(largest) : 1.0;
    // At least 1, or a map with fewer than 16 entries would set a limit the loop below could never
    // meet.
    const std::uint64_t cellLimit = std::max<std::uint64_t>(1, count / kEntriesPerCell);
    auto dims = [&](double size, std::uint64_t out[3]) {
        for (int a = 0; a < 3; ++a) {
            // The added 1 gives a flat axis one layer and makes room for the far edge: extent 1
            // with cell 0.08 gives 12 + 1 = 13 cells.
            const double n = std::floor(double(extent[a]) / size) + 1.0;
            // The cap keeps the product of three axes within 64 bits, at most 1e18.
            out[a] = static_cast<std::uint64_t>(std::min(n, 1e6));
        }
        return out[0] * out[1] * out[2];
    };
    std::uint64_t n[3];
    // 8000 cells against a limit of 1000 doubles the cell edge. The cube root assumes all three
    // axes shrink, so a flat mesh may need more passes, and the 1.05 floor keeps each pass making
    // progress.
    for (std::uint64_t total = dims(cell, n); total > cellLimit; total = dims(cell, n))
        cell *= std::max(1.05, std::cbrt(double(total) / double(cellLimit)));
    map._cellSize = static_cast<float>(cell);
    map._inverseCell = 1.0f / map._cellSize;
    for (int a = 0; a < 3; ++a) map._cells[a] = static_cast<int>(n[a]);

    // Counting sort by cell (the cell of the dequantised position, as queries compute it), then by
    // texel inside each cell, dropping the same texel seen twice in one cell.
    const std::size_t cells = static_cast<std::size_t>(map.CellCount());
    std::vector<std::uint32_t> cellOf(count);
    std::vector<std::uint32_t> start(cells + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 p = Dequantise(entries[i], map._origin, map._step);
        const std::size_t c =
            (static_cast<std::size_t>(map.CellCoord(p.z, 2)) * map._cells[1] + map.CellCoord(p.y, 1)) *
                map._cells[0] +
            map.CellCoord(p.x, 0);
        cellOf[i] = static_cast<std::uint32_t>(c);
        // Counted one slot late, so the running sum turns counts into start offsets: cells holding
        // 2, 0 and 3 entries give 0, 2, 2, 5.
        ++start[c + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
    std::vector<Entry> sorted(count);
    {
        // A copy serves as the write cursors, because the unchanged `start` is needed again to
        // find each cell's range.
        std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < count; ++i) sorted[fill[cellOf[i]]++] = entries[i];
    }
    entries = {};
    cellOf = {};

    // Entries of one texel closer than a small fraction of the texel pitch are the same surface
    // point seen by two triangles (a centre on a shared edge); others are distinct parts.
    const double pitch = raw.uvArea > 0 ? std::sqrt(raw.surfaceArea / raw.uvArea) : 0.0;
    const float samePointSq = static_cast<float>(kSamePoint * kSamePoint * pitch * pitch);
    auto texelLess = [](const Entry& a, const Entry& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    map._cellStart.assign(cells + 1, 0);
    std::size_t kept = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        // Kept entries are packed into the front of `sorted` itself. `kept` never passes the entry
        // being read, so no unread entry is overwritten.
        map._cellStart[c] = static_cast<std::uint32_t>(kept);
        Entry* first = sorted.data() + start[c];
        Entry* last = sorted.data() + start[c + 1];
        std::stable_sort(first, last, texelLess);
        std::size_t group = kept;  // first kept entry of the current texel
        for (Entry* e = first; e != last; ++e) {
            if (kept == map._cellStart[c] || sorted[kept - 1].x != e->x || sorted[kept - 1].y != e->y)
                group = kept;
            bool duplicate = false;
            const Vector3 p = Dequantise(*e, map._origin, map._step);
            // Checks every kept entry of this texel, not just the last, because the sort does not
            // order points within a texel. The <= still merges identical points when the pitch is
            // 0.
            for (std::size_t k = group; k < kept && !duplicate; ++k)
                duplicate = (Dequantise(sorted[k], map._origin, map._step) - p).SqrMagnitude() <= samePointSq;
            if (!duplicate) sorted[kept++] = *e;
        }
    }
    map._cellStart[cells] = static_cast<std::uint32_t>(kept);
    map._count = kept;
    for (int a = 0; a < 3; ++a) map._q[a].assign(kept + Padding, 0);
    map._x.assign(kept + Padding, 0);
    map._y.assign(kept + Padding, 0);
    for (std::size_t i = 0; i < kept; ++i) {
        for (int a = 0; a < 3; ++a) map._q[a][i] = sorted[i].q[a];
        map._x[i] = sorted[i].x;
        map._y[i] = sorted[i].y;
    }
    return map;
}

}  // namespace engine
