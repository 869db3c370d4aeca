/*
 * Exercises the services root as a game would use it: creating it, finding it again through the
 * static accessors, and letting the settings decide which implementations those accessors hand
 * out. The fixture opens PlayerPrefs inside the test world's data directory, and the settings file
 * is written to that same directory. Service accessors also work before a root exists, so several
 * tests never create one. A test that picks an implementation writes its settings first, because
 * the concrete type is checked on the service the accessor returns. The last tests read typed
 * settings directly, including wrong types and a malformed file.
 */
#include "services/root/Qarvel.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/ads/IAdManager.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/analytics/production/AnalyticManager.h"
#include "services/attribution/offline/AppTrackingManager.h"
#include "services/consent/offline/GDPRManager.h"
#include "services/consent/production/GDPRManager.h"
#include "services/crash/offline/CrashReportManager.h"
#include "services/root/QarvelSettings.h"
#include "services/social/offline/RatingSystem.h"
#include "services/social/offline/SocialPlatformManager.h"
#include "services/social/production/RatingSystem.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

class QarvelTest : public ::testing::Test {
protected:
    // Runs after the member world is constructed, so its data directory can already be asked for
    // here.
    QarvelTest() { engine::PlayerPrefs::Open(world.DataDir()); }

    void WriteSettings(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Reload makes the new text count. A named stream would still hold the text in its
        // buffer at that point.
        std::ofstream(world.DataDir() / QarvelSettings::FileName) << text;
        QarvelSettings::Reload();
    }

    engine::test::TestWorld world;
};

// Holds the address of the first root and compares it after a scene load and after a second
// creation call. An equal address shows that the root was kept, not rebuilt.
TEST_F(QarvelTest, CreatesTheRootInAContainerThatSurvivesSceneLoads) {
    engine::World& w = engine::World::Current();
    // The scene has to be registered under this name before LoadSceneNow can load it further down.
    w.RegisterScene("Main", [] { engine::GameObject::Create("MainThing"); });
    Qarvel& root = Qarvel::CreateServicesRoot();

    EXPECT_EQ(Qarvel::Instance().Get(), &root);
    EXPECT_EQ(root.gameObject().Name(), "Qarvel");
    ASSERT_NE(root.transform().Parent(), nullptr);
    EXPECT_EQ(root.transform().Parent()->gameObject().Name(), "QarvelServices");
    int hosts = 0;
    // Adds 1 for each direct child with the matching name and 0 for the others, so additional
    // children of the root do not disturb the count.
    for (int i = 0; i < root.transform().ChildCount(); ++i)
        hosts += root.transform().GetChild(i)->gameObject().Name() == "CoroutineRunner";
    EXPECT_EQ(hosts, 3) << "three task hosts";
    EXPECT_TRUE(Qarvel::MopubRoutineRunner());
    // Compares the static configuration with the Android one on the root. Because at(0) throws on
    // an empty list, a missing rewarded unit also fails the test.
    EXPECT_EQ(Qarvel::MoPubAdManagerConfig->RewardedAdUnits.at(0).id,
              root.AndroidMoPubAdManagerConfig.RewardedAdUnits.at(0).id);
    // Being enabled and being initialized are separate states: this one holds right after
    // creation, while initialization is checked after the world has stepped.
    EXPECT_TRUE(Qarvel::AnalyticManager().IsEnabled()) << "enabled in the wake, so start-up calls are held";

    w.LoadSceneNow("Main");
    world.Step(2);
    EXPECT_EQ(Qarvel::Instance().Get(), &root);
    EXPECT_TRUE(Qarvel::AnalyticManager().IsInitialized()) << "started in the root's start step";
    EXPECT_EQ(&Qarvel::CreateServicesRoot(), &root) << "a second call makes no second root";
}

TEST_F(QarvelTest, ASecondRootDestroysItselfAndTheFirstKeepsItsServices) {
    Qarvel& first = Qarvel::CreateServicesRoot();
    // A plain pointer kept for comparing identity later; the test does not own the service.
    IAnalyticManager* analytics = &Qarvel::AnalyticManager();
    engine::Ref<Qarvel> second;
    {
        // The inner braces end the batch before the world steps. The reference is declared outside
        // them so that it can still be examined afterwards.
        engine::World::WakeBatch batch;
        second = engine::GameObject::Create("AnotherRoot").AddComponent<Qarvel>();
    }
    world.Step();
    // The reference tests false once its component is gone, so no lookup by name is needed.
    EXPECT_FALSE(second) << "its object is destroyed";
    EXPECT_EQ(Qarvel::Instance().Get(), &first);
    EXPECT_EQ(&Qarvel::AnalyticManager(), analytics);
}

// With no asset assigned, the getter makes a fresh one whose build number is -1. Once the field
// holds an asset, its number is the one read back, here 42.
TEST_F(QarvelTest, EditorRetrievedDataAssetDefaultsToANewAssetEachRead) {
    Qarvel& root = Qarvel::CreateServicesRoot();
    // Both results stay alive while they are compared. If the first were released, the second
    // could be allocated at the same address and look identical.
    const auto a = root.EditorRetrievedDataAsset();
    const auto b = root.EditorRetrievedDataAsset();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->BuildNumber(), -1);
    EXPECT_EQ(b->BuildNumber(), -1);
    root._editorRetrievedData = std::make_shared<QV::Scripts::EditorRetrievedData>();
    root._editorRetrievedData->SetBuildNumber(42);
    EXPECT_EQ(root.EditorRetrievedDataAsset()->BuildNumber(), 42);
}

