// The screen registry and switchboard with recording screens: hook order, registration and
// initialisation order, and the switchboard's rules for panels, popups, overlays, transitions.

#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/RecordingScreens.h"

namespace game::test {
namespace {

using engine::log::Level;
using engine::log::LogCapture;
using ::testing::ElementsAre;

// One manager on a root object, with screens added below it by each test. All screens made by Add
// write to the fixture's log, which therefore shows the order of hooks across screens and not just
// within one.
class UIManagerTest : public ::testing::Test {
protected:
    // Members are set up in the order of their declaration: the world first, since objects are
    // created in it, then the root, then the manager that is added to the root. Reordering the
    // fields would break this.
    UIManagerTest() : root(engine::GameObject::Create("Root")), manager(root.AddComponent<UIManager>()) {}

    // Creates a closed screen under the root, or under the given parent. It has to end up below
    // the root and have its type before Initialize, which is when screens are registered; tests
    // that need a registered screen call Add first.
    template <class Screen, class Type>
    Screen& Add(const std::string& name, Type type, engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create(name, parent ? parent : &root.transform());
        // Deactivated before the screen is added, so the hooks report "inactive" until the screen
        // is really opened.
        go.SetActive(false);
        Screen& screen = go.template AddComponent<Screen>();
        // Replaces the log each recording screen makes for itself with the shared one.
        screen.log = log;
        // Each kind has its own setter and its own enum. if constexpr drops the branches that do
        // not fit the screen, which would not compile for it.
        if constexpr (std::is_base_of_v<PanelUI, Screen>) screen.SetPanelType(type);
        if constexpr (std::is_base_of_v<PopupUI, Screen>) screen.SetPopupType(type);
        if constexpr (std::is_base_of_v<OverlayUI, Screen>) screen.SetOverlayType(type);
        if constexpr (std::is_base_of_v<TransitionUI, Screen>) screen.SetTransitionType(type);
        return screen;
    }

    engine::test::TestWorld world;
    engine::GameObject& root;
    UIManager& manager;
    std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
};

TEST_F(UIManagerTest, OpenAndCloseRunTheHooksInOrderAroundTheActivationOnce) {
    auto& popup = Add<RecordingPopup>("Popup", PopupTypes::LevelEndPopup);
    std::vector<std::string> events;
    // The events carry IsOpen at the moment they are raised, to show that the state has already
    // changed when a listener runs.
    popup.Opened.Subscribe(root, [&] { events.push_back("Opened:" + std::to_string(popup.IsOpen())); });
    popup.Closed.Subscribe(root, [&] { events.push_back("Closed:" + std::to_string(popup.IsOpen())); });

    popup.Open(std::any(7));
    // Carries no parameters, so the 7 read back below also proves that the ignored call did not
    // reach OnBeforeOpen.
    popup.Open();  // already open: nothing
    EXPECT_EQ(std::any_cast<int>(popup.lastParameters), 7);
    popup.Close();
    popup.Close();  // already closed: nothing

    // Both outer hooks run while the object is inactive and both inner ones while it is active:
    // OnBeforeOpen can prepare a screen unseen, and OnBeforeClose still finds it showing.
    EXPECT_THAT(*log, ElementsAre("Popup.OnBeforeOpen:inactive", "Popup.OnAfterOpen:active",
                                  "Popup.OnBeforeClose:active", "Popup.OnAfterClose:inactive"));
    EXPECT_THAT(events, ElementsAre("Opened:1", "Closed:0"));
}

TEST_F(UIManagerTest, InitializeRegistersEveryKindThenInitialisesByKindAndOpensTheStartPanel) {
    // Created transitions first and nested, so the order seen is the kind order, not creation.
    Add<RecordingTransition>("Transition", TransitionParticleTypes::HeavenParticles);
    auto& group = engine::GameObject::Create("Group", &root.transform());
    group.SetActive(false);  // inactive screens are registered too
    auto& overlay =
        Add<RecordingOverlay>("Overlay", OverlayTypes::MiniGameDescriptionOverlayUI, &group.transform());
    Add<RecordingPopup>("Popup", PopupTypes::LevelEndPopup);
    Add<RecordingPanel>("Panel", PanelTypes::GamePanel);
    // An overlay that opens itself while it initialises: everything is registered by then.
    overlay.onInitialize = [this] { manager.OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI); };

    manager.Initialize();

