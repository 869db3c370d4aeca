#pragma once
// For the analytics managers' tests: the error lines written when the name and the value form are
// given no backend, each expected exactly once.

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace Vantora::Qarvel::test {

inline void ExpectEachNoPlatformErrorOnce(const engine::log::LogCapture& log) {
    using engine::log::Level;
    EXPECT_EQ(log.Count(Level::Error,
                        "Qarvel - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] "
                        "platforms) - You should have at least one AnalyticPlatform"),
              1);
    EXPECT_EQ(log.Count(Level::Error,
                        "Qarvel - AnalyticManager - SendEvent (string label, float value, params "
                        "AnalyticPlatform[] platforms) - You should have at least one AnalyticPlatform"),
              1);
}

}  // namespace Vantora::Qarvel::test
