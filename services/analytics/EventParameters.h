#pragma once
// The parameters of an analytics event: named values in the order they were added.
//
// The analytics backends receive parameters in insertion order (the order a caller built them
// in is the order written to every backend's log), so this is an ordered list, not a hash map.
// A key appears at most once: Add() of an existing key replaces its value in place and keeps
// its position. Values are the kinds the backends accept: bool, 64-bit integer, double or text.
// Add() keeps each argument's own kind (a bool stays a bool, a float is a double, an int an
// integer); an argument that fits no kind exactly (an unsigned 64-bit integer) does not compile.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vantora::Qarvel {

using EventValue = std::variant<bool, std::int64_t, double, std::string>;

class EventParameters {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventParameters() = default;
    EventParameters(std::initializer_list<Entry> entries);

    // Adds `key`, or replaces its value where it is already present.
    // Every argument goes to its own value kind: a bool stays a bool, a double or a float is a
    // double, an int or a 64-bit integer is an integer. An argument that fits no kind without
    // losing its value (an unsigned 64-bit integer, for one) does not compile.
    void Add(std::string_view key, EventValue value);
    void Add(std::string_view key, const char* value) { Add(key, EventValue(std::string(value))); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The value under `key`, or null.
    const EventValue* Find(std::string_view key) const;
    bool Remove(std::string_view key);

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const EventParameters&, const EventParameters&) = default;

private:
    std::vector<Entry> _entries;
};

// The value as text, the way the backends' logs and funnel rules read it: integers in decimal,
// doubles in the shortest form that reads back exactly, booleans as "true"/"false".
std::string ToString(const EventValue& value);

}  // namespace Vantora::Qarvel
