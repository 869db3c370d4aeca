/*
 * Builds the starting tables for the level order, the front offers, two game-type lists and the
 * mini-game descriptions. The list functions return a new vector on each call, so a caller may
 * change its result freely, while MiniGameDescription hands out views into constant text that
 * stays valid for the whole run. The level order and the offer table describe the same positions,
 * so they have to stay equally long and in step.
 */
#include "core/config/GameConfigDefaults.h"

#include <array>
#include <utility>

namespace game::defaults {

std::vector<LevelIDs> LevelOrder() {
    using enum LevelIDs;
    // The range after each row gives zero-based positions. Inserting or removing an entry shifts
    // the later levels against the fixed positions in FrontMicroGameOrder.
    return {
        Ea, La,  Ta, Za,  Cb, Va,  Pa, Ba, Xa,  Ja,  Sa,  Ef,   // 0-11
        Ia, Fb,  Da, Za,  Ra, Ua,  Wa, Na, ACa, Ca,  Oa,  Ma,   // 12-23
        Ka, AAa, Ya, Za,  Fc, AFa, Ub, Ga, AEa, ADa, ABa, Aa,   // 24-35
        Ha, Ee,  La, Tb,  Cb, Pa,  Va, Bb, Xa,  Za,  Da,  Ja,   // 36-47
        Sa, Ua,  Ec, Ic,  Ga, Ka,  Fa, Rb, Wb,  Za,  Na,  ACa,  // 48-59
        Ca, Ob,  Ma, AAa, Ya, AFa, Fb, Ub, Ga,  AEa, ADa, ABb,  // 60-71
    };
}

std::vector<int> FrontMicroGameOrder() {
    // Starts with no offer anywhere, then marks the exceptions. The writes below are not
    // bounds-checked, so each position must stay below this size. Position 7 (Ba) gets 1, popup
    // type 0; position 11 (Ef) gets 2, popup type 1.
    std::vector<int> order(72, 0);
    for (int position : {7, 19, 31, 37, 49, 62}) order[static_cast<std::size_t>(position)] = 1;
    for (int position : {11, 23, 41, 53, 66}) order[static_cast<std::size_t>(position)] = 2;
    return order;
}

std::vector<std::string> PrimaryMoneyBubbleGames() {
    return {"E", "L", "V", "P", "J", "F",  "I",  "W",  "G",  "K",  "M",
            "F", "A", "H", "Y", "D", "AA", "AB", "AC", "AD", "AE", "AF"};
}

std::vector<std::string> ToolsetGames() {
    return {"C", "B", "E", "R", "G", "M", "N", "P", "D", "U", "F", "K", "AC", "J", "Y", "T"};
}

namespace {

// One instruction per game type, each naming the job of one kind of mini-game so that the level
// records can pair each code with the kind its text describes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kDescriptions{{
    {"A", "Deep clean every dirty corner"},
    {"B", "Scrub the toilet until it shines"},
    {"C", "Roll over every dirty patch"},
    {"D", "Wipe the glass crystal clear"},
    {"E", "Clean every stain out of the carpet"},
    {"F", "Get the crumbs out of the keyboard"},
    {"G", "Wash the mud off the tyre"},
    {"H", "Scoop the litter box clean"},
    {"I", "Fish the leaves out of the pool"},
    {"J", "Pump the sink until it drains"},
    {"K", "Blow all the dust away"},
    {"L", "Spin the fan to blow the smells out"},
    {"M", "Wash the teddy bear until it is fluffy"},
    {"N", "Vacuum up every crumb"},
    {"O", "Polish the vase until it gleams"},
    {"P", "Brush the dishes clean"},
    {"Q", "Peel off the stickers and wipe away the glue"},
    {"R", "Scrub the steering wheel spotless"},
    {"S", "Peel the stickers off the cloth"},
    {"T", ""},
    {"U", "Tidy up the classroom"},
    {"V", "Mop up the spill"},
    {"W", "Drive the car through the wash tunnel"},
    {"X", "Wash the dirty dishes"},
    {"Y", "Blast the dirt off with the air compressor"},
    {"Z", ""},
    {"AA", "Fit every dish into the dishwasher"},
    {"AB", "Clean out the fridge"},
    {"AC", "Clean up the mall"},
    {"AD", "Wipe up all the cheesy puff crumbs"},
    {"AE", "Clean the phone screen"},
    {"AF", "Soak the stained shirt clean"},
}};

}  // namespace

std::optional<std::string_view> MiniGameDescription(std::string_view code) {
    // Whole codes are compared, so "A" never matches "AA". "T" returns a present but empty text,
    // while "AG" runs through the table and returns none.
    for (const auto& [key, text] : kDescriptions)
        if (key == code) return text;
    return std::nullopt;
}

}  // namespace game::defaults
