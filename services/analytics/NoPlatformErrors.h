#pragma once
// The error lines of the analytics managers' name and value forms when they are given no backend
// to send to; the production and the offline manager write the same texts.

namespace Vantora::Qarvel {

inline constexpr const char* kNoPlatformForNameError =
    "Qarvel - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You "
    "should have at least one AnalyticPlatform";
inline constexpr const char* kNoPlatformForValueError =
    "Qarvel - AnalyticManager - SendEvent (string label, float value, params AnalyticPlatform[] "
    "platforms) - You should have at least one AnalyticPlatform";

}  // namespace Vantora::Qarvel
