/*
 * Both PickBucket overloads share one search and differ only in how they read a threshold and name
 * the bucket. Each rejects an empty list first, because the search relies on having at least one
 * threshold.
 */
#include "services/analytics/UserPropertyBucket.h"

#include "engine/log/Log.h"

namespace Vantora::Qarvel {

namespace {

// The bucket index for `value`, or nullopt.
template <class Threshold>
std::optional<std::size_t> BucketIndex(int value, std::size_t count, Threshold threshold) {
    // With a count of 0, count - 1 would wrap around to a huge index.
    if (value >= threshold(count - 1)) return count - 1;
    // For thresholds 0, 10, 20: 25 was settled above, 15 stops at i = 2 and gives bucket 1, and -1
    // stops at i = 0 with no bucket.
    for (std::size_t i = 0; i < count; ++i)
        if (value < threshold(i)) return i == 0 ? std::nullopt : std::optional<std::size_t>(i - 1);
    return std::nullopt;
}

void EmptyThresholds(std::string_view label) {
    engine::log::Error("Qarvel -> user property \"{}\" has no thresholds; nothing is set", label);
}

}  // namespace

std::optional<std::string> PickBucket(int value, const std::vector<int>& thresholds, std::string_view label) {
    if (thresholds.empty()) {
        EmptyThresholds(label);
        return std::nullopt;
    }
    const auto i = BucketIndex(value, thresholds.size(), [&](std::size_t k) { return thresholds[k]; });
    if (!i) return std::nullopt;
    return std::to_string(thresholds[*i]);
}

std::optional<std::string> PickBucket(int value, const DimensionMap& thresholds, std::string_view label) {
    if (thresholds.empty()) {
        EmptyThresholds(label);
        return std::nullopt;
    }
    const auto i = BucketIndex(value, thresholds.size(), [&](std::size_t k) { return thresholds[k].second; });
    if (!i) return std::nullopt;
    return thresholds[*i].first;
}

}  // namespace Vantora::Qarvel
