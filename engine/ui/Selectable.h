#pragma once
// Base of the UI controls a finger operates (Button, Slider): the interactable switch and the
// colour tint that shows the control's state on its target graphic.
//
// - IsInteractable(): Interactable() (default true), every CanvasGroup above allows interaction,
//   and the control is active and enabled. A control that is not interactable ignores pointers.
// - State: Disabled when not interactable; Pressed while a finger that went down on the control is
//   down and over it; else Normal. With the ColorTint transition (the default) the target graphic's
//   Tint() is set to the state's colour of Colors() at once (no fade). TargetGraphic() defaults
//   to the Graphic on the control's own object.
// - A subclass that handles a pointer event this class handles calls the base version.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white;
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    Transition transition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    State CurrentState() const;
    // Re-applies the tint of the current state (CanvasGroup calls it when its switch changes).
    void RefreshTint();

    void OnPointerDown(const PointerEventPtr& eventData) override;
    void OnPointerUp(const PointerEventPtr& eventData) override;
    void OnPointerEnter(const PointerEventPtr& eventData) override;
    void OnPointerExit(const PointerEventPtr& eventData) override;

protected:
    Selectable() = default;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;

private:
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    bool _targetAssigned = false;
    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
};

}  // namespace engine
