/*
 * Holds the non-template half of the list helpers: text parsing and the index choice behind random
 * picks. Parsing trims each text, then converts it strictly, so the result can be shorter than the
 * input. The weighted choice depends only on the weights and r, with the random draw left to
 * RandomUnit, so equal inputs give equal picks.
 */
#include "core/util/Extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"

namespace game {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    // std::from_chars takes a minus but not a plus, so the plus is removed here; the next check
    // then rejects "+-5", which would otherwise parse as -5.
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Without the end check "12a" would pass as 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<int> Extensions::ParseStringListValuesToInts(const std::vector<std::string>& texts) {
    std::vector<int> out;
    out.reserve(texts.size());
    for (const std::string& text : texts) {
        const std::string_view trimmed = Trimmed(text);
        if (trimmed.empty()) continue;
        if (const std::optional<int> value = ParseInt(trimmed)) {
            out.push_back(*value);
        } else {
            engine::log::Warn("ParseStringListValuesToInts() --> \"{}\" is not an integer; skipped", text);
        }
    }
    return out;
}

std::size_t Extensions::PickWeightedIndex(const std::vector<float>& weights, float r) {
    const auto usable = [](float w) { return w > 0.0f ? static_cast<double>(w) : 0.0; };  // NaN > 0 is false
    double total = 0.0;
    for (float w : weights) total += usable(w);
    const double clampedR = std::clamp(static_cast<double>(r), 0.0, std::nextafter(1.0, 0.0));
    // An infinite total also falls back to the uniform pick, since it gives no finite threshold.
    if (!(total > 0.0) || !std::isfinite(total)) {
        const auto index = static_cast<std::size_t>(clampedR * static_cast<double>(weights.size()));
        return std::min(index, weights.size() - 1);
    }
    // For weights 2, 0, 3 and r 0.5 the threshold is 2.5: the sum is 2 at index 0, index 1 is
    // skipped, and 5 at index 2 exceeds it, so 2 is returned. The strict comparison lets r 0
    // choose the first positive weight.
    const double threshold = total * clampedR;
    double running = 0.0;
    std::size_t lastPositive = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double w = usable(weights[i]);
        if (w <= 0.0) continue;
        running += w;
        lastPositive = i;
        if (running > threshold) return i;
    }
    return lastPositive;  // only when rounding left the running sum at the threshold
}

void Extensions::LogEmptyPick() {
    engine::log::Error("PickRandom() --> There is no item in the list!");
}

std::size_t Extensions::RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

float Extensions::RandomUnit() {
    constexpr int kSteps = 1 << 24;  // every multiple of 2^-24 below 1 is an exact float
    return static_cast<float>(engine::Random::Range(0, kSteps)) / static_cast<float>(kSteps);
}

}  // namespace game
