/*
 * Answers the game's polling calls from the current world's InputSystem and keeps no state of its
 * own. The mouse button calls go through Finger0, which maps button 0 to the touch of finger 0,
 * and then test that touch's phase.
 */
#include "engine/input/Input.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
std::optional<Touch> Finger0(int button) {
    if (button != 0) return std::nullopt;
    return InputSystem::Current().FindTouch(0);
}
bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

int Input::TouchCount() {
    return static_cast<int>(InputSystem::Current().Touches().size());
}

// Returns a copy, so the touch stays valid after the next frame rebuilds the list.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = InputSystem::Current().Touches();
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size())
        throw std::out_of_range("touch index " + std::to_string(index) + " is outside the " +
                                std::to_string(touches.size()) + " touches of this frame");
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
    return InputSystem::Current().Touches();
}

bool Input::MultiTouchEnabled() {
    return InputSystem::Current().MultiTouchEnabled();
}

void Input::SetMultiTouchEnabled(bool enabled) {
    InputSystem::Current().SetMultiTouchEnabled(enabled);
}

// On the release frame the touch is still in the list but already over, so this is false while
// GetMouseButtonUp is true.
bool Input::GetMouseButton(int button) {
    const std::optional<Touch> t = Finger0(button);
    return t && !IsOver(t->phase);
}

bool Input::GetMouseButtonDown(int button) {
    const std::optional<Touch> t = Finger0(button);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const std::optional<Touch> t = Finger0(button);
    return t && IsOver(t->phase);
}

// Reads the stored position instead of a touch, so it also answers while finger 0 is up.
Vector3 Input::MousePosition() {
    const Vector2 p = InputSystem::Current().Finger0Position();
    return Vector3(p.x, p.y, 0.0f);
}

}  // namespace engine