    // Panels, popups, overlays and transitions are initialised in that order, and the start panel
    // opens only after the last of them. The overlay's own opening falls inside its OnInitialize.
    // It logs "active" although its group is inactive, because the log reads the object's own
    // flag.
    EXPECT_THAT(*log, ElementsAre("Panel.OnInitialize:inactive", "Popup.OnInitialize:inactive",
                                  "Overlay.OnInitialize:inactive", "Overlay.OnBeforeOpen:inactive",
                                  "Overlay.OnAfterOpen:active", "Transition.OnInitialize:inactive",
                                  "Panel.OnBeforeOpen:inactive", "Panel.OnAfterOpen:active"));
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    EXPECT_TRUE(manager.IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));
    EXPECT_EQ(manager.Transitions().size(), 1u);
}

TEST_F(UIManagerTest, ASecondScreenWithATypeAlreadyRegisteredIsLoggedAndSkipped) {
    auto& first = Add<RecordingPopup>("First", PopupTypes::LevelEndPopup);
    Add<RecordingPopup>("Second", PopupTypes::LevelEndPopup);
    // Set up before Initialize, since the duplicate is reported there.
    LogCapture capture;

    manager.Initialize();
    manager.ChangeToPopup(PopupTypes::LevelEndPopup);

    EXPECT_TRUE(capture.Contains(Level::Error, "'Second' has the type 0 of 'First' already registered"));
    EXPECT_TRUE(first.IsOpen());
    // "Second" does not appear at all: the skipped screen is not even initialised, and the type
    // keeps leading to the first one.
    EXPECT_THAT(*log, ElementsAre("First.OnInitialize:inactive", "First.OnBeforeOpen:inactive",
                                  "First.OnAfterOpen:active"));
}

TEST_F(UIManagerTest, ChangeToPopupClosesTheActivePopupAlsoWhenItIsTheSameType) {
    auto& levelEnd = Add<RecordingPopup>("LevelEnd", PopupTypes::LevelEndPopup);
    auto& complete = Add<RecordingPopup>("Complete", PopupTypes::LevelCompletePopup);
    manager.Initialize();
    // Drops the lines written by Initialize, so the list below holds the switchboard's work only.
    log->clear();
    int completions = 0;

    manager.ChangeToPopup(PopupTypes::LevelEndPopup, std::any(1), [&] { ++completions; });
    // The same type again is a full close and reopen and not a no-op, so the popup receives the
    // new parameter 2.
    manager.ChangeToPopup(PopupTypes::LevelEndPopup, std::any(2), [&] { ++completions; });
    EXPECT_EQ(std::any_cast<int>(levelEnd.lastParameters), 2);
    manager.ChangeToPopup(PopupTypes::LevelCompletePopup);

    // The old popup has finished closing before the new one starts to open, so two popups are
    // never open together during a change.
    EXPECT_THAT(*log, ElementsAre("LevelEnd.OnBeforeOpen:inactive", "LevelEnd.OnAfterOpen:active",
                                  "LevelEnd.OnBeforeClose:active", "LevelEnd.OnAfterClose:inactive",
                                  "LevelEnd.OnBeforeOpen:inactive", "LevelEnd.OnAfterOpen:active",
                                  "LevelEnd.OnBeforeClose:active", "LevelEnd.OnAfterClose:inactive",
                                  "Complete.OnBeforeOpen:inactive", "Complete.OnAfterOpen:active"));
    // One for each of the two calls that passed a completion; the change to the other popup passed
    // none.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelCompletePopup);

    // Brings the count to 3, and the call below with no popup active brings it to 4: callers can
    // wait for the completion without asking first whether a popup was open.
    manager.CloseCurrentPopup([&] { ++completions; });
    EXPECT_FALSE(complete.IsOpen());
    EXPECT_EQ(UIManager::ActivePopupType(), std::nullopt);
    log->clear();
    manager.CloseCurrentPopup([&] { ++completions; });  // none active: only the completion
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(completions, 4);
}

