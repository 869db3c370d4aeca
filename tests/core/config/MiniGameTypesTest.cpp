/*
 * Checks that mini game types keep their numbers and that names convert in both directions.
 * Samples fix single pairs of number and name, a loop over the full count shows that each name
 * parses back to its own member, and near misses show that parsing is exact. Values outside the
 * enumeration are expected to give an empty name.
 */
#include "core/config/MiniGameTypes.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(MiniGameTypesTest, ValuesAndNamesFollowTheDeclarationTable) {
    struct Case {
        MiniGameTypes type;
        int value;
        const char* name;
    };
    // The samples are spread from the first value to the last. A member inserted or removed in the
    // middle shifts the numbers after it and fails here.
    const Case cases[] = {
        {MiniGameTypes::DeepCleaning, 0, "DeepCleaning"},
        {MiniGameTypes::VaseClean, 7, "VaseClean"},
        {MiniGameTypes::ToiletCleaning, 12, "ToiletCleaning"},
        {MiniGameTypes::StickerPeelAndClean_Cloth, 16, "StickerPeelAndClean_Cloth"},
        {MiniGameTypes::CollectGarbage, 19, "CollectGarbage"},
        {MiniGameTypes::MirethPurlow, 23, "MirethPurlow"},
        {MiniGameTypes::WheelOfFortune, 25, "WheelOfFortune"},
        {MiniGameTypes::PoolCleaning, 26, "PoolCleaning"},
        {MiniGameTypes::LitterBox, 31, "LitterBox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        EXPECT_EQ(ToString(c.type), c.name);
        EXPECT_EQ(TryParseMiniGameType(c.name), c.type);
    }
}

TEST(MiniGameTypesTest, EveryMemberHasADistinctNameThatParsesBack) {
    std::set<std::string> names;
    for (int value = 0; value < kMiniGameTypeCount; ++value) {
        const auto type = static_cast<MiniGameTypes>(value);
        const std::string name(ToString(type));
        // An empty name is also the answer for a value that is no member, so it would mean a gap
        // in the names.
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_EQ(TryParseMiniGameType(name), type) << name;
        names.insert(name);
    }
    // The set drops duplicates, so 32 entries show both the number of members and that no two
    // share a name.
    EXPECT_EQ(names.size(), 32u);
    // 32 is the first value past the end. It and -1 must be answered without reading outside the
    // names.
    EXPECT_EQ(ToString(static_cast<MiniGameTypes>(32)), "");
    EXPECT_EQ(ToString(static_cast<MiniGameTypes>(-1)), "");
}

TEST(MiniGameTypesTest, ParsingAcceptsOnlyExactNames) {
    // Neither the beginning of a name nor a number is accepted: "Toilet" is cut short, and "12" is
    // the value of ToiletCleaning, not its name.
    for (const char* text : {"", "toiletcleaning", "ToiletCleaning ", " ToiletCleaning",
                             "StickerPeelAndClean_", "12", "Toilet"}) {
        EXPECT_EQ(TryParseMiniGameType(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace game
