#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine::Primitives {

namespace {

constexpr float kTau = Mathf::PI * 2.0f;

// Collects vertices and triangles. Triangles are oriented by the vertex normals, so every
// generator gets clockwise front faces without tracking winding by hand; degenerate ones (at
// poles and apexes, where a quad collapses) are dropped.
class Builder {
public:
    std::uint32_t Count() const { return static_cast<std::uint32_t>(_vertices.size()); }
    std::uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
        _vertices.push_back(position);
        _normals.push_back(normal);
        _uv.push_back(uv);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 ab = _vertices[b] - _vertices[a], ac = _vertices[c] - _vertices[a];
        const Vector3 face = Vector3::Cross(ab, ac);
        // sin^2 of the corner angle below 1e-10: no area to draw.
        if (face.SqrMagnitude() <= 1e-10f * ab.SqrMagnitude() * ac.SqrMagnitude()) return;
        if (Vector3::Dot(face, _normals[a] + _normals[b] + _normals[c]) < 0.0f) std::swap(b, c);
        _indices.insert(_indices.end(), {a, b, c});
    }

    // Corners in order around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Quads between consecutive rows of a (rows x columns) block of vertices added row by row
    // starting at `first`.
    void Grid(std::uint32_t first, int columns, int rows) {
        const auto cols = static_cast<std::uint32_t>(columns);
        for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rows); ++r)
            for (std::uint32_t c = 0; c + 1 < cols; ++c) {
                const std::uint32_t i = first + r * cols + c;
                Quad(i, i + 1, i + 1 + cols, i + cols);
            }
    }

    // A fan from a centre vertex to a ring of vertices.
    void Fan(std::uint32_t centre, std::uint32_t firstRing, int count) {
        for (int i = 0; i + 1 < count; ++i)
            Triangle(centre, firstRing + static_cast<std::uint32_t>(i),
                     firstRing + static_cast<std::uint32_t>(i + 1));
    }

    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(_vertices));
        mesh->SetNormals(std::move(_normals));
        mesh->SetUv(std::move(_uv));
        mesh->SetTriangles(std::move(_indices));
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::uint32_t> _indices;
};

float Positive(float value, float fallback, const char* what) {
    if (value > 0.0f && std::isfinite(value)) return value;
    log::Error("primitive {} {} is not positive; using {}", what, value, fallback);
    return fallback;
}

// A point on the ring of radius 1 around y; angle 0 faces -z and grows toward +x.
Vector3 Around(float angle) {
    return {std::sin(angle), 0.0f, -std::cos(angle)};
}

// One face of an axis-aligned box: outward normal n, and axes u (right) and v (up) as seen from
// outside, so uvs are not mirrored. Cross(u, v) == -n in left-handed axes.
struct Face {
    Vector3 n, u, v;
};
constexpr Face kFaces[6] = {
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

float Along(Vector3 axis, Vector3 half) {
    return std::abs(axis.x) * half.x + std::abs(axis.y) * half.y + std::abs(axis.z) * half.z;
}

// Coordinates across one side of a rounded box, from -h to h: `segments` steps through each
// rounded band of width r and one step across the flat middle.
std::vector<float> SideCoordinates(float h, float r, int segments) {
    std::vector<float> out;
    for (int k = 0; k <= segments; ++k)
        out.push_back(-h + r * static_cast<float>(k) / static_cast<float>(segments));
    if (h - r > 1e-6f) out.push_back(h - r);
    for (int k = 1; k <= segments; ++k)
        out.push_back(h - r + r * static_cast<float>(k) / static_cast<float>(segments));
    return out;
}

}  // namespace

std::shared_ptr<Mesh> Box(Vector3 size) {
    return RoundedBox(size, 0.0f, 1);
}

