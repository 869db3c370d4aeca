#pragma once
// Shared pieces of the task tests: a world with one host, and a coroutine that counts frames and
// reports when its frame is destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/TestWorld.h"

namespace engine::test {

struct Host : Component {};

using Journal = std::vector<std::string>;

// Lives in a coroutine frame; counts the frame's destruction.
struct FrameProbe {
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

// Counts the frames it is resumed on, forever.
inline Task CountFrames(int& frames, int& destroyed) {
    FrameProbe probe{&destroyed};
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

class TaskTest : public ::testing::Test {
protected:
    // Declared before the world: tasks still running at the end of a test are stopped when the
    // world goes, and their frames may still write here.
    Journal journal;
    int frames[3] = {};
    int destroyed[3] = {};
    TestWorld world;
    GameObject& object = GameObject::Create("host");
    Host& host = object.AddComponent<Host>();
};

}  // namespace engine::test
