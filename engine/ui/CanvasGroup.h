#pragma once
// Settings for a whole UI subtree: alpha, whether its controls react, and whether it catches
// pointers. A group applies to its own object and everything below it; groups nest by
// multiplying alpha and by AND-ing the two flags. Only active and enabled groups count.
//
// - Alpha() is kept in 0..1 (other values are logged and clamped). An alpha of 0 still catches
//   pointers; turn BlocksRaycasts() off for that.
// - Interactable() off makes every Selectable below report IsInteractable() false (and show its
//   disabled tint).
// - BlocksRaycasts() off makes every graphic below invisible to pointer hit testing.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The combined effect of every group at or above `go`.
    static float GroupAlpha(const GameObject& go);
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);

protected:
    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

private:
    void NotifySelectables();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine
