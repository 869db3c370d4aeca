#pragma once
// A world with one host object, stepped in frames of kDt seconds. kDt and the durations the
// tests use are exact binary fractions, so "completes on frame N" never hinges on rounding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class TweenTest : public ::testing::Test {
protected:
    static constexpr double kDt = 0.25;

    void Frame(int frames = 1) { world.Step(frames, kDt); }
    // "<frame>:<what>", the frame being the one in which the note is taken.
    static std::string At(const std::string& what) { return std::to_string(Time::FrameCount()) + ":" + what; }

    TestWorld world;
    GameObject& host = GameObject::Create("host");
    Transform& t = host.transform();
};

}  // namespace engine::test
