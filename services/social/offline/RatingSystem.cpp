/*
 * Opens the store's details page for the configured application id, leaving out the review
 * parameter.
 */
#include "services/social/offline/RatingSystem.h"

#include "engine/platform/Links.h"
#include "services/social/StoreLink.h"

namespace Vantora::Qarvel::Development {

void RatingSystem::OpenRatePage() {
    engine::Links::OpenURL(StoreLink::DetailsPage(StoreLink::ApplicationIdentifier(), /*reviewId=*/false));
}

}  // namespace Vantora::Qarvel::Development
