/*
 * Drives a purchase manager whose outcome is decided by an injected draw, and compares the events
 * it raises, the status left in the catalogue and the JSON on disk at the moment of each event.
 * The fixture subscribes in its constructor, so a purchase tried before Initialize is recorded as
 * well. Initialize then hands the store a new catalogue, which the tests share and read back.
 * SetRandomDraw has to come before the purchase it is meant to decide.
 */
#include "services/purchases/offline/IAPStoreManager.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "services/root/CoroutineRunner.h"
#include "tests/services/purchases/PurchasesFixture.h"

namespace Vantora::Qarvel::test {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

class IAPStoreManagerTest : public PurchasesTest {
protected:
    IAPStoreManagerTest() {
        completed = store.PurchaseCompleted().Subscribe([this](std::string id) { Record("completed", id); });
        failed = store.PurchaseFailed().Subscribe([this](std::string id) { Record("failed", id); });
    }
    void Initialize() {
        catalog = MakeCatalog();
        store.Initialize(engine::GameObject::Create("Store").AddComponent<CoroutineRunner>(), catalog);
    }
    // Each event with the file's record at the moment it was raised.
    void Record(const std::string& what, const std::string& id) {
        events.push_back(what + " " + id);
        // The file is read inside the event callback, which is how a save that came after the
        // event would be noticed. A missing file gets a marker, because FileJson would throw on
        // bytes that are not a string record.
        filesAtEvent.push_back(std::filesystem::exists(FilePath()) ? FileJson() : "<no file>");
    }

    Development::IAPStoreManager store;
    std::shared_ptr<IAPStoreCatalog> catalog;
    std::vector<std::string> events;
    std::vector<std::string> filesAtEvent;
    // Declared last, so both are destroyed before the vectors their callbacks write to.
    engine::Subscription completed, failed;
};

TEST_F(IAPStoreManagerTest, EightyInAHundredSucceedAndTheStateIsSavedBeforeTheEvent) {
    Initialize();
    EXPECT_TRUE(store.IsInitialized());
    struct Case {
        int draw;
        PurchaseStatus status;
        std::string event;
    };
    // The ends of the range 0 to 99 and both sides of the boundary: draws 0 to 19 fail, 20 to 99
    // succeed, which makes 80 in 100.
    const Case cases[] = {{0, PurchaseStatus::Invalid, "failed remove_ads"},
                          {19, PurchaseStatus::Invalid, "failed remove_ads"},
                          {20, PurchaseStatus::Purchased, "completed remove_ads"},
                          {99, PurchaseStatus::Purchased, "completed remove_ads"}};
    for (const Case& c : cases) {
        events.clear();
        filesAtEvent.clear();
        store.SetRandomDraw([&] { return c.draw; });
        store.InitiatePurchase("remove_ads");
        EXPECT_EQ(StatusOf(*catalog, "remove_ads"), c.status) << c.draw;
        EXPECT_EQ(events, (std::vector<std::string>{c.event})) << c.draw;
        // The status is saved as its enum number, so the expected text is built from the case. The
        // consumable coins_100 is absent, and vip_pass stays at 0 throughout.
        const std::string saved = R"({"productInfos":[{"id":"remove_ads","purchaseStatus":)" +
                                  std::to_string(static_cast<int>(c.status)) +
                                  R"(},{"id":"vip_pass","purchaseStatus":0}]})";
        EXPECT_EQ(filesAtEvent, (std::vector<std::string>{saved})) << c.draw;
    }
}

TEST_F(IAPStoreManagerTest, ConsumablesAndUnknownIdsStayOutOfTheFile) {
    Initialize();
    store.SetRandomDraw([] { return 50; });
    store.InitiatePurchase("coins_100");
    EXPECT_EQ(StatusOf(*catalog, "coins_100"), PurchaseStatus::Purchased);
    EXPECT_EQ(
        FileJson(),
        R"({"productInfos":[{"id":"remove_ads","purchaseStatus":0},{"id":"vip_pass","purchaseStatus":0}]})");

    // Removing the file makes any new write visible: the unknown id still completes on a draw of
    // 50, but no file comes back.
    std::filesystem::remove(FilePath());
    store.InitiatePurchase("not_a_product");
    EXPECT_EQ(events, (std::vector<std::string>{"completed coins_100", "completed not_a_product"}));
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(store.IsProductInList("vip_pass"));
    // coins_100 was bought above and is still for sale, as a consumable can be bought again.
    EXPECT_TRUE(store.IsProductAvailableToPurchase("coins_100"));
    EXPECT_FALSE(store.IsProductInList("not_a_product"));
    EXPECT_FALSE(store.IsProductInList("VIP_PASS")) << "ids compare exactly";
}

TEST_F(IAPStoreManagerTest, APurchaseThatCannotBeSavedFails) {
    // A plain file takes the name of the folder that FilePath needs, so the folder cannot be
    // created and the save has to fail.
    std::ofstream(world.DataDir() / "Vantora") << "a file where the folder should be";
    Initialize();
    store.SetRandomDraw([] { return 50; });
    store.InitiatePurchase("remove_ads");
    EXPECT_EQ(events, (std::vector<std::string>{"failed remove_ads"}));
    // The draw of 50 would have succeeded. The status is back at None, not at Invalid as after a
    // losing draw.
    EXPECT_EQ(StatusOf(*catalog, "remove_ads"), PurchaseStatus::None);
}

TEST_F(IAPStoreManagerTest, BeforeInitializeNothingIsForSaleAndRestoreNeverRunsHere) {
    std::vector<bool> restored;
    engine::Subscription s = store.TransactionsRestored().Subscribe([&](bool ok) { restored.push_back(ok); });
    LogCapture capture;
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_FALSE(store.IsProductInList("remove_ads"));
    store.RestorePurchase();
    // No draw has been set here: the purchase fails for want of a catalogue, with an error in the
    // log as well as the event.
    store.InitiatePurchase("remove_ads");
    EXPECT_EQ(events, (std::vector<std::string>{"failed remove_ads"}));
    EXPECT_TRUE(capture.Contains(Level::Error, "before the store has a catalogue"));

    Initialize();
    store.RestorePurchase();
    EXPECT_TRUE(restored.empty());
}

}  // namespace
}  // namespace Vantora::Qarvel::test
