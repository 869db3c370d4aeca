#pragma once
// The store rating: Rate and OpenRatePage both open this application's details page in the
// platform store, "market://details?id=<application id>&reviewId=0" (StoreLink.h), through the
// platform's open-link operation (engine::Links). Nothing comes back.

#include "services/social/IRatingSystem.h"
#include "services/social/RatingSystemConfig.h"

namespace Vantora::Qarvel::Production {

class RatingSystem final : public IRatingSystem {
public:
    explicit RatingSystem(RatingSystemConfig ratingSystemConfig)
        : ratingSystemConfig(std::move(ratingSystemConfig)) {}

    void Rate() override { OpenRatePage(); }
    void OpenRatePage() override;

    RatingSystemConfig ratingSystemConfig;
};

}  // namespace Vantora::Qarvel::Production
