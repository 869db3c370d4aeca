/*
 * Works out the drawn colour from the graphic's own colour, its tint and the group alpha, and
 * looks up its rectangle and canvas on request without storing either.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Require(gameObject());
}

Color Graphic::DrawColor() const {
    Color c = _color * _tint;
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Require(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

}  // namespace engine
