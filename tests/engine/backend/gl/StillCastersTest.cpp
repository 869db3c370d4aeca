// Which shadow casters count as still: those whose renderer drew the same depth for a run of
// frames, so their part of the sun's map can be kept.

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/gl/StillCasters.h"

namespace engine::gl {
namespace {

// The mesh id follows from the renderer id, so keys of different renderers differ in both: Key(7)
// has mesh 107 and Key(3) mesh 103. Fields not set here keep their defaults, and x alone moves the
// caster without touching its identity.
CasterKey Key(std::uint64_t renderer, float x = 0.0f) {
    CasterKey key;
    key.renderer = renderer;
    key.mesh = 100 + renderer;
    key.localToWorld = Matrix4x4::Translate({x, 0.0f, 0.0f});
    return key;
}

TEST(StillCasters, ACasterIsStillAfterItsSettlingFramesAndNotOnceAnythingOfItChanges) {
    StillCasters casters;
    std::vector<bool> still;
    std::vector<CasterKey> frame{Key(7), Key(3)};
    // Counting from 1 makes this SettleFrames - 1 updates, all of which must still report false.
    // The update after the loop is number SettleFrames and the first to report true.
    for (int i = 1; i < StillCasters::SettleFrames; ++i) {
        casters.Update(frame, still);
        EXPECT_EQ(still, (std::vector<bool>{false, false})) << "update " << i;
    }
    casters.Update(frame, still);
    EXPECT_EQ(still, (std::vector<bool>{true, true}));

    struct Change {
        const char* what;
        void (*apply)(CasterKey&);
    };
    const Change changes[] = {
        {"moved", [](CasterKey& k) { k.localToWorld = Matrix4x4::Translate({0.01f, 0.0f, 0.0f}); }},
        {"mesh edited", [](CasterKey& k) { ++k.version; }},
        {"another mesh", [](CasterKey& k) { ++k.mesh; }},
        {"posed", [](CasterKey& k) { ++k.pose; }},
        {"other submeshes", [](CasterKey& k) { ++k.subMeshes; }},
    };
    for (const Change& change : changes) {
        // Only entry 0 is altered, so the expected {false, true} also shows that results follow
        // list positions and that one caster's change leaves its neighbour settled.
        std::vector<CasterKey> changed = frame;
        change.apply(changed[0]);
        casters.Update(changed, still);
        EXPECT_EQ(still, (std::vector<bool>{false, true})) << change.what;
        // Going back to the original key is a change too, so the caster needs a full SettleFrames
        // updates to settle again. This also restores the all-still state that the next change
        // starts from.
        for (int i = 0; i < StillCasters::SettleFrames; ++i) casters.Update(frame, still);
        EXPECT_EQ(still, (std::vector<bool>{true, true})) << change.what << ", then still again";
    }
}

TEST(StillCasters, ACasterThatLeftStartsAgainAndTheOrderOfTheListDoesNotMatter) {
    StillCasters casters;
    std::vector<bool> still;
    for (int i = 0; i < StillCasters::SettleFrames; ++i) casters.Update(std::vector{Key(1), Key(2), Key(3)}, still);
    // Renderer 3 moves from index 2 to index 0. Both stay still only if the history is looked up
    // by renderer and not by position.
    casters.Update(std::vector{Key(3), Key(1)}, still);  // 2 left this frame, the others reordered
    EXPECT_EQ(still, (std::vector<bool>{true, true}));
    // Key(2) is identical to the one that had settled, so the false can come only from its absence
    // in the previous update.
    casters.Update(std::vector{Key(2), Key(3), Key(1)}, still);
    EXPECT_EQ(still, (std::vector<bool>{false, true, true})) << "a caster back after a frame away settles anew";

    // A tool moving every frame never settles.
    for (int i = 0; i < 3 * StillCasters::SettleFrames; ++i) {
        casters.Update(std::vector{Key(9, static_cast<float>(i) * 0.1f)}, still);
        EXPECT_FALSE(still[0]) << i;
    }
}

}  // namespace
}  // namespace engine::gl
