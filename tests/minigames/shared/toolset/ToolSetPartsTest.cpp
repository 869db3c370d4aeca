// The tool picker's pieces on their own, in a bare world: the strip's buttons hold one action at
// most through any number of redraws, the finish latch, and the variants' records (manual
// registration, a list of the wrong length, the never-changing tools).

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/toolset/ToolSetStrip.h"
#include "minigames/shared/toolset/ToolSetUi.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Action = ToolSetUi::ButtonAction;

struct StripRig {
    StripRig() {
        engine::GameObject& root = engine::GameObject::Create("MiniGame");
        handler = &root.AddComponent<ToolSetHandler>();
        engine::ObjectBuilder builder(root);
        strip = &BuildToolSetStrip(stage::AddCanvas(builder, "Canvas"), *handler);
    }
    engine::Button& Button(int i) const {
        return *strip->transform()
                    .Find("Column/Variant" + std::to_string(i) + "/Face")
                    ->gameObject()
                    .GetComponent<engine::Button>();
    }
    std::size_t Listeners(int i) const { return Button(i).OnClick.ListenerCount(); }

    engine::test::TestWorld world;
    ToolSetHandler* handler = nullptr;
    ToolSetUi* strip = nullptr;
};

TEST(ToolSetUiTest, ARedrawReplacesTheButtonsActionAndNeverStacksOne) {
    StripRig rig;
    EXPECT_FALSE(rig.strip->gameObject().ActiveSelf());  // hidden until Initialize
    rig.strip->Initialize({nullptr, nullptr, nullptr}, "250");
    EXPECT_TRUE(rig.strip->gameObject().ActiveSelf());
    for (int redraw = 0; redraw < 3; ++redraw) {
        rig.strip->SetSelected(0);
        rig.strip->SetLocked(1);
        rig.strip->SetLocked(2);
    }
    EXPECT_EQ(rig.Listeners(0), 0u);
    EXPECT_EQ(rig.Listeners(1), 1u);
    EXPECT_EQ(rig.Listeners(2), 1u);
    EXPECT_EQ(rig.strip->ActionOf(1), Action::Buy);
    EXPECT_EQ(rig.strip->ActionOf(2), Action::Rewarded);

    auto* videoPulse =
        rig.strip->transform().Find("Column/Variant2")->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(videoPulse, nullptr);
    EXPECT_TRUE(videoPulse->Enabled());
    rig.strip->UnlockButtonEvent(2);  // won: selected, the previous one selectable again
    EXPECT_EQ(rig.strip->LastSelectedIndex(), 2);
    EXPECT_EQ(rig.strip->ActionOf(0), Action::Select);
    EXPECT_EQ(rig.strip->ActionOf(2), Action::None);
    EXPECT_EQ(rig.Listeners(0), 1u);
    EXPECT_EQ(rig.Listeners(2), 0u);
    EXPECT_FALSE(videoPulse->Enabled());
    rig.strip->SetLocked(2);  // a later lock draw does not wake the pulse again
    EXPECT_FALSE(videoPulse->Enabled());

    rig.strip->ClearAllListeners();
    rig.strip->SetLocked(1);
    rig.strip->SetUnlocked(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.Listeners(i), 0u) << i;
        EXPECT_EQ(rig.strip->ActionOf(i), Action::None) << i;
    }
    rig.strip->OnBeforeClose();
    EXPECT_FALSE(rig.strip->gameObject().ActiveSelf());
}

TEST(ToolSetHandlerTest, VariantRecordsTakeManualPiecesAndStayThree) {
    engine::test::TestWorld world;
    auto& handler = engine::GameObject::Create("MiniGame").AddComponent<ToolSetHandler>();
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    engine::GameObject& c = engine::GameObject::Create("C");
    const auto icon = MakeRoundToolIcon(engine::Color::red);
    ASSERT_NE(icon, nullptr);

    engine::log::LogCapture capture;
    handler.SetRewardedObjects({RewardedObject{}, RewardedObject{}});
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "2 rewarded objects given, 3 expected"));
    ASSERT_EQ(handler.RewardedObjects().size(), 3u);

    handler.RegisterItemManually(engine::Ref(&a.transform()), 1, icon);
    handler.RegisterItemManually({engine::Ref(&b.transform()), engine::Ref(&c.transform())}, 1, nullptr);
    handler.RegisterItemManually(engine::Ref(&c.transform()), 3, icon);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "RegisterItemManually(3)"));
    EXPECT_EQ(handler.RewardedObjects()[1].ObjectPieces.size(), 3u);
    EXPECT_EQ(handler.RewardedObjects()[1].Icon, icon);  // a null icon keeps the one before

    // Tools that never change show variant 0 only, store or no store; a piece variant 0 shares
    // with variant 1 stays shown.
    handler.RegisterItemManually(engine::Ref(&b.transform()), 0, nullptr);
    handler.SetDoNotChangeTools(true);
    handler.CheckItemsStatus();
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
}

}  // namespace
}  // namespace game
