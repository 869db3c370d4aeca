#include "services/ads/sdk/AdPlaceholder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/root/StandInScreen.h"

namespace Vantora::Qarvel::Production {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

const Color Cover{0.05f, 0.05f, 0.08f, 0.96f};
const Color Ink{0.95f, 0.95f, 0.97f, 1.0f};
const Color ButtonFill{0.25f, 0.26f, 0.3f, 1.0f};

// Both anchors get the same point, so the size is absolute and the position is an offset from that
// point of the parent.
RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Require(go);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Text& AddText(GameObject& parent, const char* name, const std::string& text, int fontSize,
                      Vector2 anchor, Vector2 position, Vector2 size) {
    return AddStandInLabel(parent, name, text, fontSize, Ink, anchor, position, size);
}

}  // namespace

AdPlaceholder& AdPlaceholder::Create(bool rewarded, float seconds) {
    engine::Canvas& rootCanvas =
        CreateStandInCanvas(rewarded ? "RewardedAdPlaceholder" : "InterstitialAdPlaceholder", 2000);
    GameObject& root = rootCanvas.gameObject();

    GameObject& cover = GameObject::Create("Cover", &root.transform());
    FillStandInParent(cover);
    cover.AddComponent<engine::Image>().SetColor(Cover);

    const Vector2 centre{0.5f, 0.5f};
    engine::Text& title = AddText(cover, "Title", Title, 72, centre, {0, 80}, {400, 120});
    engine::Text& countdown = AddText(cover, "Countdown", "", 48, centre, {0, -40}, {400, 80});
    if (rewarded) AddText(cover, "Hint", RewardHint, 28, centre, {0, -140}, {480, 80});

    GameObject& closeObject = GameObject::Create("CloseButton", &cover.transform());
    Place(closeObject, {1, 1}, {-120, -60}, {200, 80});
    closeObject.AddComponent<engine::Image>().SetColor(ButtonFill);
    engine::Button& close = closeObject.AddComponent<engine::Button>();
    AddText(closeObject, "Label", CloseLabel, 32, centre, {0, 0}, {200, 80});

    AdPlaceholder& placeholder = root.AddComponent<AdPlaceholder>();
    placeholder._rewarded = rewarded;
    placeholder._secondsLeft = seconds;
    // Kept as a double on the unscaled clock, so the remaining time is a fresh subtraction each
    // frame and no rounding error of summed frame times builds up.
    placeholder._endTime = engine::Time::UnscaledTimeAsDouble() + seconds;
    placeholder.canvas = engine::Ref<engine::Canvas>(rootCanvas);
    placeholder.titleText = engine::Ref<engine::Text>(title);
    placeholder.countdownText = engine::Ref<engine::Text>(countdown);
    placeholder.closeButton = engine::Ref<engine::Button>(close);
    // Fills the countdown text, created empty above, before the first frame of the task.
    placeholder.ShowSecondsLeft();
    close.OnClick.AddListener(placeholder, [&placeholder] { placeholder.Finish(false); });
    return placeholder;
}

void AdPlaceholder::Start() {
    engine::StartTask(*this, Countdown());
}

engine::Task AdPlaceholder::Countdown() {
    // Counted against the end time fixed at Create, so the frame until Start costs no time.
    while (!_finished) {
        // The clamp keeps a late frame from showing a negative number: 0.02 s past the end gives
        // 0, which also ends the loop.
        _secondsLeft = std::max(0.0f, static_cast<float>(_endTime - engine::Time::UnscaledTimeAsDouble()));
        ShowSecondsLeft();
        if (_secondsLeft <= 0) break;
        co_await engine::NextFrame{};
    }
    // After a tap on Close the loop ends because _finished is set, and this call then does
    // nothing.
    Finish(true);
}

void AdPlaceholder::ShowSecondsLeft() {
    // Rounded up, so 4.2 s left reads "5" and "0" appears only when the time is really over.
    if (countdownText) countdownText->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

void AdPlaceholder::Finish(bool watched) {
    if (_finished) return;
    // Set before the event is raised, so a listener that leads back here cannot raise it twice.
    _finished = true;
    Finished.Raise(watched);
}

}  // namespace Vantora::Qarvel::Production
