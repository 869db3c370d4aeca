#pragma once
// Rendering quality levels, per engine world. The levels are the familiar engine's six, from 0
// ("Very Low") to 5 ("Ultra"); the game starts at 2 ("Medium", the phone default) and may drop to
// 0 on a slow device. Each level brings its shadow distance (15, 20, 40, 70, 150, 150 world
// units); SetShadowDistance overrides it until the next level change. The window backend reads
// both (shadows beyond the distance are not drawn; levels 0 and 1 draw no shadows).

#include <string>
#include <vector>

namespace engine {

struct QualitySettings {
    static int GetQualityLevel();
    // A level outside 0..names-1 is logged and skipped.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& Names();
    static float ShadowDistance();
    static void SetShadowDistance(float distance);  // negative values are logged and skipped
};

}  // namespace engine
