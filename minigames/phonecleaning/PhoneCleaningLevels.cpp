/*
 * Describes the phone levels as a table and turns each row into a prefab with two stages, the
 * front of the phone and then its back. Each stage gets a phone with scattered dirt, an animator
 * and a cleaning stick, joined by a CP_StageBehaviour that CP_Gameplay receives in playing order.
 * The piece count drives both the dirt and the stick's collect points, which is what lets a stage
 * end. Scatter comes from a seeded generator for each stage.
 */
#include "minigames/phonecleaning/PhoneCleaningLevels.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/phonecleaning/CP_DirtPiece.h"
#include "minigames/phonecleaning/CP_Gameplay.h"
#include "minigames/phonecleaning/CP_StageBehaviour.h"
#include "minigames/phonecleaning/CleaningStickBuilder.h"
#include "minigames/phonecleaning/PhoneModel.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::phonecleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

enum class DirtKind { Crumb, Lint, Dust, Sand };

// The piece count is also the number of collect points, so it must not exceed the places
// PiecePlaces can offer: 15 on the front, 13 on the back. With fewer pieces than points the stick
// would never fill up and the stage would not end.
struct StageSetup {  // one stage's dirt and finish
    DirtKind kind;
    DirtKind second;  // every third piece is of this kind
    int pieces;
    bool lateFinish;
};

// A row of the level table. Stage i scatters its dirt with seed + i, so seeds of different rows
// should lie at least two apart to keep stages from sharing a random stream.
struct Variant {
    const char* id;
    PhoneLook phone;
    Color shaft;
    std::array<StageSetup, 2> stages;
    bool finale;
    std::uint32_t seed;
};

// kLevelCount has to match the rows: a missing row would leave an entry with a null id, which
// MakeLevel appends to a string. The prefabs refer to these entries, so the table must outlive
// them.
const std::array<Variant, kLevelCount> kVariants{{
    {"AEa",
     {{0.42f, 0.70f, 0.98f}, {0.55f, 0.78f, 1.0f}, {1.0f, 0.78f, 0.62f}},
     {1.0f, 0.36f, 0.42f},
     {{{DirtKind::Crumb, DirtKind::Crumb, 5, false}, {DirtKind::Dust, DirtKind::Dust, 5, false}}},
     true,
     11},
    {"AEb",
     {{1.0f, 0.50f, 0.42f}, {0.50f, 0.92f, 0.78f}, {0.80f, 0.96f, 0.70f}},
     {1.0f, 0.80f, 0.12f},
     {{{DirtKind::Lint, DirtKind::Lint, 6, true}, {DirtKind::Sand, DirtKind::Sand, 6, true}}},
     false,
     23},
    {"AEc",
     {{1.0f, 0.84f, 0.30f}, {0.74f, 0.62f, 0.98f}, {0.60f, 0.86f, 1.0f}},
     {0.20f, 0.62f, 1.0f},
     {{{DirtKind::Crumb, DirtKind::Lint, 4, true}, {DirtKind::Dust, DirtKind::Crumb, 6, false}}},
     true,
     37},
}};

