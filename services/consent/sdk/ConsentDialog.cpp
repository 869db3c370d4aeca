/*
 * Builds the dialog's object tree by code and turns button taps into a single Answered event.
 * Create lays out the blocker, panel, texts and buttons, then adds the component and binds the
 * buttons to Answer. Show and Hide only switch the root canvas, so the tree is built once and
 * stays whole while hidden.
 */
#include "services/consent/sdk/ConsentDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/root/StandInScreen.h"

namespace Vantora::Qarvel::Production {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The alpha of 0.6 leaves the game faintly visible behind the panel.
const Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
const Color PanelColor{0.98f, 0.98f, 0.97f, 1.0f};
const Color Ink{0.13f, 0.14f, 0.18f, 1.0f};
const Color Accent{0.0f, 0.56f, 0.52f, 1.0f};
const Color Quiet{0.86f, 0.87f, 0.9f, 1.0f};

// A child element centred on its parent's centre, `size` big, its centre at `position`.
RectTransform& Centred(GameObject& go, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Require(go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& AddText(GameObject& parent, const char* name, const std::string& text, int fontSize,
                      Color color, Vector2 position, Vector2 size) {
    return AddStandInLabel(parent, name, text, fontSize, color, {0.5f, 0.5f}, position, size);
}

engine::Button& AddButton(GameObject& parent, const char* name, const char* label, Color fill, Color ink,
                          Vector2 position) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    Centred(go, position, {400, 96});
    go.AddComponent<engine::Image>().SetColor(fill);
    engine::Button& button = go.AddComponent<engine::Button>();
    AddText(go, "Label", label, 32, ink, {0, 0}, {400, 96});
    return button;
}

}  // namespace

ConsentDialog& ConsentDialog::Create() {
    engine::Canvas& rootCanvas = CreateStandInCanvas("ConsentDialog", 1000);
    GameObject& root = rootCanvas.gameObject();
    // Disabled from the outset, so nothing is seen or pressed until Show is called.
    rootCanvas.SetEnabled(false);

    // Created before the panel, so that it lies beneath it and does not cover the buttons.
    GameObject& blocker = GameObject::Create("Blocker", &root.transform());
    FillStandInParent(blocker);
    blocker.AddComponent<engine::Image>().SetColor(Dim);

    GameObject& panel = GameObject::Create("Panel", &root.transform());
    // Positions are measured from the panel's centre, so its 600 units of height run from 300 down
    // to -300. The title spans 266 to 202, the body 190 to -50, Accept -62 to -158 and Decline
    // -178 to -274. A taller element has to fit these gaps, such as the 20 units between the
    // buttons.
    Centred(panel, {0, 0}, {480, 600});
    panel.AddComponent<engine::Image>().SetColor(PanelColor);
    AddText(panel, "Title", Title, 40, Ink, {0, 234}, {440, 64});
    engine::Text& body = AddText(panel, "Body", Body, 28, Ink, {0, 70}, {420, 240});

    engine::Button& accept = AddButton(panel, "AcceptButton", AcceptLabel, Accent, Color::white, {0, -110});
    engine::Button& decline = AddButton(panel, "DeclineButton", DeclineLabel, Quiet, Ink, {0, -226});

    ConsentDialog& dialog = root.AddComponent<ConsentDialog>();
    dialog.canvas = engine::Ref<engine::Canvas>(rootCanvas);
    dialog.acceptButton = engine::Ref<engine::Button>(accept);
    dialog.declineButton = engine::Ref<engine::Button>(decline);
    dialog.bodyText = engine::Ref<engine::Text>(body);
    // The listeners are bound to the dialog as their owner, since they hold a plain reference to
    // it.
    accept.OnClick.AddListener(dialog, [&dialog] { dialog.Answer(true); });
    decline.OnClick.AddListener(dialog, [&dialog] { dialog.Answer(false); });
    return dialog;
}

// Runs after Create has returned, which gives the creator time to subscribe to Loaded.
void ConsentDialog::Start() {
    _loaded = true;
    Loaded.Raise();
}

void ConsentDialog::Show() {
    if (canvas) canvas->SetEnabled(true);
}

void ConsentDialog::Hide() {
    if (canvas) canvas->SetEnabled(false);
}

bool ConsentDialog::IsShown() const {
    return canvas && canvas->Enabled();
}

void ConsentDialog::Answer(bool accepted) {
    // The first answer hides the dialog, so a second tap, even on the other button, is dropped
    // here.
    if (!IsShown()) return;
    Hide();
    // Comes last because a listener may destroy the dialog while handling the answer.
    Answered.Raise(accepted);
}

}  // namespace Vantora::Qarvel::Production