std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int segments) {
    const Vector3 half(Positive(size.x, 1.0f, "box width") * 0.5f,
                       Positive(size.y, 1.0f, "box height") * 0.5f,
                       Positive(size.z, 1.0f, "box depth") * 0.5f);
    const float r = Mathf::Clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const bool rounded = r > 1e-6f;
    segments = std::max(segments, 1);
    const Vector3 inner = half - Vector3(r, r, r);

    Builder b;
    for (const Face& f : kFaces) {
        const float hu = Along(f.u, half), hv = Along(f.v, half), hn = Along(f.n, half);
        const std::vector<float> us =
            rounded ? SideCoordinates(hu, r, segments) : std::vector<float>{-hu, hu};
        const std::vector<float> vs =
            rounded ? SideCoordinates(hv, r, segments) : std::vector<float>{-hv, hv};
        const std::uint32_t first = b.Count();
        for (float t : vs)
            for (float s : us) {
                const Vector3 onBox = f.n * hn + f.u * s + f.v * t;
                Vector3 position = onBox, normal = f.n;
                if (rounded) {
                    // Push the point out from the inner box by r: flat in the middle, a quarter
                    // cylinder along edges, an eighth sphere at corners.
                    const Vector3 core(Mathf::Clamp(onBox.x, -inner.x, inner.x),
                                       Mathf::Clamp(onBox.y, -inner.y, inner.y),
                                       Mathf::Clamp(onBox.z, -inner.z, inner.z));
                    normal = (onBox - core).Normalized();
                    position = core + normal * r;
                }
                b.Add(position, normal, {(s + hu) / (2.0f * hu), (t + hv) / (2.0f * hv)});
            }
        b.Grid(first, static_cast<int>(us.size()), static_cast<int>(vs.size()));
    }
    return b.Build(rounded ? "RoundedBox" : "Box");
}

std::shared_ptr<Mesh> Sphere(float radius, int longitudeSegments, int latitudeSegments) {
    radius = Positive(radius, 0.5f, "sphere radius");
    const int lon = std::max(longitudeSegments, 3), lat = std::max(latitudeSegments, 2);
    Builder b;
    for (int j = 0; j <= lat; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(lat);
        const float theta = Mathf::PI * v;  // 0 at the south pole
        for (int i = 0; i <= lon; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(lon);
            const Vector3 n = Around(kTau * u) * std::sin(theta) + Vector3(0.0f, -std::cos(theta), 0.0f);
            b.Add(n * radius, n, {u, v});
        }
    }
    b.Grid(0, lon + 1, lat + 1);
    return b.Build("Sphere");
}

