/*
 * Builds and updates a small set of text labels on a canvas of their own. Create has to come
 * first, because Draw addresses labels by index and ignores an index without a live label. Canvas
 * and labels are held through references that are checked before use, so calls after Destroy do
 * nothing or return empty results.
 */
#include "core/dev/DebugTextOverlay.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void DebugTextOverlay::Create(const std::string& name, int labelCount) {
    // Removes the canvas of an earlier Create, so calling it again replaces the labels instead of
    // adding a second set.
    Destroy();
    engine::GameObject& canvasObject = engine::GameObject::Create(name);
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    _canvasObject = engine::Ref<engine::GameObject>(canvasObject);
    for (int i = 0; i < labelCount; ++i) {
        engine::GameObject& labelObject =
            engine::GameObject::Create(name + " Label", &canvasObject.transform());
        engine::Text& text = labelObject.AddComponent<engine::Text>();
        text.SetColor(engine::Color(1, 0, 0, 1));
        text.SetAlignment(engine::TextAnchor::UpperLeft);
        text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
        // Keeps the labels from catching pointer input meant for the UI beneath them.
        text.SetRaycastTarget(false);
        engine::RectTransform& rect = engine::RectTransform::Require(labelObject);
        // Anchors and pivot all sit at the upper-left corner, so position (0, 0) is the screen's
        // corner and a size change in Draw grows the label right and down.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({0, 0});
        _labels.emplace_back(text);
    }
}

void DebugTextOverlay::Destroy() {
    // The labels are children of the canvas object and go with it, so only their references need
    // clearing.
    if (engine::GameObject* canvasObject = _canvasObject.Get()) engine::Object::Destroy(*canvasObject);
    _canvasObject.Reset();
    _labels.clear();
}

void DebugTextOverlay::SetVisible(bool visible) {
    if (engine::GameObject* canvasObject = _canvasObject.Get()) canvasObject->SetActive(visible);
}

void DebugTextOverlay::Draw(int index, int line, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(_labels.size())) return;
    engine::Text* label = _labels[static_cast<std::size_t>(index)].Get();
    if (!label) return;
    // A height of 1080 gives 21; below 50 the division yields 0, which is raised to 1.
    const int fontSize = std::max(1, engine::Screen::Height() / 50);
    label->SetFontSize(fontSize);
    engine::RectTransform::Require(label->gameObject())
        .SetSizeDelta({static_cast<float>(engine::Screen::Width()), static_cast<float>(fontSize)});
    label->SetText(LinePrefix(line) + std::string(text));
}

std::string DebugTextOverlay::LabelText(int index) const {
    const engine::Text* label = Label(index);
    return label ? label->text() : std::string();
}

std::string DebugTextOverlay::LabelLine(int index) const {
    const std::string full = LabelText(index);
    const std::size_t lastBreak = full.rfind('\n');
    return lastBreak == std::string::npos ? full : full.substr(lastBreak + 1);
}

const engine::Text* DebugTextOverlay::Label(int index) const {
    if (index < 0 || index >= static_cast<int>(_labels.size())) return nullptr;
    return _labels[static_cast<std::size_t>(index)].Get();
}

std::string DebugTextOverlay::LinePrefix(int line) {
    std::string prefix;
    for (int i = 1; i < line; ++i) prefix += " \n";
    return prefix;
}

}  // namespace game
