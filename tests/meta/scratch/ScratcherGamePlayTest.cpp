// The scratch card's deal: the prize on exactly three cells and every other item on at most two,
// shuffled onto the cells from the world's random source; every item can be the prize; cards
// that cannot be dealt log one error and deal nothing, and duplicate entries count once.

#include "meta/scratch/Scratcher_GamePlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Image.h"
#include "meta/scratch/ScratchCardBuilder.h"
#include "meta/scratch/Scratcher_CellBehaviour.h"
#include "meta/scratch/Scratcher_Manager.h"
#include "tests/support/TestWorld.h"

namespace game::Scratcher_Meta {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// Each item's icon is its own sprite, so a cell's image tells which item was dealt onto it.
std::vector<ScratcherItem> Pool(int count) {
    std::vector<ScratcherItem> items;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Item" + std::to_string(i);
        // The card and the checks compare items by shared pointer, not by name, so a test has to
        // pass the same pool to both; a second Pool(5) has equal names but different items.
        items.push_back(std::make_shared<const ScratcherItems>(ScratcherItems{name, engine::Sprite::Circle(name)}));
    }
    return items;
}

// A card of `cells` cells with `items` on its list, dealt by its manager's start step.
Scratcher_GamePlay& Card(int cells, std::vector<ScratcherItem> items) {
    // Builds the hierarchy that the deal works on: a root with one child per cell and a
    // RewardImage under each. Nothing is dealt here. The deal comes with the next world step, when
    // the manager starts, or with a direct call of InitializeGamePlay.
    engine::GameObject& root = engine::GameObject::Create("Card");
    std::vector<engine::Ref<Scratcher_CellBehaviour>> list;
    for (int i = 0; i < cells; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Cell" + std::to_string(i), &root.transform());
        engine::GameObject& icon = engine::GameObject::Create("RewardImage", &cell.transform());
        auto& image = icon.AddComponent<engine::Image>();
        // Starts hidden, so an enabled image later proves that the deal reached this cell.
        image.SetEnabled(false);
        auto& behaviour = cell.AddComponent<Scratcher_CellBehaviour>();
        behaviour.SetRewardImage(engine::Ref<engine::Image>(image));
        list.emplace_back(behaviour);
    }
    auto& gamePlay = root.AddComponent<Scratcher_GamePlay>();
    // Both lists are in place before the manager is added, because its start step deals from them.
    gamePlay.SetScratchableCells(std::move(list));
    gamePlay.SetScriptableItems(std::move(items));
    root.AddComponent<Scratcher_Manager>().SetGamePlay(engine::Ref<Scratcher_GamePlay>(gamePlay));
    return gamePlay;
}

// Finds the item by the icon shown. A hidden image or an icon from outside the pool gives null.
// The result points into `pool`, so it stays valid as long as that vector is unchanged, and two
// lookups in the same pool can be compared by address.
const ScratcherItem* ItemOf(const std::vector<ScratcherItem>& pool, const Scratcher_CellBehaviour& cell) {
    for (const ScratcherItem& item : pool)
        if (cell.RewardImage()->Enabled() && cell.RewardImage()->sprite() == item->cardIcon) return &item;
    return nullptr;
}

// Checks a dealt card against the prize rule; `distinct` are the card's items, each once.
void ExpectDealt(const Scratcher_GamePlay& card, const std::vector<ScratcherItem>& distinct) {
    const auto& cells = card.ScratchableCells();
    // A failed ASSERT leaves this helper but not the calling test. The result item is needed
    // below, where its name is read.
    ASSERT_TRUE(card.ResultItem());
    EXPECT_EQ(card.ItemsOnGame().size(), cells.size());
    std::map<std::string, int> shown, dealt;
    int flagged = 0;
    for (const auto& cell : cells) {
        // Searching the distinct items gives each icon one match even when the card's own list
        // repeats an entry.
        const ScratcherItem* item = ItemOf(distinct, *cell);
        ASSERT_NE(item, nullptr) << cell->gameObject().Name() << " shows no item";
        ++shown[(*item)->itemName];
        flagged += cell->isPrizeItem;
        // Checks the flag in both directions: a prize cell must carry it and any other cell must
        // not.
        EXPECT_EQ(cell->isPrizeItem, *item == card.ResultItem()) << cell->gameObject().Name();
    }
    for (const ScratcherItem& item : card.ItemsOnGame()) ++dealt[item->itemName];
    // Compares counts by name, so the order of ItemsOnGame need not follow the order of the cells.
    EXPECT_EQ(shown, dealt) << "the cells show the dealt items, each once";
    EXPECT_EQ(flagged, 3);
    for (const auto& [name, count] : shown) {
        if (name == card.ResultItem()->itemName) EXPECT_EQ(count, 3) << name;
        else EXPECT_LE(count, 2) << name;
    }
}

// GoogleTest builds a new fixture for each test, so every test begins with its own world.
class ScratchCardDeal : public ::testing::Test {
protected:
    engine::test::TestWorld world;
};

// Nine cells leave six beside the prize, and the four other items offer 4 x 2 = 8 places, so which
// items fill them varies with the seed. Forty seeds try the rule on different draws.
TEST_F(ScratchCardDeal, NineCellsAndFiveItemsShowThePrizeThreeTimesAndTheRestAtMostTwice) {
    const std::vector<ScratcherItem> items = Pool(5);
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the card is built and stepped, so the number in the trace is enough to
        // repeat a failing deal.
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        Scratcher_GamePlay& card = Card(9, items);
        // Runs the manager's start, which deals the card.
        world.Step();
        ExpectDealt(card, items);
        engine::Object::DestroyImmediate(card.gameObject());
    }
}

