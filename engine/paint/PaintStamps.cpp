#include "engine/paint/PaintStamps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Four-wide vectors (GCC/Clang vector extensions: SSE on x86, NEON on ARM) for measuring four
// map entries at a time.
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using U4 = std::uint16_t __attribute__((vector_size(8)));

inline F4 Load4(const std::uint16_t* p) {
    U4 u;
    std::memcpy(&u, p, sizeof u);
    return __builtin_convertvector(__builtin_convertvector(u, I4), F4);
}

static_assert(sizeof(TexelChange) == 3 * sizeof(std::uint32_t), "a change record is written as three words");

constexpr std::uint32_t kChunk = 64;  // entries of one cell measured together

// The brush's strength profile, the same for every stamp of a batch.
struct Profile {
    bool hard;
    float radiusSq;
    float perSq;    // soft edge: fraction of full strength per unit of (radius^2 - d^2)
    float opacity;  // 0..1, the strength at full coverage
};

// The combined strength (0..256) of the stamps listed in `offsets` (each stamp's world offset
// vector e, in stroke order) on entries [begin, begin + n) of the map, into out[0..n). Computed four
// entries at a time; the map's padding makes reading up to three past the end safe, and those
// lanes are left 0. Returns whether any entry has a strength above 0.
bool CombinedStrengths(const TexelMap& map, const F4 (&b)[9], const F4 (*offsets)[3], int stamps,
                       const Profile& profile, std::uint32_t begin, std::uint32_t n, std::int32_t* out) {
    const std::uint16_t* qx = map.Quantised(0) + begin;
    const std::uint16_t* qy = map.Quantised(1) + begin;
    const std::uint16_t* qz = map.Quantised(2) + begin;
    const F4 radiusSq = F4{} + profile.radiusSq, perSq = F4{} + profile.perSq;
    const F4 zero = F4{}, one = F4{} + 1.0f, opacity = F4{} + profile.opacity,
             clear = F4{} + (1.0f - profile.opacity);
    const I4 lane = {0, 1, 2, 3};
    I4 any = I4{};
    for (std::uint32_t i = 0; i < n; i += 4) {
        const F4 x = Load4(qx + i), y = Load4(qy + i), z = Load4(qz + i);
        const F4 px = b[0] * x + b[1] * y + b[2] * z;
        const F4 py = b[3] * x + b[4] * y + b[5] * z;
        const F4 pz = b[6] * x + b[7] * y + b[8] * z;
        F4 keep = one;  // the fraction of the distance to the target each texel keeps
        for (int j = 0; j < stamps; ++j) {
            const F4 wx = px + offsets[j][0], wy = py + offsets[j][1], wz = pz + offsets[j][2];
            const F4 d2 = wx * wx + wy * wy + wz * wz;
            if (profile.hard) {
                keep = d2 < radiusSq ? keep * clear : keep;
            } else {
                F4 f = (radiusSq - d2) * perSq;
                f = f > zero ? f : zero;
                f = f < one ? f : one;
                keep = keep * (one - f * opacity);
            }
        }
        I4 strength = __builtin_convertvector((one - keep) * 256.0f + 0.5f, I4);
        strength &= (lane + static_cast<std::int32_t>(i)) < static_cast<std::int32_t>(n);
        any |= strength;
        std::memcpy(out + i, &strength, sizeof strength);
    }
    return (any[0] | any[1] | any[2] | any[3]) != 0;
}

// Blending works on the four channels at once, each in a 16-bit lane of a 64-bit word.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;  // the low byte of each lane
constexpr std::uint64_t kNinth = 0x0100010001000100ull;  // bit 8 of each lane

inline std::uint64_t Spread(std::uint32_t v) {
    std::uint64_t x = v;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & kLanes;
}

inline std::uint32_t Pack(std::uint64_t x) {
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return static_cast<std::uint32_t>(x | (x >> 16));
}