// The manager answers from its own list of opened overlays and not from the screens, so the two
// can disagree when a screen is opened directly.
TEST_F(UIManagerTest, OverlaysCountAsOpenOnlyThroughTheSwitchboardsList) {
    auto& description = Add<RecordingOverlay>("Description", OverlayTypes::MiniGameDescriptionOverlayUI);
    auto& keys = Add<RecordingOverlay>("Keys", OverlayTypes::KeySlotsRect3DOverlayUI);
    auto& hand = Add<RecordingOverlay>("Hand", OverlayTypes::TutorialHandOverlayUI);
    manager.Initialize();
    int completions = 0;
    const auto done = [&] { ++completions; };

    manager.OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI, done);
    manager.OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI, done);
    manager.OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI, done);  // already open: no second entry
    hand.Open();                                                       // opened past the switchboard
    manager.CloseOverlay(OverlayTypes::TutorialHandOverlayUI, done);   // so it is "not open" here

    // In the order of opening, each type once. The hand is missing although it is open, and the
    // request to close it did nothing to it.
    EXPECT_THAT(UIManager::ActiveOverlayTypes(), ElementsAre(OverlayTypes::KeySlotsRect3DOverlayUI,
                                                             OverlayTypes::MiniGameDescriptionOverlayUI));
    EXPECT_FALSE(manager.IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI));
    EXPECT_TRUE(hand.IsOpen());
    // Three openings and one closing, each completed, including the repeated opening and the
    // closing that had nothing to do.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(std::count(log->begin(), log->end(), "Keys.OnBeforeOpen:inactive"), 1);

    std::vector<OverlayTypes> copy = UIManager::ActiveOverlayTypes();
    // Emptying the caller's vector must not reach the manager's own list.
    copy.clear();
    EXPECT_TRUE(manager.IsOverlayOpen(OverlayTypes::KeySlotsRect3DOverlayUI));

    manager.CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    EXPECT_FALSE(keys.IsOpen());
    EXPECT_TRUE(description.IsOpen());
    EXPECT_THAT(UIManager::ActiveOverlayTypes(), ElementsAre(OverlayTypes::MiniGameDescriptionOverlayUI));
}

// Opening and closing a panel only shows or hides it. The active type is a separate record, which
// stays on GamePanel even while that panel is hidden.
TEST_F(UIManagerTest, OpenPanelAndClosePanelLeaveTheActivePanelAlone) {
    auto& panel = Add<RecordingPanel>("Panel", PanelTypes::GamePanel);
    manager.Initialize();
    int completions = 0;

    manager.ClosePanel(PanelTypes::GamePanel, [&] { ++completions; });
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    manager.ClosePanel(PanelTypes::GamePanel, [&] { ++completions; });  // not active: no hooks
    manager.OpenPanel(PanelTypes::GamePanel, [&] { ++completions; });
    EXPECT_TRUE(panel.IsOpen());
    manager.ClosePanel(PanelTypes::GamePanel);
    // The panel is hidden here but still the active one, the state ChangePanel has to cope with
    // below.
    log->clear();

    manager.ChangePanel(PanelTypes::GamePanel);  // closes the (already closed) active panel, opens it
    // No close hooks: closing the old panel is a no-op when it is already closed, and only the
    // opening is left.
    EXPECT_THAT(*log, ElementsAre("Panel.OnBeforeOpen:inactive", "Panel.OnAfterOpen:active"));
    // The two closings and the opening that passed a completion, of which the second closing found
    // the panel already closed.
    EXPECT_EQ(completions, 3);
}

TEST_F(UIManagerTest, ShowTransitionLeavesARunningTransitionAloneAndDrawsNegativesFromTheDefaults) {
    auto& heaven = Add<RecordingTransition>("Heaven", TransitionParticleTypes::HeavenParticles);
    // With a single default the random draw has only one possible result, which makes the test
    // repeatable.
    manager.SetDefaultTransitions({TransitionParticleTypes::HeavenParticles});
    manager.Initialize();
    log->clear();

    // A negative value asks for a random default and does not name a transition.
    manager.ShowTransition(static_cast<TransitionParticleTypes>(-1));
    manager.ShowTransition(TransitionParticleTypes::HeavenParticles);  // running: undisturbed
    EXPECT_TRUE(heaven.IsOpen());
    // One opening only: the second request neither restarted nor closed the running transition.
    EXPECT_THAT(*log, ElementsAre("Heaven.OnBeforeOpen:inactive", "Heaven.OnAfterOpen:active"));

    manager.SetDefaultTransitions({});
    // Closed first, so that the last check can tell whether the failed draw opened anything.
    heaven.Close();
    LogCapture capture;
    manager.ShowTransition(static_cast<TransitionParticleTypes>(-1));
    EXPECT_TRUE(capture.Contains(Level::Error, "PickRandom() --> There is no item in the list!"));
    EXPECT_FALSE(heaven.IsOpen());
}

