/*
 * Assembles a card from widgets, gives it a flip animator and hands the pieces to
 * ShopMetaUICardBehaviour. The root carries the behaviour and the animator, and the visible parts
 * hang under "Face", the child that the flip clips squeeze. The price, video, locked and done
 * pills share one spot and none of them is hidden here, so choosing the one that fits the card's
 * state is left to the behaviour. Later children are drawn over earlier ones, which the padlock
 * and the badges rely on.
 */
#include "meta/shop/ShopCardBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector2;
namespace style = ui_style;
namespace widgets = ui_widgets;

const Vector2 kCentre{0.5f, 0.5f};
constexpr float kFlipSeconds = 0.4f;
const Vector2 kPill{110.0f, 44.0f};
const engine::Color kHeavenPill{1.0f, 0.93f, 0.70f, 1.0f};
const engine::Color kHellPill{0.45f, 0.10f, 0.14f, 1.0f};
const engine::Color kLockGrey{0.55f, 0.58f, 0.64f, 1.0f};

// The card turns edge-on (x scale to 0), the face changes at the midpoint, and it turns back.
std::shared_ptr<const engine::AnimationClip> FlipClip(const std::string& name, const char* breakEvent) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("Face", AnimatedProperty::LocalScaleX,
                   AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(kFlipSeconds * 0.5f, 0.0f),
                                   Keyframe(kFlipSeconds, 1.0f)}));
    // The event falls at 0.2 s, the instant of the zero-width key. The two times must move
    // together, or the face would be seen changing.
    clip->AddEvent(kFlipSeconds * 0.5f, breakEvent);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> CardController() {
    auto controller = std::make_shared<engine::AnimatorController>("ShopCard");
    // Idle has no clip and moves nothing; the card rests at full width because each flip ends at x
    // scale 1.
    controller->AddState("Idle").loop = true;
    // The three flips move alike and differ in the event they send, which is how a receiver tells
    // them apart. The trigger's name doubles as the state's name.
    for (const auto& [trigger, event] : {std::pair{"Flip", "NormalFlipBreak"}, std::pair{"EpicFlip1", "EpicFlip1Break"},
                                         std::pair{"EpicFlip2", "EpicFlip2Break"}}) {
        controller->AddTrigger(trigger);
        controller->AddState(trigger, FlipClip(std::string("ShopCard_") + trigger, event))
            .AddTransition("Idle")
            .ExitTime(1.0f);
        // A flip can start from any state, so the second epic flip need not wait for a return to
        // Idle.
        controller->AddAnyStateTransition(trigger).When(trigger);
    }
    return controller;
}

// A badge: a pill with its text, in a container of the card's size so that hiding the badge hides
// its shadow too.
engine::Transform& Badge(const std::string& name, engine::Transform& parent, Vector2 position, Vector2 size,
                         const engine::Color& color, const std::string& text) {
    // The container is centred on the card and has its size, so `position` is measured from the
    // card's centre.
    engine::Transform& badge =
        widgets::Rect(name, parent, kCentre, {0.0f, 0.0f}, {kShopCardWidth, kShopCardHeight}).transform();
    // A radius of half the height gives round ends: 22 for a pill 44 high.
    engine::Image& pill = widgets::Card("Pill", badge, kCentre, position, size, color, size.y * 0.5f);
    widgets::Label(widgets::Rect("Text", pill.transform(), kCentre, {0.0f, 0.0f}, size), text, style::kBodyText,
                   style::kInkOnAccent);
    return badge;
}

// A padlock in the middle of a locked card: a shackle (a ring with its hole) over a body.
void Padlock(engine::Transform& parent) {
    widgets::Circle(widgets::Rect("Shackle", parent, kCentre, {0.0f, 38.0f}, {46.0f, 46.0f}), kLockGrey);
    // The hole is a disc in the card's own colour, not a cut-out, so it must match the background.
    // It leaves a ring (46 - 28) / 2 = 9 thick.
    widgets::Circle(widgets::Rect("Hole", parent, kCentre, {0.0f, 38.0f}, {28.0f, 28.0f}), style::kCard);
    // The body reaches from y -9 to 37 and is drawn over the ring, which spans 15 to 61, so just
    // the upper arch stays visible as the shackle.
    widgets::Box(widgets::Rect("Body", parent, kCentre, {0.0f, 14.0f}, {60.0f, 46.0f}), kLockGrey, 10.0f);
    widgets::Circle(widgets::Rect("Keyhole", parent, kCentre, {0.0f, 16.0f}, {12.0f, 12.0f}), style::kCard);
}

}  // namespace

