#pragma once
// Turning a number into a bucket name by ascending thresholds t0..tn-1: a value at or above the
// last threshold is in the last bucket; otherwise the first i with value < ti decides: i = 0 is
// below every bucket (no bucket), else bucket i-1. The thresholds are a list (bucket name = the
// threshold as decimal text) or an ordered map (bucket name = the key). An empty threshold list
// has no bucket for any value and is logged as an error.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/IAnalyticManager.h"

namespace Vantora::Qarvel {

std::optional<std::string> PickBucket(int value, const std::vector<int>& thresholds, std::string_view label);
std::optional<std::string> PickBucket(int value, const DimensionMap& thresholds, std::string_view label);

}  // namespace Vantora::Qarvel
