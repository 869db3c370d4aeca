#include "ui/panels/GamePanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::Vector2;
namespace style = ui_style;
namespace widgets = ui_widgets;

const Vector2 kCentre{0.5f, 0.5f};
constexpr float kButton = 84.0f;

engine::RectTransform& Bar(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                           float degrees, const engine::Color& color) {
    engine::RectTransform& rect = widgets::Rect(name, parent, kCentre, position, size);
    widgets::Box(rect, color, std::min(size.x, size.y) * 0.5f);
    rect.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
    return rect;
}

// A circular arrow: a ring with a gap and an arrow head at one end.
void RestartIcon(engine::Transform& button) {
    engine::RectTransform& ring = widgets::Rect("Ring", button, kCentre, {0.0f, 0.0f}, {46.0f, 46.0f});
    engine::Image& arc = widgets::Circle(ring, style::kInkOnAccent);
    arc.SetType(engine::Image::Type::Filled);
    arc.SetFillMethod(engine::Image::FillMethod::Radial360);
    arc.SetFillOrigin(2);  // from the top, clockwise
    arc.SetFillAmount(0.8f);
    widgets::Circle(widgets::Rect("Hole", button, kCentre, {0.0f, 0.0f}, {28.0f, 28.0f}), style::kAccent);
    // The head at the top end of the ring, pointing left-down along the missing part.
    Bar("HeadUpper", button, {-4.0f, 27.0f}, {16.0f, 6.0f}, -30.0f, style::kInkOnAccent);
    Bar("HeadLower", button, {-4.0f, 17.0f}, {16.0f, 6.0f}, 30.0f, style::kInkOnAccent);
}

// A phone; its "on" marks and "off" stroke are separate objects for the toggle.
void VibrateIcon(engine::Transform& button, engine::GameObject*& on, engine::GameObject*& off) {
    widgets::Box(widgets::Rect("Phone", button, kCentre, {0.0f, 0.0f}, {24.0f, 40.0f}), style::kInkOnAccent,
                 6.0f);
    widgets::Box(widgets::Rect("Screen", button, kCentre, {0.0f, 1.0f}, {15.0f, 27.0f}), style::kAccent,
                 2.0f);
    engine::RectTransform& marks = widgets::Rect("On", button, kCentre, {0.0f, 0.0f}, {kButton, kButton});
    for (float side : {-1.0f, 1.0f}) {
        Bar(side < 0 ? "NearLeft" : "NearRight", marks.transform(), {side * 20.0f, 0.0f}, {5.0f, 18.0f}, 0.0f,
            style::kInkOnAccent);
        Bar(side < 0 ? "FarLeft" : "FarRight", marks.transform(), {side * 28.0f, 0.0f}, {5.0f, 11.0f}, 0.0f,
            style::kInkOnAccent);
    }
    engine::RectTransform& stroke = widgets::Rect("Off", button, kCentre, {0.0f, 0.0f}, {kButton, kButton});
    Bar("Edge", stroke.transform(), {0.0f, 0.0f}, {12.0f, 60.0f}, 45.0f, style::kAccent);
    Bar("Line", stroke.transform(), {0.0f, 0.0f}, {6.0f, 56.0f}, 45.0f, style::kInkOnAccent);
    on = &marks.gameObject();
    off = &stroke.gameObject();
}

}  // namespace

GamePanelUI& BuildGamePanel(engine::Transform& parent) {
    engine::RectTransform& root = widgets::Fill("GamePanel", parent);
    engine::GameObject& go = root.gameObject();
    go.SetActive(false);
    const Vector2 topLeft{0.0f, 1.0f};
    const Vector2 top{0.5f, 1.0f};
    const Vector2 topRight{1.0f, 1.0f};

    engine::Button& restart =
        widgets::RoundButton("RestartButton", root.transform(), topLeft, {24.0f, -30.0f}, kButton);
    RestartIcon(restart.transform());
    engine::Button& vibrate =
        widgets::RoundButton("VibrateButton", root.transform(), topLeft, {24.0f, -134.0f}, kButton);
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
    VibrateIcon(vibrate.transform(), on, off);

    // Top row: 20 units of margin, the caption centred, the money pill right of it.
    const Vector2 levelSize{180.0f, 76.0f};
    widgets::Card("LevelPill", root.transform(), top, {0.0f, -34.0f}, levelSize, style::kCard,
                  style::kPillRadius);
    engine::Text& level =
        widgets::Label(widgets::Rect("LevelText", root.transform(), top, {0.0f, -34.0f}, levelSize), "Level",
                       style::kCaptionText, style::kInk);

    widgets::Card("MoneyPill", root.transform(), topRight, {-20.0f, -34.0f}, {150.0f, 76.0f}, style::kCard,
                  style::kPillRadius);
    widgets::Coin(widgets::Rect("Coin", root.transform(), topRight, {-114.0f, -50.0f}, {44.0f, 44.0f}));
    engine::Text& money = widgets::Label(
        widgets::Rect("MoneyText", root.transform(), topRight, {-34.0f, -34.0f}, {76.0f, 76.0f}), "0",
        style::kNumberText, style::kInk, engine::TextAnchor::MiddleRight);

    auto& panel = go.AddComponent<GamePanelUI>();
    panel.SetPanelType(PanelTypes::GamePanel);
    panel.SetLevelText(engine::Ref<engine::Text>(level));
    panel.SetScoreText(engine::Ref<engine::Text>(money));
    panel.SetRefreshLevelButton(engine::Ref<engine::Button>(restart));
    panel.SetVibrateButton(engine::Ref<engine::Button>(vibrate));
    panel.SetVibrateToggle(engine::Ref<engine::GameObject>(on), engine::Ref<engine::GameObject>(off));
    return panel;
}

}  // namespace game