// Lumps of one piece, desaturated against the bright phone.
void BuildLumps(ObjectBuilder& piece, DirtKind kind, engine::RandomSource& random) {
    switch (kind) {
        case DirtKind::Crumb:  // a few brown, angular bits
            for (int k = 0; k < 3; ++k)
                piece.Child("Bit", [&](ObjectBuilder& b) {
                    // All three sides scale with s: at 0.12 a bit measures 0.12 by 0.084 by 0.144,
                    // with corners rounded by 0.03.
                    const float s = random.Range(0.12f, 0.18f);
                    b.At({random.Range(-0.1f, 0.1f), 0.0f, random.Range(-0.1f, 0.1f)})
                        .Euler({random.Range(0.0f, 40.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 40.0f)})
                        .Apply(stage::Shape(P::RoundedBox({s, s * 0.7f, s * 1.2f}, s * 0.25f, 2),
                                            Color::Lerp(Color(0.55f, 0.38f, 0.20f), Color(0.72f, 0.55f, 0.32f),
                                                        random.Value()),
                                            0.15f));
                });
            break;
        case DirtKind::Lint:  // a grey-blue fluff ball
        case DirtKind::Dust:  // a grey dust bunny
            for (int k = 0; k < 3; ++k)
                piece.Child("Fluff", [&](ObjectBuilder& b) {
                    // Lint and dust share one shape and differ only in this base colour. The blend
                    // below goes at most halfway to the lighter grey, so the two stay distinct.
                    const Color base = kind == DirtKind::Lint ? Color(0.55f, 0.58f, 0.62f) : Color(0.50f, 0.48f, 0.44f);
                    b.At({random.Range(-0.09f, 0.09f), random.Range(-0.01f, 0.03f), random.Range(-0.09f, 0.09f)})
                        .Scale({1.0f, 0.7f, 1.0f})
                        .Apply(stage::Shape(P::Sphere(random.Range(0.1f, 0.14f), 12, 8),
                                            Color::Lerp(base, Color(0.72f, 0.70f, 0.66f), random.Value() * 0.5f),
                                            0.0f));
                });
            break;
        case DirtKind::Sand:  // a little heap of olive-tan grains
            // Grains are smaller than the other lumps, so five are used instead of three to make a
            // heap of similar width.
            for (int k = 0; k < 5; ++k)
                piece.Child("Grain", [&](ObjectBuilder& b) {
                    b.At({random.Range(-0.12f, 0.12f), random.Range(-0.01f, 0.03f), random.Range(-0.12f, 0.12f)})
                        .Apply(stage::Shape(P::Sphere(random.Range(0.06f, 0.085f), 8, 6),
                                            Color::Lerp(Color(0.62f, 0.56f, 0.36f), Color(0.78f, 0.70f, 0.50f),
                                                        random.Value()),
                                            0.05f));
                });
            break;
    }
}

// Where the pieces lie on the phone (phone-local x, z): spread over the face on a jittered grid
// of three columns, clear of the back's camera bump.
std::vector<Vector3> PiecePlaces(int count, bool back, engine::RandomSource& random) {
    std::vector<Vector3> cells;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            // Columns lie at x = -0.55, 0 and 0.55, rows at z = -1.36 to 1.36 in steps of 0.68.
            const Vector3 at{(static_cast<float>(col) - 1.0f) * 0.55f, kPhoneTop + 0.07f,
                             (static_cast<float>(row) - 2.0f) * 0.68f};
            // Only the last row, z = 1.36, passes 0.8, and there the columns at -0.55 and 0 are
            // dropped, leaving 13 of the 15 cells.
            if (back && at.x < 0.2f && at.z > 0.8f) continue;
            cells.push_back(at);
        }
    std::vector<Vector3> places;
    // Stops early when the cells run out, so the result can be shorter than count.
    while (static_cast<int>(places.size()) < count && !cells.empty()) {
        const int k = random.Range(0, static_cast<int>(cells.size()));
        Vector3 at = cells[static_cast<std::size_t>(k)];
        // Removing the cell keeps two pieces from landing on the same spot.
        cells.erase(cells.begin() + k);
        // The jitter leaves neighbours at least 0.31 apart in x and 0.38 in z, more than the 0.28
        // width of a piece's collider. The outermost places, 0.67 and 1.51, stay inside the
        // stick's steering box of 0.75 by 1.65. Check both when changing the grid or the jitter.
        at.x += random.Range(-0.12f, 0.12f);
        at.z += random.Range(-0.15f, 0.15f);
        places.push_back(at);
    }
    return places;
}

