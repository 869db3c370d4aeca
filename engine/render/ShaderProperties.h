/*
 * Stores named shader values in three flat lists, one per value type, which the setters fill
 * through Put() and the finders search through Find().
 */
#pragma once
// Named shader inputs: floats, colours and textures by property name ("_Color", "_MainTex",
// "_Glossiness"). Shared by Material and MaterialPropertyBlock. Lookups are linear: a material
// holds a handful of properties, so a flat list beats a hash map.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture;

// Names are unique within one list but not across them, so a float and a colour may share a name.
// Copying the object copies the texture pointers, not the textures.
class ShaderProperties {
public:
    void SetFloat(std::string_view name, float value) { Put(_floats, name, value); }
    void SetColor(std::string_view name, const Color& value) { Put(_colors, name, value); }
    // A null texture is stored as an entry: FindTexture() then returns a valid pointer to a null
    // shared_ptr, so callers check both, and Empty() is false.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Put(_textures, name, std::move(value));
    }

    // Null when absent.
    const float* FindFloat(std::string_view name) const { return Find(_floats, name); }
    const Color* FindColor(std::string_view name) const { return Find(_colors, name); }
    const std::shared_ptr<Texture>* FindTexture(std::string_view name) const { return Find(_textures, name); }

    bool Empty() const { return _floats.empty() && _colors.empty() && _textures.empty(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
        _textures.clear();
    }

    const std::vector<std::pair<std::string, float>>& Floats() const { return _floats; }
    const std::vector<std::pair<std::string, Color>>& Colors() const { return _colors; }
    const std::vector<std::pair<std::string, std::shared_ptr<Texture>>>& Textures() const {
        return _textures;
    }

    // Compares the lists element by element, so insertion order counts: "_A" then "_B" differs
    // from "_B" then "_A". Textures are equal when they are the same object.
    friend bool operator==(const ShaderProperties&, const ShaderProperties&) = default;

private:
    // Overwrites in place when the name exists, so an entry keeps its first position and the list
    // holds no duplicates; the name is copied into a string only for a new entry.
    template <class T>
    static void Put(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
        for (auto& [key, v] : list)
            if (key == name) {
                v = std::move(value);
                return;
            }
        list.emplace_back(std::string(name), std::move(value));
    }
    // The result points into the list, so it must not be kept across a later Set call, which may
    // reallocate the vector, or across Clear().
    template <class T>
    static const T* Find(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
        for (const auto& [key, v] : list)
            if (key == name) return &v;
        return nullptr;
    }

    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, Color>> _colors;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> _textures;
};

}  // namespace engine
