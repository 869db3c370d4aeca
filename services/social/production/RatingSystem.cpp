/*
 * Opens the store's details page for the configured application id, with the review parameter
 * added to the link.
 */
#include "services/social/production/RatingSystem.h"

#include "engine/platform/Links.h"
#include "services/social/StoreLink.h"

namespace Vantora::Qarvel::Production {

void RatingSystem::OpenRatePage() {
    engine::Links::OpenURL(StoreLink::DetailsPage(StoreLink::ApplicationIdentifier(), /*reviewId=*/true));
}

}  // namespace Vantora::Qarvel::Production