void BuildDirt(ObjectBuilder& phone, const StageSetup& setup, bool back, std::uint32_t seed) {
    // One generator serves the places first and the lumps after them, so an added or removed draw
    // changes everything that is drawn later in this stage.
    engine::RandomSource random(seed);
    phone.Child("Dirt", [&](ObjectBuilder& dirt) {
        const std::vector<Vector3> places = PiecePlaces(setup.pieces, back, random);
        for (std::size_t k = 0; k < places.size(); ++k)
            dirt.Child("Piece" + std::to_string(k), [&](ObjectBuilder& piece) {
                // The marker sits on the same object as the collider, because the stick's trigger
                // looks for it on the object that owns the collider.
                piece.At(places[k]).With<CP_DirtPiece>();
                // Together with the trigger's 0.27 this gives a reach of 0.41. A piece's centre is
                // 0.07 above the phone: the resting bud at 0.75 is 0.68 away and collects nothing,
                // while the dragging bud at 0.24 is only 0.17 higher and does.
                piece.With<engine::SphereCollider>([](engine::SphereCollider& c) { c.SetRadius(0.14f); });
                // With six pieces, numbers 2 and 5 are of the second kind; with four, only number
                // 2.
                BuildLumps(piece, k % 3 == 2 ? setup.second : setup.kind, random);
            });
    });
}

// Index 0 builds the front and 1 the back; the table holds no other stage. The returned component
// belongs to the stage's object.
CP_StageBehaviour& BuildStage(ObjectBuilder& level, const Variant& v, int index) {
    CP_StageBehaviour* out = nullptr;
    const StageSetup& setup = v.stages[static_cast<std::size_t>(index)];
    level.Child("Stage" + std::to_string(index), [&](ObjectBuilder& stage) {
        auto& behaviour = stage.Get().AddComponent<CP_StageBehaviour>();
        out = &behaviour;
        stage.Child("Phone", [&](ObjectBuilder& phone) {
            phone.At(kPhoneRest);
            if (index == 0)
                BuildPhoneFront(phone, v.phone);
            else
                BuildPhoneBack(phone, v.phone);
            BuildDirt(phone, setup, index == 1, v.seed + static_cast<std::uint32_t>(index));
            phone.With<engine::Animator>([&](engine::Animator& anim) {
                anim.SetController(PhoneAnimatorController(index, kPhoneRest));
                behaviour.SetPhoneAnimator(anim);
            });
        });
        // The surface is the top of the phone at its resting place, so the stick's home is above
        // the middle of the dirt grid.
        const BuiltStick stick = BuildCleaningStick(stage, kPhoneRest + Vector3(0.0f, kPhoneTop, 0.0f),
                                                    StickLook{.shaft = v.shaft, .points = setup.pieces, .lateFinish = setup.lateFinish});
        behaviour.SetStick(*stick.stick);
        behaviour.SetInteraction(*stick.interaction);
        // InitializeStage shows only the stick's object, so the stage object itself has to be
        // activated separately.
        stage.Active(false);
    });
    return *out;
}

engine::Prefab MakeLevel(const Variant& v) {
    // The build function keeps a reference to the row, not a copy, so v must be an entry of the
    // static table and not a temporary.
    return engine::Prefab(std::string("PhoneLevel_") + v.id, [&v](engine::GameObject& rootObject) {
        ObjectBuilder level(rootObject);
        auto& play = rootObject.AddComponent<CP_Gameplay>();
        std::vector<engine::Ref<CP_StageBehaviour>> stages;
        // The order matters: a stage's position in this list matches the index it was built with.
        for (int i = 0; i < 2; ++i) stages.emplace_back(BuildStage(level, v, i));
        play.SetStages(std::move(stages));
        // Without a finale the game play gets no animator from here.
        if (!v.finale) return;
        level.Child("Finale", [&](ObjectBuilder& finale) {
            play.SetGamePlayAnimator(
                stage::TriggeredSparkleBurst(finale, kPhoneRest + Vector3(0.0f, 0.5f, 0.0f), 0.5f, "Exit"));
        });
    });
}

}  // namespace

std::vector<engine::Prefab> MakePhoneLevels() {
    std::vector<engine::Prefab> levels;
    // Iterating by reference is required: a copied row would be gone before its prefab is built.
    for (const Variant& v : kVariants) levels.push_back(MakeLevel(v));
    return levels;
}

}  // namespace game::phonecleaning
