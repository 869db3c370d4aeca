/*
 * Keeps event parameters in a flat list that is searched from the front, and renders single values
 * as text. The list constructor goes through Add, so the rule of one entry per key holds from
 * construction on.
 */
#include "services/analytics/EventParameters.h"

#include <algorithm>
#include <charconv>

namespace Vantora::Qarvel {

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
    // Duplicates in the list collapse here: {a:1, b:2, a:3} becomes a=3, b=2.
    for (const auto& entry : entries) Add(entry.first, entry.second);
}

void EventParameters::Add(std::string_view key, EventValue value) {
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::string(key), std::move(value));
}

// The pointer aims into the vector, so a later Add or Remove can leave it dangling.
const EventValue* EventParameters::Find(std::string_view key) const {
    for (const auto& entry : _entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

bool EventParameters::Remove(std::string_view key) {
    const auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

std::string ToString(const EventValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            // to_chars writes no terminator, hence the end pointer below; a double's shortest form
            // needs at most 24 characters.
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
            return std::string(buffer, result.ptr);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Vantora::Qarvel
