#pragma once
// A pair of trail colours: particles' trails take a random colour between Min and Max.

#include "engine/math/Color.h"

namespace game {

struct VacuumColors {
    struct TrailColor {
        engine::Color Min = engine::Color::white;
        engine::Color Max = engine::Color::white;
    };
    TrailColor TrailColors;
};

}  // namespace game
