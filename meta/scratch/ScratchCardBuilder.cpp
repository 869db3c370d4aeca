/*
 * Builds the scratch card as one overlay canvas and returns its manager. Siblings are created from
 * back to front, since later ones cover earlier ones: backdrop, halo, card, then the panel with
 * its cells. The cells, in reading order, and the items go to the game play component, which in
 * turn goes to the manager. No icon is dealt here.
 */
#include "meta/scratch/ScratchCardBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "meta/scratch/ScratcherIcons.h"
#include "meta/scratch/Scratcher_CellBehaviour.h"
#include "meta/scratch/Scratcher_GamePlay.h"
#include "meta/scratch/Scratcher_Manager.h"
#include "ui/UIRootBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game::Scratcher_Meta {

namespace {

using engine::Color;
using engine::Vector2;
namespace widgets = ui_widgets;

const Color kBackdrop{0.55f, 0.80f, 0.93f, 1.0f};
const Color kHalo{1.0f, 1.0f, 1.0f, 0.22f};
const Color kCardCoral{1.0f, 0.47f, 0.42f, 1.0f};
const Color kCellCream{1.0f, 0.97f, 0.90f, 1.0f};
const Color kCellShade{0.80f, 0.42f, 0.38f, 0.35f};

constexpr float kCell = 128.0f;
constexpr float kGap = 12.0f;
constexpr float kCellRadius = 18.0f;
constexpr float kIcon = 104.0f;
const Vector2 kCentre{0.5f, 0.5f};

Scratcher_CellBehaviour& Cell(engine::Transform& grid, int index,
                              const std::shared_ptr<const engine::Sprite>& coatingSprite) {
    const int column = index % kScratchCardColumns, row = index / kScratchCardColumns;
    // Offsets are from the grid's centre with y pointing up, and the 1.0 stands for the middle
    // column and row of a 3 x 3 grid. One step is 128 + 12 = 140, so index 0 lies at (-140, 140)
    // and index 5 at (140, 0).
    const Vector2 at{(static_cast<float>(column) - 1.0f) * (kCell + kGap),
                     (1.0f - static_cast<float>(row)) * (kCell + kGap)};
    const std::string name = "Cell" + std::to_string(index + 1);
    // A sibling made before the cell, so the cell covers all but the strip 3 units high that
    // sticks out below it. As a child it would be drawn over the cell.
    widgets::Box(widgets::Rect(name + "Shade", grid, kCentre, at + Vector2(0.0f, -3.0f), {kCell, kCell}), kCellShade,
                 kCellRadius);
    engine::RectTransform& cell = widgets::Rect(name, grid, kCentre, at, {kCell, kCell});
    widgets::Box(cell, kCellCream, kCellRadius);
    auto& icon = widgets::Box(widgets::Rect("RewardImage", cell.transform(), kCentre, {0.0f, 0.0f}, {kIcon, kIcon}),
                              Color(1.0f, 1.0f, 1.0f, 1.0f));
    icon.SetEnabled(false);  // shown once an icon is dealt onto it
    // Added after the icon and filling the cell, so the coating hides the icon until this object
    // is out of the way.
    engine::RectTransform& cover = widgets::Fill("DirtyFace", cell.transform());
    auto& coating = widgets::Box(cover, Color(1.0f, 1.0f, 1.0f, 1.0f));
    coating.SetSprite(coatingSprite);
    auto& behaviour = cell.gameObject().AddComponent<Scratcher_CellBehaviour>();
    behaviour.SetRewardImage(engine::Ref<engine::Image>(icon));
    behaviour.SetDirtyFace(engine::Ref<engine::GameObject>(cover.gameObject()));
    return behaviour;
}

}  // namespace

Scratcher_Manager& BuildScratchCard(engine::Transform* parent) {
    engine::ObjectBuilder root = engine::Build("ScratchCard", parent);
    root.Layer(kUILayer);
    root.With<engine::Canvas>([](engine::Canvas& c) { c.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay); });
    root.With<engine::CanvasScaler>([](engine::CanvasScaler& s) {
        s.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        s.SetReferenceResolution(ui_style::kReferenceResolution);
        s.SetMatchWidthOrHeight(0.5f);
    });
    engine::Transform& canvas = root.transform();
    widgets::Box(widgets::Fill("Backdrop", canvas), kBackdrop, 0.0f, true);
    // 3 * 128 + 2 * 12 = 408, which makes the card 480 x 658: 36 units are left at each side and
    // 125 above and below for the title and the help line.
    const float grid = 3.0f * kCell + 2.0f * kGap;
    const Vector2 cardSize{grid + 72.0f, grid + 250.0f};
    // The halo is 22 units wider than the card on each side and its radius is 22 larger too, which
    // keeps the rim equally wide round the corners.
    widgets::Box(widgets::Rect("Halo", canvas, kCentre, {0.0f, 10.0f}, cardSize + Vector2(44.0f, 44.0f)), kHalo,
                 ui_style::kCardRadius + 22.0f);
    auto& card = widgets::Card("Card", canvas, kCentre, {0.0f, 10.0f}, cardSize, kCardCoral, ui_style::kCardRadius);
    engine::Transform& face = card.transform();
    widgets::Label(widgets::Rect("Title", face, {0.5f, 1.0f}, {0.0f, -34.0f}, {grid, 70.0f}), "SCRATCH & WIN",
                   ui_style::kTitleText * 2 / 3, ui_style::kInkOnAccent);
    auto& panel = widgets::Box(widgets::Rect("Panel", face, kCentre, {0.0f, -6.0f}, {grid + 28.0f, grid + 28.0f}),
                               ui_style::kCard, ui_style::kCardRadius - 12.0f);
    widgets::Label(widgets::Rect("Help", face, {0.5f, 0.0f}, {0.0f, 30.0f}, {grid, 50.0f}), "Find 3 of a kind!",
                   ui_style::kCaptionText, ui_style::kInkOnAccent);

    // Three scratch patterns, so neighbouring cells look scratched by hand.
    std::vector<std::shared_ptr<const engine::Sprite>> coatings;
    // The corner radius is passed as a share of the cell's side, 18 / 128 = 0.14, not in canvas
    // units.
    for (int variant = 0; variant < 3; ++variant) coatings.push_back(ScratchCoating(variant, kCellRadius / kCell));
    std::vector<engine::Ref<Scratcher_CellBehaviour>> cells;
    for (int i = 0; i < kScratchCardColumns * kScratchCardRows; ++i) {
        const int row = i / kScratchCardColumns;
        // Adding the row shifts the patterns by one per row: 0 1 2, then 1 2 0, then 2 0 1. Cells
        // that share an edge therefore differ; with `i % 3` alone each column would repeat one
        // pattern.
        cells.emplace_back(Cell(panel.transform(), i, coatings[static_cast<std::size_t>((i + row) % 3)]));
    }

    auto& gamePlay = root.Get().AddComponent<Scratcher_GamePlay>();
    gamePlay.SetScratchableCells(std::move(cells));
    gamePlay.SetScriptableItems(MakeScratcherItems());
    // Added last, when the game play it refers to already has its cells and items.
    auto& manager = root.Get().AddComponent<Scratcher_Manager>();
    manager.SetGamePlay(engine::Ref<Scratcher_GamePlay>(gamePlay));
    return manager;
}

}  // namespace game::Scratcher_Meta
