/*
 * Maps each mini-game kind to a function that builds its template, through a table indexed by the
 * kind's number.
 */
#include "core/minigame/MiniGameCatalog.h"

#include <array>
#include <cstddef>

#include "core/minigame/template/TemplateMiniGameScene.h"

namespace game {

namespace {

constexpr std::size_t kKindCount = static_cast<std::size_t>(kMiniGameTypeCount);

// Built on first use, so registration works however early it runs; slots start as null.
std::array<MiniGameCatalog::PrefabMaker, kKindCount>& Makers() {
    static std::array<MiniGameCatalog::PrefabMaker, kKindCount> makers{};
    return makers;
}

MiniGameCatalog::PrefabMaker* Slot(MiniGameTypes kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind would wrap to a huge index, so this one comparison covers both ends.
    return index < kKindCount ? &Makers()[index] : nullptr;
}

}  // namespace

void MiniGameCatalog::Register(MiniGameTypes kind, PrefabMaker maker) {
    if (auto* slot = Slot(kind)) *slot = maker;
}

engine::Prefab MiniGameCatalog::MakePrefab(MiniGameTypes kind) {
    if (auto* slot = Slot(kind); slot && *slot) return (*slot)();
    return MakeTemplateMiniGamePrefab(kind);
}

}  // namespace game