// Asks for a missing type of each kind while one popup is open. The numbers in the expected
// messages are the enum values of the types asked for, so renumbering an enum changes these texts.
TEST_F(UIManagerTest, UnregisteredTypesAreLoggedAndChangeNothing) {
    Add<RecordingPopup>("LevelEnd", PopupTypes::LevelEndPopup);
    manager.Initialize();
    manager.ChangeToPopup(PopupTypes::LevelEndPopup);
    // Starts after the setup, so the messages checked below come from the calls under test.
    LogCapture capture;
    int completions = 0;
    const auto done = [&] { ++completions; };

    // The completion is dropped together with the request: code that waits for it will not go on
    // when the popup is missing. The same holds for the overlay and the panel change below.
    manager.ChangeToPopup(PopupTypes::CompanionPopup, {}, done);
    manager.OpenOverlay(OverlayTypes::HellShopMetaOverlayUI, done);
    manager.ChangePanel(PanelTypes::GamePanel, done);
    manager.ShowTransition(TransitionParticleTypes::CoinParticles);
    manager.OpenPanel(PanelTypes::GamePanel, done);  // the two lenient calls still complete
    manager.ClosePanel(PanelTypes::GamePanel, done);

    EXPECT_TRUE(capture.Contains(Level::Error, "ChangeToPopup: no popup of type 3"));
    EXPECT_TRUE(capture.Contains(Level::Error, "OpenOverlay: no overlay of type 8"));
    EXPECT_TRUE(capture.Contains(Level::Error, "ChangePanel: no panel of type 0"));
    EXPECT_TRUE(capture.Contains(Level::Error, "ShowTransition: no transition of type 6"));
    // From OpenPanel and ClosePanel alone.
    EXPECT_EQ(completions, 2);
    // The missing popup was noticed before the active one was given up, so LevelEndPopup is still
    // the active type.
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelEndPopup);
    EXPECT_TRUE(UIManager::ActiveOverlayTypes().empty());
}

// The type finds the screen and the class asked for must then fit it. A registered type with the
// wrong class and an unregistered type both give an empty reference, so callers test the result
// before using it.
TEST_F(UIManagerTest, GetPanelUIAnswersEmptyForAnotherClass) {
    auto& panel = Add<RecordingPanel>("Panel", PanelTypes::GamePanel);
    manager.Initialize();

    EXPECT_EQ(manager.GetPanelUI<RecordingPanel>(PanelTypes::GamePanel).Get(), &panel);
    EXPECT_FALSE(manager.GetPanelUI<OtherPanel>(PanelTypes::GamePanel));
    EXPECT_FALSE(manager.GetOverlayUI<RecordingOverlay>(OverlayTypes::KeySlotsRect3DOverlayUI));
}

// The active types are asked through static functions of UIManager, without an instance, so what
// one root opened could outlive it. Destroying the root has to clear that record.
TEST_F(UIManagerTest, AFreshRootStartsWithNothingOpenInTheSameWorld) {
    Add<RecordingOverlay>("Keys", OverlayTypes::KeySlotsRect3DOverlayUI);
    Add<RecordingPopup>("LevelEnd", PopupTypes::LevelEndPopup);
    manager.Initialize();
    manager.OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    manager.ChangeToPopup(PopupTypes::LevelEndPopup);
    // From here on the fixture's root and manager refer to destroyed objects, so the rest of the
    // test uses only the second pair.
    engine::Object::DestroyImmediate(root);

    // A second main scene: its overlay must open, not be taken for open already.
    auto& root2 = engine::GameObject::Create("Root2");
    auto& manager2 = root2.AddComponent<UIManager>();
    auto& keys2 = engine::GameObject::Create("Keys2", &root2.transform()).AddComponent<RecordingOverlay>();
    keys2.gameObject().SetActive(false);
    // The type is set before Initialize so that the overlay is registered under it. This screen
    // keeps a log of its own, as nothing here reads the hooks.
    keys2.SetOverlayType(OverlayTypes::KeySlotsRect3DOverlayUI);
    manager2.Initialize();

    EXPECT_EQ(UIManager::ActivePopupType(), std::nullopt);
    // With a leftover entry from the first root this would count as already open, and the new
    // overlay would stay closed.
    manager2.OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    EXPECT_TRUE(keys2.IsOpen());
}

}  // namespace
}  // namespace game::test
