#pragma once
// Identity of a shared rendering asset (mesh, texture, material). Assets are plain C++ objects
// held by std::shared_ptr, not scene objects: several renderers share one, and it lives as long
// as someone holds it. A backend that keeps GPU copies keys them by AssetId (unique in the
// process, never reused, also not by a copy) and re-uploads when Version() changed.

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace engine {

class RenderAsset {
public:
    std::uint64_t AssetId() const { return _assetId; }
    // Bumped by every change a backend must upload.
    std::uint64_t Version() const { return _version; }

protected:
    RenderAsset() : _assetId(NextId()) {}
    RenderAsset(const RenderAsset& other) : _assetId(NextId()), _version(other._version) {}
    RenderAsset& operator=(const RenderAsset& other) {
        if (this != &other) _version = std::max(_version, other._version) + 1;  // never repeats
        return *this;
    }
    ~RenderAsset() = default;

    void BumpVersion() { ++_version; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }

    std::uint64_t _assetId;
    std::uint64_t _version = 1;
};

}  // namespace engine
