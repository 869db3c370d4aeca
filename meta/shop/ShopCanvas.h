#pragma once
// The full-screen input surface of a shop scene: routes touches to the shop camera and taps on
// the rewarded chest to the chest, and shows the welcome overlay while the heaven shop was
// never opened before. Least form: Initialize() does nothing yet.

#include "engine/core/Component.h"

namespace game {

class ShopCanvas : public engine::Component {
public:
    // Called at every opening of the scene.
    void Initialize() {}
};

}  // namespace game
