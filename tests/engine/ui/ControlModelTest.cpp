// The parts of the UI controls that need no pointer: listener lists, slider values, canvas
// groups and logged refusals. Pointer-driven behaviour is tested with the event system.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Has no behaviour of its own; it is only an owner whose destruction can take a listener along.
class Listener final : public Component {};

TEST(UIEvent, RemoveAllThenAddOneAndOwnedListenersDieWithTheirOwner) {
    TestWorld tw;
    GameObject& go = GameObject::Create("Button");
    Button& button = go.AddComponent<Button>();
    std::vector<int> calls;
    button.OnClick.AddListener([&] { calls.push_back(1); });
    button.OnClick.RemoveAllListeners();
    const auto id = button.OnClick.AddListener([&] { calls.push_back(2); });
    Listener& owner = GameObject::Create("Owner").AddComponent<Listener>();
    button.OnClick.AddListener(owner, [&] { calls.push_back(3); });
    button.OnClick.Invoke();
    // The first listener was removed before the invoke, and the other two ran in the order they
    // were added.
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));

    // Takes the owned listener off the button without a RemoveListener call. Only the one known by
    // id is left to remove, so a count of 0 afterwards shows that both are gone.
    Object::DestroyImmediate(owner.gameObject());
    button.OnClick.RemoveListener(id);
    EXPECT_EQ(button.OnClick.ListenerCount(), 0u);
    button.OnClick.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
}

// Three changes are noted: 250.4, the clamped 1000 and the 1 from the lowered maximum. Raising the
// maximum, setting an equal value and switching to whole numbers at 1000 leave the value as it is
// and so stay silent.
TEST(Slider, ValuesAreClampedRoundedAndNotifiedOnlyWhenTheyChange) {
    TestWorld tw;
    Slider& slider = GameObject::Create("Slider").AddComponent<Slider>();
    std::vector<float> seen;
    slider.OnValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider.SetMaxValue(1000);
    slider.SetValue(250.4f);
    slider.SetValue(250.4f);  // unchanged: silent
    slider.SetValue(5000);    // clamped to the maximum
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    slider.SetWholeNumbers(true);
    // Goes through the same rounding as SetValue but tells no listener, so 2 is missing from the
    // list below.
    slider.SetValueWithoutNotify(2.5f);  // halves to even
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    // The value 2 no longer fits, so changing the limit alone moves it to 1 and counts as a
    // change.
    slider.SetMaxValue(1);  // re-clamps and notifies
    EXPECT_EQ(seen, (std::vector<float>{250.4f, 1000, 1}));

    log::LogCapture capture;
    // Refused as a whole: the old value 1 stays and an error is logged.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "not finite"));
}

TEST(CanvasGroup, SettingsCombineDownTheHierarchy) {
    TestWorld tw;
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Canvas>();
    CanvasGroup& outer = root.AddComponent<CanvasGroup>();
    GameObject& panel = GameObject::Create("Panel", &root.transform());
    CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
    GameObject& buttonObject = GameObject::Create("Button", &panel.transform());
    Image& image = buttonObject.AddComponent<Image>();
    Button& button = buttonObject.AddComponent<Button>();

    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    image.SetColor({1, 1, 1, 0.8f});
    // The alphas multiply down the tree: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(image.DrawColor().a, 0.2f, 1e-6f);

    EXPECT_TRUE(button.IsInteractable());
    // The button's nearest group still allows interaction; one group above it that does not is
    // enough to disable the button.
    outer.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    // State and tint have already followed, with no frame stepped in between.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    ExpectNear(image.Tint(), button.Colors().disabledColor);
    outer.SetEnabled(false);  // a disabled group no longer counts
    EXPECT_TRUE(button.IsInteractable());
    ExpectNear(image.Tint(), button.Colors().normalColor);

    // Affects what lies below the panel. The root is above it and keeps allowing raycasts.
    inner.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(buttonObject));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(root));
}

// Bad input is handled in two ways. Numbers beyond a range are clamped, so 3 and 1.5 both become
// 1. Values with no usable meaning are skipped and the previous setting stays, as with a zero
// width or a negative distance.
TEST(UiModel, BadSettingsAreLoggedAndSkippedOrClamped) {
    TestWorld tw;
    GameObject& go = GameObject::Create("Canvas");
    Canvas& canvas = go.AddComponent<Canvas>();
    CanvasScaler& scaler = go.AddComponent<CanvasScaler>();
    Image& image = GameObject::Create("Image", &go.transform()).AddComponent<Image>();
    log::LogCapture capture;

    scaler.SetReferenceResolution({0, 600});
    EXPECT_EQ(scaler.ReferenceResolution(), Vector2(800, 600));
    scaler.SetMatchWidthOrHeight(3);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    canvas.SetPlaneDistance(-1);
    EXPECT_EQ(canvas.PlaneDistance(), 100.0f);
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    // One bad component rejects the whole vector: the valid 1 for y is not taken either.
    image.rectTransform().SetSizeDelta({std::nanf(""), 1});
    EXPECT_EQ(image.rectTransform().SizeDelta(), Vector2(100, 100));
    // The rectangle runs from 4 to 12 on a texture 8 pixels wide and high, so no sprite is made.
    EXPECT_EQ(Sprite::Create(std::make_shared<Texture2D>(8, 8), Rect(4, 4, 8, 8)), nullptr);
    // Six bad settings were tried above, and at least six entries are expected for them.
    EXPECT_GE(capture.Entries().size(), 6u);
}

}  // namespace
}  // namespace engine::test
