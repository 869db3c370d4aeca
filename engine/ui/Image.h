#pragma once
// A graphic that shows a sprite (or a plain rectangle of its colour when it has none).
//
// - type(): Simple draws the whole sprite; Filled draws the part given by FillAmount() (0..1,
//   default 1; other values are logged and clamped), growing by fillMethod() from FillOrigin():
//     Horizontal  origin 0 left, 1 right          Vertical   origin 0 bottom, 1 top
//     Radial90    origin 0..3: the corner bottom-left, top-left, top-right, bottom-right
//     Radial180   origin 0..3: the edge bottom, left, top, right
//     Radial360   origin 0..3: the direction bottom, right, top, left
//   FillClockwise() (default true) is the sweep direction of the radial methods. An origin outside
//   the method's range is logged and skipped.
// The fill is a drawing setting: pointer hit testing uses the whole rectangle.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

private:
    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace engine
