#include "core/tools/RewardedObjectManager.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr MiniGameTypes kShippedTypes[] = {
    MiniGameTypes::RollAndClean,      MiniGameTypes::SteerWheelClean, MiniGameTypes::HandheldCleaner,
    MiniGameTypes::BrushingDishes,    MiniGameTypes::GlassCleaning,   MiniGameTypes::TeddyBear,
    MiniGameTypes::ToiletCleaning,    MiniGameTypes::BlowClean,       MiniGameTypes::PumpTheSink,
    MiniGameTypes::CompressorCleaner, MiniGameTypes::CleanClassroom,  MiniGameTypes::TyreCleaning,
    MiniGameTypes::KeyboardCleaning,  MiniGameTypes::CollectGarbage,  MiniGameTypes::MallCleaning,
    MiniGameTypes::CarpetGame,
};

class RewardedObjectManagerTest : public ::testing::Test {
protected:
    RewardedObjectManagerTest() {
        PlayerPrefs::Open(_world.DataDir());
        _manager = engine::GameObject::Create("RewardedObjectManager").AddComponent<RewardedObjectManager>();
    }

    static int Stored(const std::string& key) { return PlayerPrefs::GetInt(key, -1); }
    static void Store(MiniGameTypes type, int s0, int s1, int s2) {
        const std::string name(ToString(type));
        PlayerPrefs::SetInt(name + "_0", s0);
        PlayerPrefs::SetInt(name + "_1", s1);
        PlayerPrefs::SetInt(name + "_2", s2);
    }

    engine::test::TestWorld _world;
    engine::Ref<RewardedObjectManager> _manager;
};

TEST_F(RewardedObjectManagerTest, KeysAreTheTypeNameAndTheItemNumber) {
    EXPECT_EQ(RewardedObjectManager::CastItemDataToString(MiniGameTypes::ToiletCleaning, 2),
              "ToiletCleaning_2");
    EXPECT_EQ(RewardedObjectManager::CastItemDataToString(MiniGameTypes::StickerPeelAndClean_Cloth, 0),
              "StickerPeelAndClean_Cloth_0");
    EXPECT_EQ(RewardedObjectManager::CastItemDataToString(MiniGameTypes::DeepCleaning, 10),
              "DeepCleaning_10");
}

TEST_F(RewardedObjectManagerTest, FirstRunSeedsTheShippedTypesOnce) {
    _manager->Initialize();
    for (MiniGameTypes type : kShippedTypes) {
        const std::string name(ToString(type));
        EXPECT_EQ(Stored(name + "_0"), 0) << name;
        EXPECT_EQ(Stored(name + "_1"), 2) << name;
        EXPECT_EQ(Stored(name + "_2"), 2) << name;
    }
    EXPECT_EQ(PlayerPrefs::GetString("__RODI__"), "True");
    EXPECT_FALSE(PlayerPrefs::HasKey("PoolCleaning_0")) << "only the shipped types are seeded";

    // A later start keeps what the player owns.
    _manager->SetItemData(MiniGameTypes::RollAndClean, 1, ItemStatus::Selected);
    _manager->SetItemData(MiniGameTypes::RollAndClean, 0, ItemStatus::Unlock);
    _manager->Initialize();
    EXPECT_EQ(Stored("RollAndClean_0"), 1);
    EXPECT_EQ(Stored("RollAndClean_1"), 0);
}

TEST_F(RewardedObjectManagerTest, AnUnseededTypeIsSeededOnFirstRead) {
    EXPECT_EQ(_manager->GetItemData(MiniGameTypes::PoolCleaning, 1), ItemStatus::Lock);
    EXPECT_EQ(Stored("PoolCleaning_0"), 0);
    EXPECT_EQ(Stored("PoolCleaning_1"), 2);
    EXPECT_EQ(Stored("PoolCleaning_2"), 2);
    EXPECT_EQ(_manager->GetSelectedItem(MiniGameTypes::MopUp), 0);
}

