// The layout kit: a dialog or a screen part is written as one nested
// description (panels, columns, rows, texts, pictures, buttons), apart from
// its behaviour, and Build turns it into scene objects anchored to their
// parent's rectangle and sized in canvas units (1080 across on a phone).
//
//   layout::Build(layout::Panel(layout::kPanel, {
//       layout::Title(LocalStrings::Label_CityPopup_n),
//       layout::Text(LocalStrings::Label_CityPopup_d).Flex(),
//       layout::IconValue(UiArt::kIconCitizen, dialog.tPopulation),
//       layout::CloseButton([&] { dialog.OnCloseClick(); }),
//   }), root, layout::Centred({960, 1400}));
//
// Children of a column stack downwards, those of a row rightwards: each
// takes its fixed extent along the axis, and the flexible ones share what is
// left. An overlay node is placed against its parent's rectangle instead.
// Every text wraps and shrinks to fit its box, so no text runs outside it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "text/LocalStrings.h"

class SimpleButton;

namespace layout {

// The interface palette: light text on navy panels, gold titles.
inline constexpr engine::Color kTextColor{0.96f, 0.93f, 0.86f, 1};
inline constexpr engine::Color kTitleColor{0.95f, 0.76f, 0.31f, 1};
inline constexpr engine::Color kDimColor{0.66f, 0.71f, 0.80f, 1};
inline constexpr engine::Color kInk{0.05f, 0.07f, 0.13f, 1};

// Text sizes in canvas units.
inline constexpr float kTitleSize = 64;
inline constexpr float kBodySize = 40;
inline constexpr float kValueSize = 46;
inline constexpr float kMinTextSize = 26;  // what best fit may shrink to

// The least a finger needs on the shorter side of what it taps: 44 dp, a dp
// being 1/360 of the canvas's width.
inline constexpr float kTouch = 44 * 1080.0f / 360;

// A button's label in the colour that reads on its picture: dark on the
// bright gold and green faces, light on the dark red, navy and tab faces.
engine::Color LabelColourOn(const engine::Sprite& picture);

// Where a node sits in its parent's rectangle (a UIRect's anchoring).
struct Anchoring {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{};
};
// A box of `size` whose centre is `offset` from the parent's centre.
Anchoring Centred(engine::Vec2 size, engine::Vec2 offset = {});
// The whole of the parent.
Anchoring Stretched();
// A box of `size` pinned by its own corner `corner` (0..1 each way) to the
// same corner of the parent, moved by `offset`.
Anchoring Pinned(engine::Vec2 corner, engine::Vec2 size, engine::Vec2 offset = {});

struct Node;
using Nodes = std::vector<Node>;

struct Node {
  enum class Kind { Column, Row, Text, Image, Button, Space, Anchor };

  Kind kind = Kind::Space;
  std::string name;
  // In the flow: a fixed extent along the parent's axis, or (0) a share of
  // the room left, by weight.
  float extent = 0;
  float flex = 1;
  // Out of the flow.
  std::optional<Anchoring> overlay;

  // Containers.
  Nodes children;
  float gap = 0;
  float pad = 0;

  // A picture: an Image's own, a Button's or a container's background.
  engine::Sprite picture;
  float slice = 0;      // nine-slice border as a fraction of the picture
  float sliceSize = 0;  // its thickness in canvas units
  engine::Color tint{1, 1, 1, 1};
  bool keepAspect = true;

  // A text: a key (localised, and again when the language changes), a
  // literal, or nothing yet for code to fill.
  std::optional<LocalStrings> key;
  std::string text;
  float fontSize = kBodySize;
  bool bold = false;
  engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
  engine::Color color = kTextColor;
  bool outline = true;
  // A button's label: one line, shrunk to fit, in capitals in every language.
  bool oneLine = false;
  bool capitals = false;

  std::function<void()> onClick;
  // Taps on it go no further (to the board below, say).
  bool blocksTaps = false;

  // Where the built parts are handed back.
  engine::GameObject** objectOut = nullptr;
  engine::UIText** textOut = nullptr;  // a button's: its label
  engine::UIImage** imageOut = nullptr;
  SimpleButton** buttonOut = nullptr;

  Node& Named(std::string n) { name = std::move(n); return *this; }
  Node& Size(float e) { extent = e; return *this; }
  Node& Flex(float weight = 1) { extent = 0; flex = weight; return *this; }
  Node& Over(Anchoring a) { overlay = a; return *this; }
  Node& Gap(float g) { gap = g; return *this; }
  Node& Pad(float p) { pad = p; return *this; }
  Node& Font(float size) { fontSize = size; return *this; }
  Node& Bold(bool b = true) { bold = b; return *this; }
  // On one line, shrunk to fit rather than wrapped.
  Node& OneLine() { oneLine = true; return *this; }
  Node& Align(engine::TextAnchor a) { align = a; return *this; }
  Node& Colour(engine::Color c) { color = c; return *this; }
  Node& Tint(engine::Color c) { tint = c; return *this; }
  Node& Blocking() { blocksTaps = true; return *this; }
  Node& Into(engine::GameObject*& o) { objectOut = &o; return *this; }
  Node& Into(engine::UIText*& t) { textOut = &t; return *this; }
  Node& Into(engine::UIImage*& i) { imageOut = &i; return *this; }
  Node& Into(SimpleButton*& b) { buttonOut = &b; return *this; }
};

Node Column(Nodes children);
Node Row(Nodes children);
// A column on a nine-sliced panel picture, padded inside its frame; it
// catches the taps that land on it.
Node Panel(const engine::Sprite& picture, Nodes children);
// A lighter nine-sliced card on a panel, its children in a padded column.
Node Card(Nodes children);
Node Title(LocalStrings key);
Node Title();  // filled by code
// A screen's title on a ribbon, which keeps it readable over the backdrop.
Node Banner(LocalStrings key);
Node Banner(engine::UIText*& out);  // filled by code
// A text on a small plate, for a value that stands over a backdrop; the
// plate is this high.
inline constexpr float kPlateHeight = 96;
Node OnPlate(Node text);
Node Text(LocalStrings key);
Node Text(std::string literal);
Node Text();  // filled by code
Node Image(const engine::Sprite& picture);
Node Space(float extent = 0);
// An empty box whose children code places itself.
Node Anchor();
// A rectangle of `colour` over the whole parent, drawn after its siblings: the
// veil a whole-screen fade changes (SmoothlyShowControl::veil).
Node Veil(engine::Color colour);
// A wide nine-sliced button with a label: in capitals, on one line inside
// its face, in the colour that reads on its picture.
Node Button(const engine::Sprite& picture, LocalStrings label, std::function<void()> onClick);
// A round picture button.
Node IconButton(const engine::Sprite& picture, std::function<void()> onClick);
// The round close control in the panel's top-right corner.
Node CloseButton(std::function<void()> onClick);
// Buttons side by side, centred.
Node ButtonRow(Nodes buttons, float height = 150);
// An icon with a value beside it, filled by code.
Node IconValue(const engine::Sprite& icon, engine::UIText*& value, float height = 90);

// Builds `node` under `parent` at `at`, its flow laid out for a parent of
// `parentSize` canvas units; returns the node's object.
engine::GameObject& Build(const Node& node, engine::GameObject& parent, const Anchoring& at,
                          engine::Vec2 parentSize = {1080, 1920});

// A key's member name, as localisable scene texts carry it.
std::string KeyName(LocalStrings key);

}  // namespace layout
