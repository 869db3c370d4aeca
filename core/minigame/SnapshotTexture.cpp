/*
 * Allocates the render texture and creates it before returning, so the caller receives a shared
 * owner of a texture that can be drawn into immediately.
 */
#include "core/minigame/SnapshotTexture.h"

#include "engine/render/Screen.h"

namespace game {

std::shared_ptr<engine::RenderTexture> MakeSnapshotTexture() {
    auto texture =
        std::make_shared<engine::RenderTexture>(engine::Screen::Width(), engine::Screen::Height(), 16,
                                                engine::RenderTextureFormat::ARGB32, "MiniGameSnapshot");
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->Create();
    return texture;
}

}  // namespace game
