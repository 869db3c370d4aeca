#pragma once
// The render texture a host's snapshot camera draws into and its background image shows: the
// screen's size in pixels at the time of the call, a 16-bit depth buffer, 32-bit ARGB colour and
// point filtering, created at once. Made once per host at initialisation and reused for every
// level; it is not remade after a resolution change (the image then scales it).

#include <memory>

#include "engine/render/RenderTexture.h"

namespace game {

std::shared_ptr<engine::RenderTexture> MakeSnapshotTexture();

}  // namespace game