// A dynamic_cast of a pointer gives null when the object is of another type, so each non-null
// result proves that the offline class was made. No root is created, which shows that the
// accessors alone are enough.
TEST_F(QarvelTest, TheSettingChoosesOfflineServices) {
    WriteSettings(R"({"UseOfflineServices": true})");
    EXPECT_NE(dynamic_cast<Development::AnalyticManager*>(&Qarvel::AnalyticManager()), nullptr);
    EXPECT_NE(dynamic_cast<Development::AppTrackingManager*>(&Qarvel::AppTrackingManager()), nullptr);
    EXPECT_NE(dynamic_cast<Development::GDPRManager*>(&Qarvel::GDPRManager()), nullptr);
    EXPECT_NE(dynamic_cast<Development::CrashReportManager*>(&Qarvel::CrashReportManager()), nullptr);
    EXPECT_NE(dynamic_cast<Development::SocialPlatformManager*>(&Qarvel::SocialPlatformManager()), nullptr);
    EXPECT_NE(dynamic_cast<Development::RatingSystem*>(&Qarvel::RatingSystem()), nullptr);
    EXPECT_TRUE(Qarvel::CanCollectPersonalInfo()) << "the offline consent service always allows it";
}

// No settings file is written here, so the choice falls to the default, which is the production
// classes.
TEST_F(QarvelTest, WithoutSettingsTheDeviceServicesAreMade) {
    EXPECT_NE(dynamic_cast<Production::AnalyticManager*>(&Qarvel::AnalyticManager()), nullptr);
    EXPECT_NE(dynamic_cast<Production::GDPRManager*>(&Qarvel::GDPRManager()), nullptr);
    EXPECT_NE(dynamic_cast<Production::RatingSystem*>(&Qarvel::RatingSystem()), nullptr);
    EXPECT_EQ(Qarvel::AdManager(), nullptr) << "the ad layer's slot stays empty until it is built";
}

TEST_F(QarvelTest, TheOptionOverridesTheSetting) {
    // The file says false and the option says true. Getting the offline class therefore proves
    // that the option wins, which an absent setting would not show as clearly.
    WriteSettings(R"({"UseOfflineServices": false})");
    Qarvel::CreateServicesRoot({.useOfflineServices = true});
    EXPECT_NE(dynamic_cast<Development::AnalyticManager*>(&Qarvel::AnalyticManager()), nullptr);
}

TEST_F(QarvelTest, AppStoreClosedRaisesItsEvent) {
    Qarvel& root = Qarvel::CreateServicesRoot();
    int raised = 0;
    // Kept in a variable so that the subscription still exists when the event is raised on the
    // next line.
    auto subscription = Qarvel::AppStoreClosedEvent.Subscribe([&] { ++raised; });
    root.AppStoreClosed();
    EXPECT_EQ(raised, 1);
}

TEST_F(QarvelTest, SettingsReadWithTypesAndDefaults) {
    // Big is 99999999999, above the 32-bit maximum of 2147483647, so GetInt gives back its default
    // of 3 instead of a truncated number. Wrong holds text where a boolean is asked for.
    WriteSettings(R"({"Name": "abc", "Flag": true, "Count": 7, "Big": 99999999999, "Wrong": "yes"})");
    LogCapture log;
    EXPECT_EQ(QarvelSettings::GetString("Name", "d"), "abc");
    EXPECT_EQ(QarvelSettings::GetString("Missing", "d"), "d");
    EXPECT_TRUE(QarvelSettings::GetBool("Flag", false));
    EXPECT_EQ(QarvelSettings::GetInt("Count", 0), 7);
    EXPECT_EQ(QarvelSettings::GetInt("Big", 3), 3);
    EXPECT_FALSE(QarvelSettings::GetBool("Wrong", false));
    EXPECT_TRUE(log.Contains(Level::Warning, "setting \"Wrong\" is not true or false"));
    EXPECT_TRUE(log.Contains(Level::Warning, "setting \"Big\" is not a 32-bit integer"));
    EXPECT_TRUE(QarvelSettings::HasKey("Name"));
}

TEST_F(QarvelTest, MalformedSettingsAreAnErrorAndEveryDefaultApplies) {
    // One text is not JSON at all; the other is valid JSON whose top level is an array. Both must
    // end in the same error, since settings are looked up by key in an object.
    for (const char* text : {"{ not json", "[1, 2]"}) {
        WriteSettings(text);
        // Starts after WriteSettings has already called Reload, so the error is expected from the
        // first read that follows. Each text gets its own capture, so the first error cannot
        // satisfy the second check.
        LogCapture log;
        EXPECT_EQ(QarvelSettings::GetString("PurchasesCipherKey", "default"), "default");
        EXPECT_TRUE(log.Contains(Level::Error, "is not a JSON object; using defaults")) << text;
    }
}

}  // namespace
}  // namespace Vantora::Qarvel
