/*
 * Checks the store links that the production and offline rating systems open, using an opener that
 * records them instead of leaving the process. The application id in the link comes from the
 * settings and is escaped before it goes into the query.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Links.h"
#include "engine/platform/RecordingLinkOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/root/QarvelSettings.h"
#include "services/social/StoreLink.h"
#include "services/social/offline/RatingSystem.h"
#include "services/social/production/RatingSystem.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

TEST(RatingSystemTest, OpensTheStoreDetailsPageThroughTheOpenLinkOperation) {
    engine::test::TestWorld world;
    engine::PlayerPrefs::Open(world.DataDir());
    // Installed before the first Rate call, so that each link lands in the list. The reference
    // gives the test access to the recorder it installed.
    auto& links = engine::Links::Install<engine::RecordingLinkOpener>();

    // The id 12345 passed here appears in none of the expected links, which carry the application
    // identifier instead.
    Production::RatingSystem device(RatingSystemConfig{"12345"});
    Development::RatingSystem offline(RatingSystemConfig{});
    device.Rate();
    device.OpenRatePage();
    offline.Rate();
    // Rate and OpenRatePage open the same link on the device version. The offline version leaves
    // out the reviewId part.
    EXPECT_EQ(links.Opened(),
              (std::vector<std::string>{"market://details?id=com.vantora.cleaninggame&reviewId=0",
                                        "market://details?id=com.vantora.cleaninggame&reviewId=0",
                                        "market://details?id=com.vantora.cleaninggame"}));

    // The id is a setting; whatever it holds stays inside the "id" value.
    std::ofstream(world.DataDir() / std::string(QarvelSettings::FileName))
        << R"({"ApplicationIdentifier":"com.example.app&reviewId=9 x"})";
    // The same device object is used again, so the identifier must be looked up when the link is
    // built and not kept from construction.
    QarvelSettings::Reload();
    device.Rate();
    // The ampersand becomes %26, the equals sign %3D and the space %20. Without this, the text
    // after the ampersand would be read as a second reviewId parameter.
    EXPECT_EQ(links.Opened().back(), "market://details?id=com.example.app%26reviewId%3D9%20x&reviewId=0");
}

}  // namespace
}  // namespace Vantora::Qarvel
