#pragma once
// The scratch card scene, built in code on a full-screen canvas: a coral card with a soft shadow
// and a pale halo on a sky-blue backdrop, its title above a white panel holding a 3 x 3 grid of
// cream cells, and a line of help below. Each cell holds its item icon under a silver scratch
// coating drawn partly scratched away, so the dealt icons read through it. The card deals its five
// items (a coin, a gem, a key, a star and a heart) when its root starts.

#include "engine/core/Transform.h"

namespace game::Scratcher_Meta {

class Scratcher_Manager;

inline constexpr int kScratchCardColumns = 3;
inline constexpr int kScratchCardRows = 3;

Scratcher_Manager& BuildScratchCard(engine::Transform* parent);

}  // namespace game::Scratcher_Meta