namespace {
// A flat disc cap at height y facing up (+1) or down (-1), uvs mapping the disc into 0..1 as seen
// from outside.
void Cap(Builder& b, float radius, float y, float facing, int segments) {
    const Vector3 n(0.0f, facing, 0.0f);
    const std::uint32_t centre = b.Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    const std::uint32_t ring = b.Count();
    for (int i = 0; i <= segments; ++i) {
        const Vector3 d = Around(kTau * static_cast<float>(i) / static_cast<float>(segments));
        b.Add(d * radius + Vector3(0.0f, y, 0.0f), n, {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.z * facing});
    }
    b.Fan(centre, ring, segments + 1);
}
}  // namespace

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    radius = Positive(radius, 0.5f, "cylinder radius");
    const float h = Positive(height, 2.0f, "cylinder height") * 0.5f;
    segments = std::max(segments, 3);
    Builder b;
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 d = Around(kTau * u);
            b.Add(d * radius + Vector3(0.0f, j ? h : -h, 0.0f), d, {u, static_cast<float>(j)});
        }
    b.Grid(0, segments + 1, 2);
    Cap(b, radius, h, 1.0f, segments);
    Cap(b, radius, -h, -1.0f, segments);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    radius = Positive(radius, 0.5f, "capsule radius");
    height = std::max(Positive(height, 2.0f, "capsule height"), 2.0f * radius);
    const float c = height * 0.5f - radius;  // half length of the straight part
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    Builder b;
    int rows = 0;
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k <= rings; ++k, ++rows) {
            // Bottom hemisphere from the pole to the equator, then the top one onward.
            const float theta =
                Mathf::PI * 0.5f *
                (static_cast<float>(k) / static_cast<float>(rings) + static_cast<float>(half));
            const float y = -std::cos(theta) * radius + (half ? c : -c);
            for (int i = 0; i <= segments; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(segments);
                const Vector3 n = Around(kTau * u) * std::sin(theta) + Vector3(0.0f, -std::cos(theta), 0.0f);
                b.Add(n * radius + Vector3(0.0f, half ? c : -c, 0.0f), n, {u, (y + height * 0.5f) / height});
            }
        }
    b.Grid(0, segments + 1, rows);
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    radius = Positive(radius, 0.5f, "cone radius");
    height = Positive(height, 1.0f, "cone height");
    const float h = height * 0.5f;
    segments = std::max(segments, 3);
    Builder b;
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 d = Around(kTau * u);
            // The slant's outward normal: out by the height, up by the radius.
            const Vector3 n = (d * height + Vector3(0.0f, radius, 0.0f)).Normalized();
            const Vector3 p = j ? Vector3(0.0f, h, 0.0f) : d * radius + Vector3(0.0f, -h, 0.0f);
            b.Add(p, n, {u, static_cast<float>(j)});
        }
    b.Grid(0, segments + 1, 2);
    Cap(b, radius, -h, -1.0f, segments);
    return b.Build("Cone");
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
    majorRadius = Positive(majorRadius, 0.5f, "torus major radius");
    minorRadius = Mathf::Min(Positive(minorRadius, 0.2f, "torus minor radius"), majorRadius);
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Builder b;
    for (int j = 0; j <= sides; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(sides);
        const float theta = kTau * v;  // 0 on the outer equator, then over the top
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 d = Around(kTau * u);
            const Vector3 n = d * std::cos(theta) + Vector3(0.0f, std::sin(theta), 0.0f);
            b.Add(d * majorRadius + n * minorRadius, n, {u, v});
        }
    }
    b.Grid(0, segments + 1, sides + 1);
    return b.Build("Torus");
}

std::shared_ptr<Mesh> Plane(Vector2 size, int xSegments, int zSegments) {
    size = {Positive(size.x, 10.0f, "plane width"), Positive(size.y, 10.0f, "plane depth")};
    xSegments = std::max(xSegments, 1);
    zSegments = std::max(zSegments, 1);
    Builder b;
    for (int j = 0; j <= zSegments; ++j)
        for (int i = 0; i <= xSegments; ++i) {
            const Vector2 uv(static_cast<float>(i) / static_cast<float>(xSegments),
                             static_cast<float>(j) / static_cast<float>(zSegments));
            b.Add({(uv.x - 0.5f) * size.x, 0.0f, (uv.y - 0.5f) * size.y}, Vector3::up, uv);
        }
    b.Grid(0, xSegments + 1, zSegments + 1);
    return b.Build("Plane");
}

bool AddBlendShape(Mesh& mesh, std::string name, const Displacement& displacement) {
    const std::vector<Vector3>& rest = mesh.Vertices();
    const std::vector<Vector3>& normals = mesh.Normals();
    std::vector<Vector3> deltas(rest.size());
    std::vector<Vector3> moved(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        deltas[i] = displacement(rest[i], i < normals.size() ? normals[i] : Vector3::zero);
        moved[i] = rest[i] + deltas[i];
    }
    std::vector<Vector3> normalDeltas;
    if (!mesh.Triangles().empty()) {
        // The change of the recomputed normals, so the posed normals follow the new surface.
        Mesh before(mesh), after(mesh);
        before.RecalculateNormals();
        after.SetVertices(std::move(moved));
        after.RecalculateNormals();
        normalDeltas.resize(rest.size());
        for (std::size_t i = 0; i < rest.size(); ++i)
            normalDeltas[i] = after.Normals()[i] - before.Normals()[i];
    }
    return mesh.AddBlendShape(std::move(name), std::move(deltas), std::move(normalDeltas));
}

}  // namespace engine::Primitives
