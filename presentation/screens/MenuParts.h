// Layout parts the menus share: the wide menu button, the round icon button
// and the figure stand, in the menus' sizes.
#pragma once

#include <functional>

#include "presentation/controls/DifSkulls.h"
#include "presentation/controls/ProgressBarView.h"
#include "presentation/assets/UiArt.h"
#include "presentation/layout/Layout.h"
#include "presentation/screens/selectrace/SelectRaceScreenRace.h"

namespace MenuParts {

// Canvas units: what the outer margin keeps clear of text and buttons.
inline constexpr float kMargin = 60;
inline constexpr engine::Vec2 kMenuButtonSize{640, 160};
inline constexpr float kIconButton = 140;  // over layout::kTouch
inline constexpr float kWideButton = 480;
// A screen's title banner, centred in its row.
inline constexpr float kBannerWidth = 820;
inline constexpr float kBannerRow = 130;
// A figure (one world unit square) drawn on a canvas.
inline constexpr float kFigureScale = 300;

// A wide menu button with a label, drawn at exactly the picture's 4:1; the
// red one warns.
layout::Node MenuButton(LocalStrings label, std::function<void()> onClick,
                        const engine::Sprite& picture = UiArt::kMenuButton);
// A column of menu buttons centred in the room it is given.
layout::Node MenuButtons(layout::Nodes buttons);
// `part` alone in a row of `height`, centred across at its own extent.
layout::Node CentredRow(layout::Node part, float height = kMenuButtonSize.y);
// A round picture button of the menus' size.
layout::Node RoundButton(const engine::Sprite& picture, std::function<void()> onClick);
// A wide button on the dialogs' 2:1 picture, as tall as a menu button, its
// label inside it.
layout::Node WideButton(const engine::Sprite& picture, LocalStrings label, std::function<void()> onClick);

inline constexpr engine::Vec2 kXpBar{768, 64};
inline constexpr float kSkull = 96;

// The experience bar's track, centred in a row of its height.
layout::Node XpBar(engine::GameObject*& track);
// The fill (and, with `withGain`, the gain behind it) that slide in `track`.
ProgressBarViewNoAnimHor& AddXpFill(engine::GameObject& track, bool withGain);
// A stand in `area` for a race's first figure, drawn at the menus' scale.
ViewRaceScreenRacePreview& AddFigure(engine::GameObject& area, float scale = kFigureScale);
// Three skulls in a row, centred.
layout::Node Skulls(engine::GameObject*& row);
// The skulls' pictures and the lighting that shows a difficulty on them.
DifSkulls& AddSkulls(engine::GameObject& row);

}  // namespace MenuParts
