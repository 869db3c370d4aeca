#pragma once
// The offline store rating: Rate and OpenRatePage open the store's details page of this
// application, "market://details?id=<application id>" (StoreLink.h), through the platform's
// open-link operation. The configuration is kept and not used.

#include "services/social/IRatingSystem.h"
#include "services/social/RatingSystemConfig.h"

namespace Vantora::Qarvel::Development {

class RatingSystem final : public IRatingSystem {
public:
    explicit RatingSystem(RatingSystemConfig ratingSystemConfig)
        : ratingSystemConfig(std::move(ratingSystemConfig)) {}

    void Rate() override { OpenRatePage(); }
    void OpenRatePage() override;

    RatingSystemConfig ratingSystemConfig;
};

}  // namespace Vantora::Qarvel::Development
