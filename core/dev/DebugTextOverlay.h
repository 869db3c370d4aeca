#pragma once
// The labels of the developer overlays. The engine has no immediate-mode debug text, so the labels
// are UI texts on a canvas of their own that lies over every other canvas (an overlay canvas with
// the highest sorting order), owned by the overlay component.
//
// Style, as the overlays were designed: red, anchored upper left, font size = screen height / 50
// (integer division), each label in the rectangle from the screen's top-left corner with the
// screen's width and that font size as height. A label stands on its line of that rectangle by
// beginning with (line - 1) break lines that carry a single space; text past the rectangle is
// drawn (overflow), as a debug label is. Draw() lays the labels out again every time, so they follow
// a change of screen size.
//
// The owner creates the canvas (Create), shows it while it is enabled (SetVisible) and destroys it
// with itself (Destroy). The canvas object is a root object of the active scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class DebugTextOverlay {
public:
    static constexpr int kSortingOrder = 32767;

    // Makes the canvas object `name` with `labelCount` empty labels.
    void Create(const std::string& name, int labelCount);
    void Destroy();
    void SetVisible(bool visible);

    // Sets label `index` to `text` on line `line` (1 is the top line).
    void Draw(int index, int line, std::string_view text);

    // The label's full text (break lines included), or empty.
    std::string LabelText(int index) const;
    // The label's text after its break lines.
    std::string LabelLine(int index) const;
    const engine::Text* Label(int index) const;

    static std::string LinePrefix(int line);

private:
    engine::Ref<engine::GameObject> _canvasObject;
    std::vector<engine::Ref<engine::Text>> _labels;
};

}  // namespace game
