/*
 * Plays the consent question through on a simulated screen, from the ad SDK's start to the stored
 * answer. The flow asks the GDPR manager, the local SDK builds and shows the dialog, and a
 * simulated tap sends the answer back through the manager to the flow, which stores it and calls
 * the two hooks. A Launch holds one run's objects, while PlayerPrefs carries the answer from one
 * Launch to the next. The dialog needs a frame to load before it can be shown or tapped.
 */
#include "services/consent/sdk/ConsentDialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/consent/ConsentFlow.h"
#include "services/consent/StoredConsent.h"
#include "services/consent/production/GDPRManager.h"
#include "services/consent/sdk/LocalConsentSdk.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel::Production {
namespace {

// Corners 0 and 2 are diagonally opposite, with 0 the one with the smaller coordinates, so their
// difference is the size: (0, 0) and (540, 960) give a 540 by 960 rectangle. World coordinates are
// used as screen pixels here.
engine::Rect ScreenRect(engine::Component& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

// The point to tap. It follows the layout, so moving a button does not break the tests.
engine::Vector2 Centre(engine::Component& element) {
    const engine::Rect r = ScreenRect(element);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The services' consent parts on the local SDK, as the root wires them, with the hooks recorded.
class ConsentDialogTest : public ::testing::Test {
protected:
    ConsentDialogTest() { engine::PlayerPrefs::Open(world.DataDir()); }

    // One run of the application. The hooks hold a reference to calls, which therefore has to
    // outlive the Launch.
    struct Launch {
        explicit Launch(std::vector<std::string>& calls)
            : sdk(std::make_shared<LocalConsentSdk>()),
              gdpr(std::make_shared<GDPRManager>(sdk)),
              flow(gdpr, {[&calls](bool c) { calls.push_back(c ? "TrackUCS true" : "TrackUCS false"); },
                          [&calls](bool c) { calls.push_back(c ? "consent true" : "consent false"); }}) {}
        // The declaration order matters: the manager is built from the SDK and the flow from the
        // manager.
        std::shared_ptr<LocalConsentSdk> sdk;
        std::shared_ptr<GDPRManager> gdpr;
        ConsentFlow flow;
    };

    // Starts the flow and lets the dialog load and show; returns it.
    ConsentDialog& AskOnScreen(Launch& launch) {
        launch.flow.OnAdSdkInitialized();
        EXPECT_TRUE(calls.empty()) << "the answer is not known yet";
        world.Step();
        engine::Ref<ConsentDialog> dialog = launch.sdk->Dialog();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return a reference.
        EXPECT_TRUE(dialog && dialog->IsShown());
        return *dialog;
    }

    engine::test::TestWorld world;
    std::vector<std::string> calls;
    engine::InputSimulator input;
};

TEST_F(ConsentDialogTest, IsReadableOnAPhoneScreenWithTwoEqualButtons) {
    ASSERT_EQ(engine::Screen::Width(), 540);
    ASSERT_EQ(engine::Screen::Height(), 960);
    ConsentDialog& dialog = ConsentDialog::Create();
    EXPECT_FALSE(dialog.IsShown()) << "built hidden";
    world.Step();
    EXPECT_TRUE(dialog.IsLoaded());
    dialog.Show();
    world.Step();

    // At scale 1 a layout unit is one pixel, so the sizes checked below are real sizes on this
    // screen.
    EXPECT_FLOAT_EQ(dialog.canvas->ScaleFactor(), 1.0f);
    EXPECT_GE(dialog.bodyText->FontSize(), 28);
    const engine::Rect accept = ScreenRect(*dialog.acceptButton);
    const engine::Rect decline = ScreenRect(*dialog.declineButton);
    const engine::Rect screen(0, 0, 540, 960);
    for (const engine::Rect& button : {accept, decline}) {
        EXPECT_GE(button.height, 96.0f);
        EXPECT_GE(button.x, screen.x);
        EXPECT_LE(button.x + button.width, screen.width);
        EXPECT_GE(button.y, screen.y);
        EXPECT_LE(button.y + button.height, screen.height);
    }
    // Equal size keeps either answer as easy to give as the other.
    EXPECT_EQ(accept.size(), decline.size());
    EXPECT_FALSE(accept.Overlaps(decline));
    // The labels come back in hierarchy order, so this pins the wording and also the order title,
    // body, accept, decline.
    const auto labels = dialog.gameObject().GetComponentsInChildren<engine::Text>();
    std::vector<std::string> texts;
    for (const engine::Text* text : labels) texts.push_back(text->text());
    EXPECT_EQ(texts, (std::vector<std::string>{ConsentDialog::Title, ConsentDialog::Body,
                                               ConsentDialog::AcceptLabel, ConsentDialog::DeclineLabel}));
}

TEST_F(ConsentDialogTest, DecliningOnScreenIsStoredAndPassedOnAndRememberedNextLaunch) {
    {
        Launch first(calls);
        ConsentDialog& dialog = AskOnScreen(first);
        input.Tap(Centre(*dialog.declineButton));
        world.Step(3);
        EXPECT_FALSE(first.sdk->Dialog()) << "answered: the dialog is gone";
        EXPECT_EQ(first.gdpr->GetCurrentConsentStatus(), Consent::Status::Denied);
        EXPECT_FALSE(StoredConsent::Get());
        // With nothing stored the flag reads true, so declining changes it and attribution is
        // told.
        EXPECT_EQ(calls, (std::vector<std::string>{"TrackUCS false", "consent false"}));
    }
    calls.clear();
    Launch next(calls);
    EXPECT_FALSE(next.gdpr->ShouldShowConsentDialog()) << "asked once";
    next.flow.OnAdSdkInitialized();
    world.Step();
    EXPECT_FALSE(next.sdk->Dialog());
    // The stored flag is already false, so attribution hears nothing, but the other hook gets the
    // answer again in each run.
    EXPECT_EQ(calls, (std::vector<std::string>{"consent false"}));
}

TEST_F(ConsentDialogTest, AcceptingOnScreenAllowsCollectionAndBlocksTouchesBehindTheDialog) {
    // A button of the game right where the dialog's Accept button lies.
    engine::GameObject& gameCanvas = engine::GameObject::Create("GameCanvas");
    gameCanvas.AddComponent<engine::Canvas>();
    engine::GameObject& behind = engine::GameObject::Create("Behind", &gameCanvas.transform());
    // As large as the whole screen, so a tap on Accept also lies over this button and would click
    // it if the dialog let touches through.
    engine::RectTransform::Require(behind).SetSizeDelta({540, 960});
    behind.AddComponent<engine::Image>();
    int behindClicks = 0;
    behind.AddComponent<engine::Button>().OnClick.AddListener([&] { ++behindClicks; });

    Launch launch(calls);
    ConsentDialog& dialog = AskOnScreen(launch);
    std::vector<std::string> changes;
    auto s = launch.gdpr->OnConsentStatusChanged().Subscribe(
        [&](Consent::Status old, Consent::Status now, bool c) {
            // Written as old status number, ">", new status number, then " collect" if personal
            // data may be collected.
            changes.push_back(std::to_string(static_cast<int>(old)) + ">" +
                              std::to_string(static_cast<int>(now)) + (c ? " collect" : ""));
        });
    input.Tap(Centre(*dialog.acceptButton));
    world.Step(3);
    EXPECT_EQ(changes, (std::vector<std::string>{"0>4 collect"}));
    EXPECT_TRUE(launch.gdpr->CanCollectPersonalInfo());
    EXPECT_TRUE(StoredConsent::Get());
    EXPECT_EQ(calls, (std::vector<std::string>{"consent true"}))
        << "the flag was already true: no attribution call";
    EXPECT_EQ(behindClicks, 0);

    // The middle of the screen. This click shows that the button behind works, so the zero above
    // was the dialog's doing.
    input.Tap({270, 480});
    world.Step(3);
    EXPECT_EQ(behindClicks, 1) << "once the dialog is gone the game is reachable again";
}

}  // namespace
}  // namespace Vantora::Qarvel::Production