ShopMetaUICardBehaviour& BuildShopCard(engine::Transform& parent, const ShopCardLook& look) {
    engine::RectTransform& root =
        widgets::Rect(look.name, parent, kCentre, look.position, {kShopCardWidth, kShopCardHeight});
    // FlipClip addresses this child by its name; a part hung on the root instead would not turn
    // with the card.
    engine::RectTransform& face = widgets::Rect("Face", root.transform(), kCentre, {0.0f, 0.0f},
                                                {kShopCardWidth, kShopCardHeight});
    engine::Image& background =
        widgets::Card("Background", face.transform(), kCentre, {0.0f, 0.0f}, {kShopCardWidth, kShopCardHeight},
                      style::kCard, style::kCardRadius * 0.6f);
    engine::Transform& f = face.transform();

    engine::Image& object =
        widgets::Box(widgets::Rect("Object", f, kCentre, {0.0f, 22.0f}, {80.0f, 80.0f}), look.itemColor, 20.0f);

    // The money button covers the price pill, the rewarded button the video pill.
    engine::Button& money = widgets::PillButton("MoneyButton", f, {0.0f, -56.0f}, kPill,
                                                look.primaryMoney ? kHeavenPill : kHellPill, false);
    engine::Text& price = widgets::Label(widgets::Rect("Price", money.transform(), kCentre, {12.0f, 0.0f}, {90.0f, 48.0f}),
                                         std::to_string(look.price), style::kBodyText,
                                         look.primaryMoney ? style::kInk : style::kInkOnAccent);
    // The icon sits left of the price: a coin 28 wide at x -38 spans -52 to -24, just inside the
    // pill's left end at -55. The price text is moved 12 to the right to make room.
    if (look.primaryMoney)
        widgets::Coin(widgets::Rect("Coin", money.transform(), kCentre, {-38.0f, 0.0f}, {28.0f, 28.0f}));
    else
        widgets::Gem(widgets::Rect("Gem", money.transform(), kCentre, {-38.0f, 0.0f}, {26.0f, 26.0f}));

    engine::Button& rewarded =
        widgets::PillButton("RewardedButton", f, {0.0f, -56.0f}, kPill, style::kAccent, false);
    widgets::Label(widgets::Rect("Text", rewarded.transform(), kCentre, {20.0f, 0.0f}, {72.0f, 44.0f}), "Epic",
                   style::kBodyText, style::kInkOnAccent);
    widgets::VideoMark(rewarded.transform(), {-30.0f, 0.0f}, style::kInkOnAccent, style::kAccentDark)
        .transform()
        .SetLocalScale({0.7f, 0.7f, 1.0f});

    engine::Transform& locked = Badge("Locked", f, {0.0f, -56.0f}, kPill, kLockGrey, "Locked");
    // The padlock is a child of the badge, so it comes and goes with it, and it lies over the
    // item's picture, which was built earlier.
    Padlock(locked);
    engine::Transform& tick = Badge("Tick", f, {0.0f, -56.0f}, kPill, style::kSuccess, "Done");

    auto& card = root.gameObject().AddComponent<ShopMetaUICardBehaviour>();
    auto& animator = root.gameObject().AddComponent<engine::Animator>();
    animator.SetController(CardController());
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);

    // Background by state: a squarer card while locked, rounder once it is for sale or bought.
    card.SetSprites({engine::Sprite::RoundedRect(8.0f, "CardLocked"), engine::Sprite::RoundedRect(22.0f, "CardUnlocked"),
                     engine::Sprite::RoundedRect(22.0f, "CardRewarded"), engine::Sprite::RoundedRect(22.0f, "CardComplete")});
    card.SetButtons(engine::Ref<engine::Button>(money), engine::Ref<engine::Button>(rewarded));
    // The two buttons are passed a second time, now as plain objects, so that they can be shown
    // and hidden like the locked and tick badges.
    card.SetBadges(engine::Ref<engine::GameObject>(money.gameObject()), engine::Ref<engine::GameObject>(rewarded.gameObject()),
                   engine::Ref<engine::GameObject>(locked.gameObject()),
                   engine::Ref<engine::GameObject>(tick.gameObject()));
    card.SetImages(engine::Ref<engine::Image>(background), engine::Ref<engine::Image>(object));
    card.SetPriceText(engine::Ref<engine::Text>(price));
    // The normal sprite has the same corner radius of 20 as the picture's box above, so setting it
    // does not change the shape.
    card.SetObjectSprites(engine::Sprite::RoundedRect(20.0f, "ItemNormal"), engine::Sprite::Circle("ItemEpic"));
    // The label was already built with this price as text; here the card gets the number itself.
    card.SetPrice(look.price);
    return card;
}

}  // namespace game