TEST_F(RewardedObjectManagerTest, SelectedItemPrefersTheHighestSelectedOfItemsTwoAndOne) {
    struct Case {
        int s0, s1, s2;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 0, 2},  // items 2 and 1 both Selected
        {1, 1, 2, 0},  // neither 1 nor 2 Selected: item 0 without reading it
        {1, 0, 2, 1}, {2, 2, 0, 2}, {0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Store(MiniGameTypes::TeddyBear, c.s0, c.s1, c.s2);
        EXPECT_EQ(_manager->GetSelectedItem(MiniGameTypes::TeddyBear), c.expected)
            << c.s0 << "," << c.s1 << "," << c.s2;
        EXPECT_EQ(Stored("TeddyBear_0"), c.s0) << "reading changes nothing";
    }
}

TEST_F(RewardedObjectManagerTest, AMissingKeyIsFilledInWithoutTakingBackOwnedItems) {
    // Item 2 bought and in use; then one key of the type goes missing.
    Store(MiniGameTypes::TyreCleaning, 1, 1, 0);
    PlayerPrefs::DeleteKey("TyreCleaning_1");
    EXPECT_EQ(_manager->GetItemData(MiniGameTypes::TyreCleaning, 1), ItemStatus::Lock);
    EXPECT_EQ(Stored("TyreCleaning_0"), 1);
    EXPECT_EQ(Stored("TyreCleaning_2"), 0);
    EXPECT_EQ(_manager->GetSelectedItem(MiniGameTypes::TyreCleaning), 2);

    // A missing item 0 is not made Selected beside the selected item 2.
    PlayerPrefs::DeleteKey("TyreCleaning_0");
    EXPECT_EQ(_manager->GetItemData(MiniGameTypes::TyreCleaning, 0), ItemStatus::Unlock);

    // An item number beyond 2 has no key of its own and is asked for again and again: it must not
    // disturb the type's states.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(_manager->GetItemData(MiniGameTypes::TyreCleaning, 3), ItemStatus::Selected);
    EXPECT_EQ(Stored("TyreCleaning_2"), 0);
    EXPECT_EQ(Stored("TyreCleaning_1"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("TyreCleaning_3"));
}

// After a missing key is filled in, exactly one item of the type is Selected; owned items stay.
TEST_F(RewardedObjectManagerTest, AfterTheFillExactlyOneItemIsSelected) {
    constexpr int kMissing = -1;
    struct Case {
        int stored[3];  // ItemStatus values, kMissing for a deleted key
        int asked;      // the item asked for
        int after[3];
    };
    const Case cases[] = {
        {{1, kMissing, 1}, 1, {0, 2, 1}},  // the selected item 1 went missing: item 0 again
        {{1, 1, kMissing}, 2, {0, 1, 2}},  // the selected item 2 went missing
        {{1, 0, kMissing}, 2, {1, 0, 2}},  // item 1 is still in use
        {{kMissing, 0, 1}, 0, {1, 0, 1}},  // item 0 beside the selected item 1
        {{kMissing, 1, 2}, 0, {0, 1, 2}},  // nothing else in use: item 0 Selected
        {{0, kMissing, 1}, 1, {0, 2, 1}},
        {{1, 1, 0}, 3, {1, 1, 0}},  // a number beyond 2: nothing of 0 to 2 changes
    };
    for (const Case& c : cases) {
        Store(MiniGameTypes::TyreCleaning, 0, 2, 2);
        for (int item = 0; item < 3; ++item) {
            const std::string key =
                RewardedObjectManager::CastItemDataToString(MiniGameTypes::TyreCleaning, item);
            if (c.stored[item] == kMissing)
                PlayerPrefs::DeleteKey(key);
            else
                PlayerPrefs::SetInt(key, c.stored[item]);
        }
        _manager->GetItemData(MiniGameTypes::TyreCleaning, c.asked);
        for (int item = 0; item < 3; ++item)
            EXPECT_EQ(Stored("TyreCleaning_" + std::to_string(item)), c.after[item])
                << "case " << (&c - cases) << ", item " << item;
    }
}

}  // namespace
}  // namespace game
