#pragma once
// The cloud cover of a shop item: its child objects are the clouds. Initialize(startClosed) sets
// every cloud's scale to 0 (closed: the item was revealed before) or to 5.5 on each axis (the
// cover is up). CloseClouds() shrinks every cloud to 0, each over its own random time of 0.5 to
// 1.5 s (in-back ease, ignoring the time scale), also clouds already at 0; Close() stops the
// shrinking where it is (no completions).

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenWrapper.h"

namespace game {

class ShopMetaCloudParentBehaviour : public engine::Component {
public:
    static constexpr float kOpenScale = 5.5f;
    static constexpr float kMinShrinkSeconds = 0.5f;
    static constexpr float kMaxShrinkSeconds = 1.5f;

    void Initialize(bool startClosed);
    void CloseClouds();
    void Close();

    // The shrink durations of the last CloseClouds(), in child order.
    const std::vector<float>& ShrinkSeconds() const { return _shrinkSeconds; }

private:
    std::vector<engine::TweenWrapper> _myClouds;
    std::vector<float> _shrinkSeconds;
};

}  // namespace game
