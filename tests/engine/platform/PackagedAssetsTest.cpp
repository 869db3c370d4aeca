/*
 * Reads text files from one configured folder, at once or through a request, and checks that names
 * leading out of that folder are refused. Each test gets a folder with one page and a second file
 * just outside it. Direct reads give an empty optional on failure, while a request carries its
 * outcome until the next frame and then reports text or an error.
 */
#include "engine/platform/PackagedAssets.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using log::Level;
using log::LogCapture;

class PackagedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates the assets folder along with the one inside it; the streams below do not create
        // folders.
        fs::create_directories(Folder() / "pages");
        std::ofstream(Folder() / "pages" / "page.html") << "<html>fbq</html>";
        // This file really exists, so an empty result for its name comes from the refusal and not
        // from a missing file.
        std::ofstream(world.DataDir() / "secret.txt") << "outside";
        PackagedAssets::SetPath(Folder());
    }
    fs::path Folder() const { return world.DataDir() / "assets"; }

    test::TestWorld world;
};

TEST_F(PackagedAssetsTest, ReadsFilesInsideTheFolderAndRefusesNamesThatLeaveIt) {
    EXPECT_EQ(PackagedAssets::ReadText("pages/page.html"), "<html>fbq</html>");
    // Dots are allowed as long as the resolved name stays inside the folder.
    EXPECT_EQ(PackagedAssets::ReadText("pages/../pages/page.html"), "<html>fbq</html>");

    LogCapture capture;
    const std::vector<std::string> refused = {"", ".", "../secret.txt", "pages/../../secret.txt",
                                              (world.DataDir() / "secret.txt").string()};
    for (const std::string& name : refused) {
        EXPECT_EQ(PackagedAssets::ReadText(name), std::nullopt) << name;
    }
    EXPECT_TRUE(capture.Contains(Level::Error, "refused the name \"../secret.txt\""));
    EXPECT_EQ(PackagedAssets::ReadText("missing.html"), std::nullopt);
    EXPECT_TRUE(capture.Contains(Level::Error, "could not read"));
}

TEST_F(PackagedAssetsTest, ARequestCompletesOnTheNextFrame) {
    auto found = PackagedAssets::RequestText("pages/page.html");
    auto missing = PackagedAssets::RequestText("pages/missing.html");
    EXPECT_FALSE(found->IsDone());
    EXPECT_FALSE(found->IsComplete());

    world.Step();
    ASSERT_TRUE(found->IsDone());
    EXPECT_TRUE(found->IsComplete());
    EXPECT_EQ(found->Error(), "");
    EXPECT_EQ(found->Text(), "<html>fbq</html>");

    // Done and complete differ: a failed request is done, but not complete, and has an error and
    // empty text.
    ASSERT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->IsComplete());
    EXPECT_NE(missing->Error(), "");
    EXPECT_EQ(missing->Text(), "");
}

}  // namespace
}  // namespace engine
