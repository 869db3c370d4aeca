#pragma once
// The phone of the phone-cleaning levels, lying flat on the desk (its length along z, its top
// toward +z), built from a rounded slab in the case colour:
//
//   front  a lit screen in the variant's wallpaper (a soft gradient, a clock bar and rows of
//          rounded app icons), a black bezel, the earpiece slot and the front camera dot
//   back   the case with a camera bump in the upper left (two lenses and a flash)
//
// and its animator. Each stage has its own phone object; its clips move it as a whole:
//
//   first stage    Idle: off the bottom of the screen; "Enter": slides up into place; "Exit":
//                  slides off to the left with a little turn
//   second stage   Idle: off the right of the screen; "Enter": slides in from the right; "Exit":
//                  a happy hop with a full turn (the phone is clean)
//
// Sizes are in kPhoneSize; the phone's surface is kPhoneTop above its object's origin.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::phonecleaning {

inline const engine::Vector3 kPhoneSize{1.9f, 0.16f, 3.8f};
inline constexpr float kPhoneTop = 0.08f;

struct PhoneLook {
    engine::Color caseColor;
    engine::Color wallpaperTop;
    engine::Color wallpaperBottom;
};

// The phone's face (front) or its back under `b`, with the phone animator of that stage.
void BuildPhoneFront(engine::ObjectBuilder& b, const PhoneLook& look);
void BuildPhoneBack(engine::ObjectBuilder& b, const PhoneLook& look);

std::shared_ptr<const engine::AnimatorController> PhoneAnimatorController(int stage, const engine::Vector3& rest);

}  // namespace game::phonecleaning
