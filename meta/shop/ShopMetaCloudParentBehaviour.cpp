/*
 * Sets and animates the scale of this object's direct children. Initialize has to run before
 * CloseClouds, because the shrink starts from whatever scale the children have at that moment.
 */
#include "meta/shop/ShopMetaCloudParentBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

void ShopMetaCloudParentBehaviour::Initialize(bool startClosed) {
    _myClouds.clear();
    const engine::Vector3 scale = startClosed ? engine::Vector3::zero : engine::Vector3::one * kOpenScale;
    for (int i = 0; i < transform().ChildCount(); ++i) transform().GetChild(i)->SetLocalScale(scale);
}

void ShopMetaCloudParentBehaviour::CloseClouds() {
    _shrinkSeconds.clear();
    for (int i = 0; i < transform().ChildCount(); ++i) {
        engine::Transform& cloud = *transform().GetChild(i);
        const float seconds = engine::Random::Range(kMinShrinkSeconds, kMaxShrinkSeconds);
        _shrinkSeconds.push_back(seconds);
        // Wrappers are appended, not replaced: with 4 children, two calls after one Initialize
        // leave 8 entries here, while _shrinkSeconds holds just the latest 4. Close() cancels them
        // all.
        _myClouds.emplace_back(engine::Tween::Scale(cloud, engine::Vector3::zero, seconds)
                                   .SetEase(engine::Ease::InBack)
                                   .SetIgnoreTimeScale(),
                               cloud.gameObject());
    }
}

void ShopMetaCloudParentBehaviour::Close() {
    for (engine::TweenWrapper& cloud : _myClouds) cloud.Cancel(false);
}

}  // namespace game