// Moves each channel of `from` toward `to` by strength/256 (1..256) of the difference, rounded
// away from `from`. No lane can carry into the next: differences are below 256 and a difference
// times the strength plus 255 is below 65536.
inline std::uint32_t Blend(std::uint32_t from, std::uint32_t to, int strength) {
    const std::uint64_t f = Spread(from), t = Spread(to);
    const std::uint64_t rise = (t | kNinth) - f;                                // 256 + t - f per lane
    const std::uint64_t rising = ((rise >> 8) & 0x0001000100010001ull) * 0xFF;  // 0xFF where t >= f
    const std::uint64_t up = rise & kLanes & rising;
    const std::uint64_t down = ((f | kNinth) - t) & kLanes & ~rising;
    const std::uint64_t s = static_cast<std::uint64_t>(strength);
    const std::uint64_t stepUp = ((up * s + kLanes) >> 8) & kLanes;
    const std::uint64_t stepDown = ((down * s + kLanes) >> 8) & kLanes;
    return Pack(f + stepUp - stepDown);
}

struct Written {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Everything the batch shares.
struct Batch {
    const TexelMap& map;
    std::span<const StampShape> shapes;
    F4 b[9];                 // the quantised-to-world linear map, the same for every stamp
    const F4 (*offsets)[3];  // per stamp: its world offset e
    Profile profile;
    Color32* pixels;
    const Color32* reference;  // Restore only
    Color32 target;            // the other modes
};

// Paints entries [begin, begin + n) of one cell with the stamps in `stamps` (a bit per stamp of
// the batch), appending the changes to `out` and then to `changes`. Everything the texel loop
// reads is copied into locals first: texel stores are byte stores, which the compiler must
// otherwise assume may change any value held in memory.
template <bool FromReference>
void PaintCellChunk(const Batch& batch, std::uint64_t stamps, std::uint32_t begin, std::uint32_t n,
                    TexelChange* out, std::vector<TexelChange>& changes, Written& written) {
    F4 offsets[MaxStampsPerBatch][3];
    int count = 0;
    for (std::uint64_t left = stamps; left != 0; left &= left - 1) {
        const int j = std::countr_zero(left);
        for (int a = 0; a < 3; ++a) offsets[count][a] = batch.offsets[j][a];
        ++count;
    }
    alignas(16) std::int32_t strength[kChunk + 4];
    if (!CombinedStrengths(batch.map, batch.b, offsets, count, batch.profile, begin, n, strength)) return;

    const std::uint32_t width = static_cast<std::uint32_t>(batch.map.Width());
    const std::uint16_t* const xs = batch.map.TexelXs() + begin;
    const std::uint16_t* const ys = batch.map.TexelYs() + begin;
    Color32* const px = batch.pixels;
    const Color32* const reference = batch.reference;
    const Color32 target = batch.target;
    int minX = written.minX, minY = written.minY, maxX = written.maxX, maxY = written.maxY;
    std::uint32_t k = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const int s = std::min(strength[i], 256);
        if (s <= 0) continue;
        const int x = xs[i], y = ys[i];
        const std::uint32_t texel = std::uint32_t(y) * width + std::uint32_t(x);
        const std::uint32_t before = std::bit_cast<std::uint32_t>(px[texel]);
        const std::uint32_t to = std::bit_cast<std::uint32_t>(FromReference ? reference[texel] : target);
        if (before == to) continue;
        // A texel unlike its target always moves: the rounding takes at least one step.
        const std::uint32_t after = Blend(before, to, s);
        px[texel] = std::bit_cast<Color32>(after);
        const std::uint32_t record[3] = {texel, before, after};
        std::memcpy(out + k++, record, sizeof record);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    changes.insert(changes.end(), out, out + k);
    written = {minX, minY, maxX, maxY};
}

template <bool FromReference>
void PaintBatch(const Batch& batch, std::vector<TexelChange>& changes, Written& written) {
    const TexelMap& map = batch.map;
    const int count = static_cast<int>(batch.shapes.size());
    TexelMap::CellBox boxes[MaxStampsPerBatch];
    TexelMap::CellBox all;
    for (int j = 0; j < count; ++j) {
        boxes[j] = map.CellsIn(batch.shapes[j].localMin, batch.shapes[j].localMax);
        const TexelMap::CellBox& b = boxes[j];
        if (b.Empty()) continue;
        if (all.Empty()) {
            all = b;
            continue;
        }
        all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::min(all.z0, b.z0),
               std::max(all.x1, b.x1), std::max(all.y1, b.y1), std::max(all.z1, b.z1)};
    }
    if (all.Empty()) return;

