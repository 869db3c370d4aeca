/*
 * Checks two scene helpers in small worlds built by hand: the camera zoom that follows a tile
 * count, and the manager that opens one look per tool group. The zoom is sampled once on the way
 * and once after its end. The group tests read the result back from which mesh objects are active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "minigames/scenehelpers/CameraMovement.h"
#include "minigames/scenehelpers/ReplaceableManager.h"
#include "tests/support/TestWorld.h"

namespace game::scenehelpers {
namespace {

// On the 540 x 960 screen the zoom reaches Lerp(7, 15, 0.5625 x tiles / 5) in 0.2 s; no tiles
// gives 7, many tiles stop at 15.
TEST(CameraMovement, ChangeSizeTweensTheOrthographicSizeWithinSevenToFifteen) {
    struct Case {
        float tiles;
        float size;
    };
    // With 4 tiles the blend is 0.5625 x 4 / 5 = 0.45, giving 7 + 8 x 0.45 = 10.6. With 20 tiles
    // it is 2.25, which is held at 1 and gives 15.
    for (const Case c : {Case{0.0f, 7.0f}, Case{4.0f, 10.6f}, Case{20.0f, 15.0f}}) {
        SCOPED_TRACE(c.tiles);
        engine::test::TestWorld world;
        // The expected sizes depend on the 540 / 960 = 0.5625 aspect, so another screen width
        // stops the test here.
        ASSERT_EQ(engine::Screen::Width(), 540);
        engine::GameObject& go = engine::GameObject::Create("Camera");
        auto& camera = go.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        // 9 differs from all three expected sizes, so the check on the way can tell a running
        // tween from a finished one.
        camera.SetOrthographicSize(9.0f);
        auto& zoom = go.AddComponent<CameraMovement>();
        zoom.ChangeSize(c.tiles);
        world.Step(6);  // 0.1 s: on the way
        EXPECT_GT(std::abs(camera.OrthographicSize() - c.size), 1e-3f);
        // Brings the total to 0.25 s, just past the 0.2 s tween.
        world.StepSeconds(0.15);
        EXPECT_NEAR(camera.OrthographicSize(), c.size, 1e-4f);
    }
}

// Two groups that share only the name Brush, at index 0 in the first and index 1 in the second.
struct Groups {
    Groups() {
        for (const auto& names : std::vector<std::vector<std::string>>{{"Brush", "Sponge"}, {"Cloth", "Brush"}}) {
            ReplaceableManager::ReplaceableGroups group;
            for (const std::string& name : names) {
                engine::GameObject& go = engine::GameObject::Create(name);
                engine::GameObject& mesh = engine::GameObject::Create(name + "Mesh", &go.transform());
                // Meshes start hidden, so any active one was opened by the call under test.
                mesh.SetActive(false);
                auto& look = go.AddComponent<Replaceable>();
                look.SetToolName(name);
                look.SetToolMesh(engine::Ref<engine::GameObject>(mesh));
                group._variations.emplace_back(look);
            }
            groups.push_back(std::move(group));
        }
        manager = &engine::GameObject::Create("Manager").AddComponent<ReplaceableManager>();
        manager->SetReplaceableToolSets(groups);
    }
    // The shown looks of each group, as "name,name|name".
    std::string Shown() const {
        std::string out;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const auto& group = groups[i];
            if (i > 0) out += "|";
            std::string names;
            // Child 0 is the mesh made in the constructor. Every active look is listed, so two
            // open in one group would read "Brush,Sponge" and fail the comparison.
            for (const auto& look : group._variations)
                if (look->transform().GetChild(0)->gameObject().ActiveSelf()) names += (names.empty() ? "" : ",") + look->ToolName();
            out += names;
        }
        return out;
    }
    // Declared first so that the world exists before the constructor body creates objects in it,
    // and outlives the references below.
    engine::test::TestWorld world;
    std::vector<ReplaceableManager::ReplaceableGroups> groups;
    ReplaceableManager* manager = nullptr;
};

// Each group opens the first of the names it contains; a group with none of them (or an empty
// list) opens its first look.
TEST(ReplaceableManager, EachGroupOpensItsFirstNamedLookOrElseItsFirstLook) {
    struct Case {
        std::vector<std::string> names;
        std::string shown;
    };
    // Sponge is missing from the second group, which therefore falls back to Cloth, while the
    // first group opens its second look.
    const Case cases[] = {{{"Sponge"}, "Sponge|Cloth"},
                          {{"Brush", "Sponge"}, "Brush|Brush"},
                          {{"Cloth"}, "Brush|Cloth"},
                          {{"Mop"}, "Brush|Cloth"},
                          {{}, "Brush|Cloth"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.names));
        Groups g;
        g.manager->SetReplaceableTools(c.names);
        EXPECT_EQ(g.Shown(), c.shown);
    }
    Groups g;
    EXPECT_EQ(g.groups[1].ContainsAtIndex("Brush"), 1);
    EXPECT_EQ(g.groups[1].ContainsAtIndex("Sponge"), -1);
    g.groups[0].OpenTool(5);  // outside the group: nothing
    // Only the separator is left: neither the lookups nor the out-of-range index opened a look.
    EXPECT_EQ(g.Shown(), "|");
}

}  // namespace
}  // namespace game::scenehelpers