// Deals by calling InitializeGamePlay directly. The world is never stepped and each card is
// destroyed at the end of its pass, so the manager's start step adds no second deal that would
// draw more random numbers.
TEST_F(ScratchCardDeal, EveryItemCanBeThePrizeAndASeedDealsTheSameCard) {
    const std::vector<ScratcherItem> items = Pool(5);
    std::set<std::string> prizes;
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        Scratcher_GamePlay& card = Card(9, items);
        card.InitializeGamePlay();
        prizes.insert(card.ResultItem()->itemName);
        engine::Object::DestroyImmediate(card.gameObject());
    }
    // The set holds five names only if each item won at least once in the sixty deals.
    EXPECT_EQ(prizes.size(), items.size());

    // One list per run, in cell order. Both runs look items up in the same vector, so equal
    // addresses mean the same item on the same cell.
    std::vector<std::vector<const ScratcherItem*>> deals;
    for (int run = 0; run < 2; ++run) {
        // Reset in each run; without it the second deal would go on from where the first left the
        // random source.
        engine::Random::InitState(7);
        Scratcher_GamePlay& card = Card(9, items);
        card.InitializeGamePlay();
        deals.emplace_back();
        for (const auto& cell : card.ScratchableCells()) deals.back().push_back(ItemOf(items, *cell));
        engine::Object::DestroyImmediate(card.gameObject());
    }
    EXPECT_EQ(deals[0], deals[1]);
}

TEST_F(ScratchCardDeal, CardsBreakingTheLimitLogOnceAndDealNothingAndDuplicatesCountOnce) {
    // The limit: at least 3 cells and cells - 3 <= 2 x (distinct items - 1). Items are indices
    // into a pool of five; a repeated index is a duplicate entry of the same item.
    const struct {
        const char* name;
        int cells;
        std::vector<int> items;
        // Whether the limit allows the card. One item on nine cells fails with 6 > 0, while on
        // three cells it passes with 0 <= 0. The nine-entry list with duplicates has five distinct
        // items and passes with 6 <= 8.
        bool dealt;
    } cases[] = {
        {"two cells", 2, {0, 1, 2, 3, 4}, false},
        {"nine cells, four items: 6 <= 6", 9, {0, 1, 2, 3}, true},
        {"nine cells, three items: 6 > 4", 9, {0, 1, 2}, false},
        {"empty list", 9, {}, false},
        {"one item", 9, {0}, false},
        {"three cells, one item: all prize", 3, {0}, true},
        {"duplicates among five items", 9, {0, 0, 0, 1, 1, 2, 3, 4, 4}, true},
        {"duplicates of two items: 6 > 2", 9, {0, 0, 0, 0, 1, 1, 1}, false},
        {"five cells, two items listed twice: 2 <= 2", 5, {1, 0, 1, 0}, true},
    };
    const std::vector<ScratcherItem> pool = Pool(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScratcherItem> items, distinct;
        for (int i : c.items) {
            // Copies the shared pointer, so a repeated index gives the same item twice and not a
            // lookalike.
            items.push_back(pool[static_cast<std::size_t>(i)]);
            if (std::find(distinct.begin(), distinct.end(), items.back()) == distinct.end())
                distinct.push_back(items.back());
        }
        // Whether a card can be dealt must not depend on the draw, so each case is repeated with
        // ten seeds.
        for (int seed = 1; seed <= 10; ++seed) {
            engine::Random::InitState(static_cast<std::uint64_t>(seed));
            // Created anew for each card and before it, so the count below covers this one deal.
            LogCapture capture;
            Scratcher_GamePlay& card = Card(c.cells, items);
            world.Step();
            int errors = 0;
            // Counts errors from any source, so a dealt card must leave the log free of them
            // altogether.
            for (const auto& e : capture.Entries()) errors += e.level == Level::Error;
            if (c.dealt) {
                EXPECT_EQ(errors, 0);
                ExpectDealt(card, distinct);
            } else {
                EXPECT_EQ(errors, 1);
                EXPECT_TRUE(capture.Contains(Level::Error, "cannot be dealt"));
                EXPECT_TRUE(card.ItemsOnGame().empty());
                for (const auto& cell : card.ScratchableCells()) {
                    // A refused card stays as Card built it: no cell flagged and every image still
                    // hidden.
                    EXPECT_FALSE(cell->isPrizeItem);
                    EXPECT_FALSE(cell->RewardImage()->Enabled());
                }
            }
            engine::Object::DestroyImmediate(card.gameObject());
        }
    }
}

TEST_F(ScratchCardDeal, TheBuiltCardDealsItsFiveItemsOntoItsCoveredCellsWhenItStarts) {
    engine::Random::InitState(3);
    Scratcher_Manager& manager = BuildScratchCard(nullptr);
    world.Step();
    const Scratcher_GamePlay& card = *manager.GamePlay();
    ASSERT_EQ(card.ScratchableCells().size(), static_cast<std::size_t>(kScratchCardColumns * kScratchCardRows));
    // The built card brings its own items, so the distinct list is gathered from what was dealt,
    // not from a pool of this test.
    std::vector<ScratcherItem> distinct;
    for (const ScratcherItem& item : card.ItemsOnGame())
        if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    ExpectDealt(card, distinct);
    EXPECT_GE(distinct.size(), 4u);  // the prize and at least three of the other four
    for (const auto& cell : card.ScratchableCells()) {
        // Dealing must leave the covers in place, or the player would see the prizes before
        // scratching.
        ASSERT_TRUE(cell->DirtyFace()) << cell->gameObject().Name();
        EXPECT_TRUE(cell->DirtyFace()->ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace game::Scratcher_Meta