    TexelChange out[kChunk];  // one chunk's changes, appended to `changes` after the chunk
    for (int z = all.z0; z <= all.z1; ++z) {
        for (int y = all.y0; y <= all.y1; ++y) {
            // The stamps whose boxes cover this row of cells, and the cells they span.
            std::uint64_t row = 0;
            int xLow = all.x1, xHigh = all.x0;
            for (int j = 0; j < count; ++j) {
                const TexelMap::CellBox& b = boxes[j];
                if (b.Empty() || y < b.y0 || y > b.y1 || z < b.z0 || z > b.z1) continue;
                row |= std::uint64_t(1) << j;
                xLow = std::min(xLow, b.x0);
                xHigh = std::max(xHigh, b.x1);
            }
            for (int x = xLow; row != 0 && x <= xHigh; ++x) {
                const auto [first, last] = map.CellEntries(x, y, z);
                if (first == last) continue;
                const Vector3 centre = map.CellCentre(x, y, z);
                std::uint64_t cell = 0;
                for (std::uint64_t left = row; left != 0; left &= left - 1) {
                    const int j = std::countr_zero(left);
                    if (x >= boxes[j].x0 && x <= boxes[j].x1 && batch.shapes[j].Reaches(centre))
                        cell |= std::uint64_t(1) << j;
                }
                if (cell == 0) continue;
                for (std::uint32_t begin = first; begin < last; begin += kChunk)
                    PaintCellChunk<FromReference>(batch, cell, begin, std::min(kChunk, last - begin), out,
                                                  changes, written);
            }
        }
    }
}

}  // namespace

bool PaintStamps(Texture2D& texture, const TexelMap& map, const Texture2D* reference,
                 std::span<const StampShape> shapes, const Brush& brush, std::vector<TexelChange>& changes) {
    changes.clear();
    if (shapes.size() > static_cast<std::size_t>(MaxStampsPerBatch)) return false;
    if (map.Width() != texture.Width() || map.Height() != texture.Height()) return false;
    if (brush.mode == BlendMode::Restore &&
        (!reference || reference->Width() != texture.Width() || reference->Height() != texture.Height()))
        return false;
    if (shapes.empty()) return true;

    float opacity = std::clamp(brush.opacity, 0.0f, 1.0f);
    Color32 target = brush.color;
    if (brush.mode == BlendMode::AlphaBlend) {
        opacity *= static_cast<float>(brush.color.a) / 255.0f;
        target.a = 255;
    }
    if (!(opacity > 0.0f)) return true;
    const float band = shapes[0].radiusSq - shapes[0].hardRadiusSq;
    const Profile profile{!(band > 0.0f), shapes[0].radiusSq, band > 0.0f ? 1.0f / band : 0.0f, opacity};

    F4 offsets[MaxStampsPerBatch][3];
    for (std::size_t j = 0; j < shapes.size(); ++j) {
        offsets[j][0] = F4{} + shapes[j].e.x;
        offsets[j][1] = F4{} + shapes[j].e.y;
        offsets[j][2] = F4{} + shapes[j].e.z;
    }
    const bool restore = brush.mode == BlendMode::Restore;
    Batch batch{map,
                shapes,
                {},
                offsets,
                profile,
                texture.MutablePixels().data(),
                restore ? reference->Pixels().data() : nullptr,
                target};
    for (int i = 0; i < 9; ++i) batch.b[i] = F4{} + shapes[0].b[i];

    Written written;
    if (restore)
        PaintBatch<true>(batch, changes, written);
    else
        PaintBatch<false>(batch, changes, written);
    if (written.maxX >= 0)
        texture.MarkDirty(
            {written.minX, written.minY, written.maxX - written.minX + 1, written.maxY - written.minY + 1});
    return true;
}

}  // namespace engine
