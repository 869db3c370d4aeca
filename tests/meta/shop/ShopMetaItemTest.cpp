// A shop item showing its card's state: models, triggers, materials and the evolutions' end.

#include "meta/shop/ShopMetaItemBehaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "meta/shop/ShopItemModels.h"
#include "meta/shop/ShopMetaCloudParentBehaviour.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class ShopItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetTimeScale(0.0f);
        parent = &engine::GameObject::Create("Scene");
        item = &BuildShopItem(parent->transform(), ShopItemKind::Fountain, {0, 0, 0}, Tier::Tier2, {1, 1, 1, 1});
        card = &engine::GameObject::Create("Card").AddComponent<ShopMetaUICardBehaviour>();
        completions = item->EvolveAnimComplete.Subscribe([this] { ++completed; });
    }
    // The lookup has to find inactive models too, because the tests read ActiveSelf as false
    // through it.
    engine::GameObject& Normal() { return item->transform().Find("Body/Normal")->gameObject(); }
    engine::GameObject& Epic() { return item->transform().Find("Body/Epic")->gameObject(); }
    engine::Transform& Cloud(int i) { return *item->transform().Find("Clouds")->GetChild(i); }
    std::string StateName() {
        auto* animator = item->gameObject().GetComponent<engine::Animator>();
        for (const char* s : {"Idle", "Enable", "Evolve1", "Evolve2"})
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(s)) return s;
        // This matches none of the expected names, so an unlisted animator state fails the
        // comparison visibly.
        return "?";
    }
    // Returns the address of the shared material of the normal model's third child. Comparing
    // addresses tells whether the item swapped one material for another or kept the same one.
    const engine::Material* WaterMaterial() {
        return Normal().transform().GetChild(2)->gameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial().get();
    }

    engine::test::TestWorld world;
    engine::GameObject* parent = nullptr;
    ShopMetaItemBehaviour* item = nullptr;
    ShopMetaUICardBehaviour* card = nullptr;
    int completed = 0;
    engine::Subscription completions;
};

TEST_F(ShopItemTest, EachStateShowsItsModelTriggerAndMaterials) {
    // States 1 to 3 show the normal model and play their own animation, but only the evolutions, 2
    // and 3, report an end; Enable reports none. States 0 and 7 show no model and stay in Idle,
    // yet they report the end as well, so a listener waiting for it is not left hanging.
    const struct {
        int state;
        bool normal, clouds;
        const char* animation;
        bool evolveEnds;
    } cases[] = {{0, false, true, "Idle", true},
                 {1, true, false, "Enable", false},
                 {2, true, false, "Evolve1", true},
                 {3, true, false, "Evolve2", true},
                 {7, false, false, "Idle", true}};  // above Locked: the cover starts closed
    for (const auto& c : cases) {
        // The framework has already run this once; calling it again gives each row a new item,
        // card and subscription, so no model or animator state carries over from the row before.
        SetUp();
        completed = 0;
        item->Initialize(*card, c.state);
        EXPECT_EQ(item->ObjectState(), c.state);
        EXPECT_EQ(Normal().ActiveSelf(), c.normal) << c.state;
        EXPECT_FALSE(Epic().ActiveSelf()) << c.state;
        // Taken before any world step, this counts only completions raised inside Initialize
        // itself.
        const int immediate = completed;
        world.Step(4);  // the trigger waits three end-of-frames
        EXPECT_EQ(StateName(), c.animation) << c.state;
        world.StepSeconds(1.6);
        // An open cloud has scale 5.5 and a closed one 0, so 1.0 separates them clearly. The 1.6
        // seconds above exceed the longest cloud shrink of 1.5.
        EXPECT_EQ(Cloud(0).LocalScale().x > 1.0f, c.clouds) << c.state;
        EXPECT_EQ(completed > 0, c.evolveEnds) << c.state;
        if (c.state == 0 || c.state == 7) {
            EXPECT_EQ(immediate, 1) << "at once, with no animation";
        }
        // The normal model was active right after Initialize, so for this state the models change
        // places while the animation runs.
        if (c.state == 3) {
            EXPECT_FALSE(Normal().ActiveSelf());
            EXPECT_TRUE(Epic().ActiveSelf()) << "swapped at the evolution's midpoint";
        }
    }
}

TEST_F(ShopItemTest, ForSaleItIsStoneGreyAndBoughtItTakesItsColours) {
    item->Initialize(*card, 1);
    const engine::Material* locked = WaterMaterial();
    // No world step follows, so the new materials must be in place when UpdateObject returns.
    item->UpdateObject(2);
    const engine::Material* unlocked = WaterMaterial();
    EXPECT_NE(locked, unlocked);
    // In a grey the colour channels lie close together, so blue minus red stays small; a blue
    // water colour pushes the difference above 0.3.
    EXPECT_LT(locked->color().b - locked->color().r, 0.15f) << "stone grey";
    EXPECT_GT(unlocked->color().b - unlocked->color().r, 0.3f) << "the fountain's water is blue once bought";
    item->UpdateObject(3);
    EXPECT_EQ(WaterMaterial(), unlocked) << "the epic evolution keeps the materials";
}

TEST_F(ShopItemTest, RendererAndMaterialListsOfDifferentLengthsChangeOnlyTheCommonOnesWithOneLog) {
    engine::log::LogCapture log;
    auto& go = engine::GameObject::Create("Odd");
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    // This item is assembled by hand, without the models and clouds that BuildShopItem provides.
    // Initialize has to cope with that and log no error for it, or the count below would exceed
    // one.
    auto& odd = go.AddComponent<ShopMetaItemBehaviour>();
    auto red = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "Red");
    // There are two renderers, and one material list is one entry short while the other fits. Only
    // the index that both lists have may be used; going on to the second would read past the end
    // of the short list.
    odd.SetMaterials({engine::Ref<engine::Renderer>(renderer), engine::Ref<engine::Renderer>(renderer)}, {red}, {red, red});
    odd.Initialize(*card, 1);
    odd.UpdateObject(2);
    EXPECT_EQ(renderer.SharedMaterial(), red);
    // The count covers both Initialize and UpdateObject, so the mismatch may be reported once in
    // total and not once per renderer.
    int errors = 0;
    for (const auto& entry : log.Entries()) errors += entry.level == engine::log::Level::Error;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace game
