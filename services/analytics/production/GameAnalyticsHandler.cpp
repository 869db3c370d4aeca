/*
 * Creates the scene object for the design-event SDK and sends it custom dimensions as buckets.
 */
#include "services/analytics/production/GameAnalyticsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/analytics/UserPropertyBucket.h"

namespace Vantora::Qarvel::Production {

void GameAnalyticsHandler::CreateGameAnalyticsObject() {
    engine::GameObject& object = engine::GameObject::Create(_sdk->ObjectName());
    engine::World::Current().DontDestroyOnLoad(object);
}

void GameAnalyticsHandler::SetCustomDimension(int slot, int value, const DimensionMap& dimension) {
    // The slot only builds the label passed to PickBucket, so slot 2 gives "CustomDimension02";
    // without a bucket the dimension stays as it was.
    if (auto bucket = PickBucket(value, dimension, "CustomDimension0" + std::to_string(slot)))
        _sdk->SetCustomDimension(slot, *bucket);
}

}  // namespace Vantora::Qarvel::Production
