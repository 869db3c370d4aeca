#pragma once
// Scene content of the heads-up panel, along the top of the screen: the restart button (a round
// accent button with a circular arrow) and under it the vibration button (a phone with vibration
// marks when on, struck through when off) on the left, the level caption on a white pill in the
// middle, and the primary money on a white pill with the gold coin on the right. The buttons and
// the caption are the hideable group ("Hideable"); the money ("Money") stays. Under the money
// pill the gain text (green "+N") and loss text (red "-N") pop in and fade on the counter
// animator's "Gain" and "Loss"; a ring of small coins bursts around the pill ("SmallBurst",
// "Play", then "Finished"); a green and a red banner ("PositiveBanner" on "Success",
// "NegativeBanner" on "Fail") pop in under the top row, raise "OverlapReset" as they start to
// leave and "FeedBackAnimEnd" at their end. Every panel animator runs in unscaled time. Built
// inactive: UIManager opens it as the start panel.

#include "engine/core/Transform.h"
#include "ui/panels/GamePanelUI.h"

namespace game {

GamePanelUI& BuildGamePanel(engine::Transform& parent);

}  // namespace game
