/*
 * Builds interface pieces in layers: Rect creates and places an object, Box, Circle or Label puts
 * one graphic on it, and the larger builders stack several such objects. The stacking rests on
 * creation order, since later siblings draw over earlier ones and children over their parent;
 * shadows are therefore made first and shines last. Graphics let touches through by default, and
 * the button builders switch them on for the face alone.
 */
#include "ui/style/UIWidgets.h"

#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "ui/style/UIStyle.h"

namespace game::ui_widgets {

using engine::Color;
using engine::Vector2;

// The object takes its parent's layer. With both anchors on one point, the size delta is the real
// size whatever the parent measures. As the pivot sits there too, anchor (1, 1) with position
// (-10, -10) leaves a gap of 10 units at the parent's top and right edges.
engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, Vector2 anchor,
                            Vector2 position, Vector2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.SetLayer(parent.gameObject().Layer());
    engine::RectTransform& rect = engine::RectTransform::Require(go);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& Fill(const std::string& name, engine::Transform& parent) {
    engine::RectTransform& rect = Rect(name, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // With the anchors on opposite corners the size delta becomes a difference from the parent's
    // size, so zero means exactly as large, and the rectangle follows when the parent is resized.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::Image& Box(engine::RectTransform& rect, const Color& color, float cornerRadius, bool raycastTarget) {
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    if (cornerRadius > 0.0f) image.SetSprite(engine::Sprite::RoundedRect(cornerRadius));
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

engine::Image& Circle(engine::RectTransform& rect, const Color& color) {
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Circle());
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Image& Card(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const Color& color, float cornerRadius) {
    // The outer layer has the shadow's colour at a lower alpha: 0.16 * 0.45 = 0.072.
    const Color soft{ui_style::kShadow.r, ui_style::kShadow.g, ui_style::kShadow.b,
                     ui_style::kShadow.a * 0.45f};
    // The radius grows by half of what the size gains, 14 / 2 = 7, which keeps the rounding
    // parallel to the card's. A 300 x 100 card of radius 36 gets a 314 x 114 layer of radius 43,
    // 9.6 units lower.
    Box(Rect(name + "ShadowSoft", parent, anchor, position + Vector2(0.0f, -ui_style::kShadowDrop * 1.6f),
             size + Vector2(14.0f, 14.0f)),
        soft, cornerRadius + 7.0f);
    // The tighter layer lies over the soft one and under the card: 4 units larger, so 2 more in
    // radius, and 6 units lower.
    Box(Rect(name + "Shadow", parent, anchor, position + Vector2(0.0f, -ui_style::kShadowDrop),
             size + Vector2(4.0f, 4.0f)),
        ui_style::kShadow, cornerRadius + 2.0f);
    return Box(Rect(name, parent, anchor, position, size), color, cornerRadius);
}

engine::Text& Label(engine::RectTransform& rect, const std::string& text, int fontSize, const Color& color,
                    engine::TextAnchor alignment) {
    engine::Text& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Text taller than its rectangle is still drawn instead of being cut off.
    label.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    // A label on a button must not take the touch meant for the face below it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& RoundButton(const std::string& name, engine::Transform& parent, Vector2 anchor,
                            Vector2 position, float diameter) {
    Circle(Rect(name + "Shadow", parent, anchor, position + Vector2(0.0f, -ui_style::kShadowDrop),
                Vector2(diameter + 4.0f, diameter + 4.0f)),
           ui_style::kShadow);
    engine::RectTransform& rect = Rect(name, parent, anchor, position, Vector2(diameter, diameter));
    engine::Image& face = Circle(rect, ui_style::kAccent);
    // Circle turns touches off, so the face needs them back on; without this the button could not
    // be pressed.
    face.SetRaycastTarget(true);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

engine::Button& PillButton(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                           const Color& color, bool shadow) {
    const Vector2 centre{0.5f, 0.5f};
    if (shadow) {
        Box(Rect(name + "Shadow", parent, centre, position + Vector2(0.0f, -ui_style::kShadowDrop),
                 size + Vector2(4.0f, 4.0f)),
            ui_style::kShadow, size.y * 0.5f + 2.0f);
    }
    // Half the height as radius makes the ends semicircles: a 200 x 60 button has radius 30, and
    // its 204 x 64 shadow has 32.
    engine::RectTransform& rect = Rect(name, parent, centre, position, size);
    engine::Image& face = Box(rect, color, size.y * 0.5f, true);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

// Reads the size from the size delta, so the rectangle needs a fixed size, as Rect gives it; one
// from Fill would report zero. Each disc covers the middle of the one before: at size 100 the rim
// is followed by discs of 82, 56, 46 and a shine of 16.
void Coin(engine::RectTransform& rect) {
    const Vector2 size = rect.SizeDelta();
    Circle(rect, ui_style::kCoinRim);
    const Vector2 centre{0.5f, 0.5f};
    Circle(Rect("Face", rect.transform(), centre, {0.0f, 0.0f}, size * 0.82f), ui_style::kCoinGold);
    Circle(Rect("Ring", rect.transform(), centre, {0.0f, 0.0f}, size * 0.56f), ui_style::kCoinRim);
    Circle(Rect("Inner", rect.transform(), centre, {0.0f, 0.0f}, size * 0.46f), ui_style::kCoinGold);
    // Scale multiplies per axis, putting the shine up and to the left: at (-20, 20) on a coin of
    // 100.
    Circle(Rect("Shine", rect.transform(), centre, Vector2::Scale(size, Vector2(-0.2f, 0.2f)), size * 0.16f),
           ui_style::kCoinShine);
}

void Gem(engine::RectTransform& rect) {
    const Vector2 size = rect.SizeDelta();
    // The children are placed in the turned axes and turn along with the gem.
    rect.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Box(rect, ui_style::kGemDark, size.x * 0.18f);
    Box(Rect("Face", rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.78f), ui_style::kGem,
        size.x * 0.14f);
    // The equal x and y offsets point straight up once turned by 45 degrees: on a gem of 100, (16,
    // 16) ends up about 22.6 units above the centre.
    Box(Rect("Shine", rect.transform(), {0.5f, 0.5f}, size * 0.16f, size * 0.22f), ui_style::kGemShine,
        size.x * 0.05f);
}

engine::RectTransform& VideoMark(engine::Transform& parent, Vector2 position, const Color& ink,
                                 const Color& dot) {
    const Vector2 centre{0.5f, 0.5f};
    engine::RectTransform& mark = Rect("VideoMark", parent, centre, position, {44.0f, 28.0f});
    Box(Rect("Body", mark.transform(), centre, {-4.0f, 0.0f}, {30.0f, 24.0f}), ink, 6.0f);
    // Turned on its corner, the 14-unit square is about 20 wide and starts near x = 4, inside the
    // body that ends at x = 11, so the two join into one shape of the same ink.
    engine::RectTransform& lens = Rect("Lens", mark.transform(), centre, {14.0f, 0.0f}, {14.0f, 14.0f});
    Box(lens, ink, 2.0f);
    lens.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 45.0f));
    Circle(Rect("Dot", mark.transform(), centre, {-4.0f, 0.0f}, {8.0f, 8.0f}), dot);
    return mark;
}

// One curve drives both axes, so the piece keeps its proportions at every moment of the animation.
void ScaleCurve(engine::AnimationClip& clip, const std::string& path, const engine::AnimationCurve& curve) {
    clip.SetCurve(path, engine::AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve(path, engine::AnimatedProperty::LocalScaleY, curve);
}

}  // namespace game::ui_widgets
