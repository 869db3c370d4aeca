#pragma once
// The consent dialog on the screen: a dimmed full-screen blocker under a panel with a title, a
// short explanation and two buttons of the same size, "Accept" and "Decline", so neither answer
// is harder to give than the other.
//
// Layout: an overlay canvas in front of everything (sorting order 1000) scaled to a 540 x 960
// reference, so on a phone-sized screen the body text is 28 px, the title 40 px and the button
// labels 32 px, and the buttons are 400 x 96. The blocker catches every touch while the dialog is
// shown, so nothing behind it can be pressed.
//
// Life: Create() builds it hidden (its canvas disabled) in the persistent scene, so a scene load
// does not take it away. Loaded is raised when it is ready, at its Start (the next frame), the
// way an SDK reports a loaded dialog. Show() puts it on the screen; a tap on a button hides it
// and raises Answered(accepted). Whoever made it destroys it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Vantora::Qarvel::Production {

class ConsentDialog final : public engine::Component {
public:
    static constexpr const char* Title = "Your privacy";
    static constexpr const char* Body =
        "We and our partners use data from this device to show you personalised ads and to measure how the "
        "game "
        "is played. Do you allow this? You can play either way.";
    static constexpr const char* AcceptLabel = "Accept";
    static constexpr const char* DeclineLabel = "Decline";

    // Builds the hidden dialog (and the world's event system, so its buttons hear touches).
    static ConsentDialog& Create();

    engine::Event<> Loaded;
    engine::Event<bool> Answered;  // true: accepted

    void Show();
    void Hide();
    bool IsShown() const;
    bool IsLoaded() const { return _loaded; }

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> declineButton;
    engine::Ref<engine::Text> bodyText;

protected:
    void Start() override;

private:
    void Answer(bool accepted);

    bool _loaded = false;
};

}  // namespace Vantora::Qarvel::Production
