/*
 * Turns a tree of Node descriptions into engine objects with rects, pictures, texts and buttons.
 * The small builders only fill in Node values, which callers nest and chain; nothing exists in the
 * scene until Build makes the root object. From there Fill adds what a node's kind calls for, and
 * Flow places the children of a column or row and calls Fill for each. Sizes are worked out on the
 * way down and passed along as arguments, not read back from the engine. The out pointers held in
 * nodes are written during Build.
 */
#include "presentation/layout/Layout.h"

#include <algorithm>

#include "engine/Physics2D.h"
#include "presentation/assets/UiArt.h"
#include "presentation/controls/SimpleButton.h"
#include "text/LSM.h"
#include "text/LocalizableTextView.h"
#include "text/TextCase.h"
#include "text/TextTable.h"

namespace layout {
namespace {

// Each level of the tree a hair nearer the camera than its parent, so that
// of overlapping colliders the innermost (a button on its panel) is hit.
constexpr float kNearer = -0.01f;
constexpr float kPanelFrame = 96;  // the panel picture's frame, in canvas units
constexpr float kPanelPad = 72;
constexpr float kCloseSize = 140;  // over kTouch
// The ribbon's tails and the plate's round ends, which texts keep clear of.
constexpr float kRibbonHeight = 124;
// 124 * 0.55 gives 68.2 units kept clear at each end.
constexpr float kRibbonTail = kRibbonHeight * 0.55f;

// Reuses a rect the object already has, so that it never ends up with a second one.
void SetRect(engine::GameObject& obj, const Anchoring& a) {
  auto* r = obj.GetComponent<engine::UIRect>();
  if (!r) r = &obj.AddComponent<engine::UIRect>();
  r->anchorMin = a.anchorMin;
  r->anchorMax = a.anchorMax;
  r->pivot = a.pivot;
  r->anchoredPosition = a.position;
  r->sizeDelta = a.size;
}

// The anchors' span of the parent plus the fixed size. In a 1000 by 600 parent, Stretched gives
// 1000 by 600, while Centred at 300 by 200 has no span and stays 300 by 200.
engine::Vec2 SizeIn(const Anchoring& a, engine::Vec2 parent) {
  return (a.anchorMax - a.anchorMin) * parent + a.size;
}

void AddText(engine::GameObject& obj, const Node& n) {
  auto& t = obj.AddComponent<engine::UIText>();
  t.fontSize = n.fontSize;
  // The lower bound of the best fit must not exceed the asked size, so a font smaller than
  // kMinTextSize becomes its own minimum.
  t.minFontSize = std::min(kMinTextSize, n.fontSize);
  t.bold = n.bold;
  t.alignment = n.align;
  t.color = n.color;
  t.wrap = !n.oneLine;
  t.bestFit = true;
  if (n.outline) {
    auto& o = obj.AddComponent<engine::Outline>();
    o.effectColor = kInk;
    o.effectDistance = {2, -2};
  }
  if (n.key) {
    // Only keyed text gets this view, which holds the row's name and the capitals flag; a literal
    // stays as written. A key wins over a literal when a node has both.
    auto& view = obj.AddComponent<LocalizableTextView>();
    view.id = KeyName(*n.key);
    view.capitals = n.capitals;
    t.SetText(n.capitals ? text::ToUpper(LSM::S(*n.key)) : LSM::S(*n.key));
  } else {
    t.SetText(n.capitals ? text::ToUpper(n.text) : n.text);
  }
  if (n.textOut) *n.textOut = &t;
}


engine::UIImage& AddPicture(engine::GameObject& obj, const Node& n) {
  auto& image = obj.AddComponent<engine::UIImage>();
  image.SetSprite(n.picture);
  image.color = n.tint;
  // A nine-slice has to stretch to its rect, so slicing switches the aspect rule off.
  image.preserveAspect = n.keepAspect && n.slice <= 0;
  image.sliceBorder = n.slice;
  image.sliceSize = n.sliceSize;
  if (n.imageOut) *n.imageOut = &image;
  return image;
}

// Declared ahead because Flow and Fill call each other down the tree.
void Fill(const Node& n, engine::GameObject& obj, engine::Vec2 size);

// Lays the children of a column or a row out along its axis.
void Flow(const Node& n, engine::GameObject& obj, engine::Vec2 size) {
  const bool column = n.kind == Node::Kind::Column;
  const float along = (column ? size.y : size.x) - 2 * n.pad;
  const float across = (column ? size.x : size.y) - 2 * n.pad;
  float fixed = 0, weights = 0;
  int inFlow = 0;
  for (const Node& c : n.children) {
    // Overlays take no part in the sums: they use up no extent and add no gap.
    if (c.overlay) continue;
    ++inFlow;
    if (c.extent > 0) {
      fixed += c.extent;
    } else {
      weights += c.flex;
    }
  }
  // A column 1000 high with pad 50 and gap 20 holds a fixed 200 and parts of flex 1 and 3: along
  // is 900, the gaps take 40, and the 660 left splits into 165 and 495. When the fixed parts alone
  // overfill the axis, room is 0, flexible parts shrink to nothing and the rest runs past the end.
  const float room = std::max(0.0f, along - fixed - n.gap * static_cast<float>(std::max(0, inFlow - 1)));
  float at = n.pad;
  for (const Node& c : n.children) {
    if (c.overlay) {
      engine::GameObject& child = obj.scene().CreateObject(c.name.empty() ? "Overlay" : c.name, &obj);
      child.transform().SetLocalPosition({0, 0, kNearer});
      SetRect(child, *c.overlay);
      // An overlay is measured against the whole parent, padding included, and leaves the running
      // position where it was.
      Fill(c, child, SizeIn(*c.overlay, size));
      continue;
    }
    // A fixed extent wins over flex; the weights test avoids dividing by zero.
    const float extent = c.extent > 0 ? c.extent : (weights > 0 ? room * c.flex / weights : 0);
    // A Space makes no object, but its extent still moves the position on below.
    if (c.kind != Node::Kind::Space) {
      // Stretched across, placed along: the cross size follows the parent.
      // The origin is the part's centre, where code places what it adds.
      Anchoring a;
      if (column) {
        // Positions run down from the top edge, hence the minus. With pad 50, a first part 200
        // high has its centre at -150, and the size of -100 across leaves 50 free on each side.
        a = {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -at - extent / 2}, {-2 * n.pad, extent}};
      } else {
        a = {{0, 0}, {0, 1}, {0.5f, 0.5f}, {at + extent / 2, 0}, {extent, -2 * n.pad}};
      }
      engine::GameObject& child = obj.scene().CreateObject(c.name.empty() ? "Part" : c.name, &obj);
      child.transform().SetLocalPosition({0, 0, kNearer});
      SetRect(child, a);
      Fill(c, child, column ? engine::Vec2{across, extent} : engine::Vec2{extent, across});
    }
    at += extent + n.gap;
  }
}

void Fill(const Node& n, engine::GameObject& obj, engine::Vec2 size) {
  switch (n.kind) {
    case Node::Kind::Column:
    case Node::Kind::Row:
      // A column or row has a background only when given a picture; without one it is a bare
      // container.
      if (!n.picture.path.empty()) AddPicture(obj, n);
      Flow(n, obj, size);
      break;
    case Node::Kind::Text: AddText(obj, n); break;
    case Node::Kind::Image: AddPicture(obj, n); break;
    case Node::Kind::Button: {
      engine::UIImage& image = AddPicture(obj, n);
      auto& button = obj.AddComponent<SimpleButton>();
      button._image = &image;
      button.action = n.onClick;
      obj.AddComponent<engine::UIButton>().targetGraphic = &image;
      // With neither key nor text there is no label object, which is how IconButton stays a plain
      // picture.
      if (n.key || !n.text.empty()) {
        engine::GameObject& label = obj.scene().CreateObject("Label", &obj);
        label.transform().SetLocalPosition({0, 0, kNearer});
        // On the face between the picture's rounded ends (a wide button is
        // drawn 2:1), a little above the middle where the lip shades it.
        const float drawnWidth = n.keepAspect ? std::min(size.x, size.y * 2) : size.x;
        const float drawnHeight = n.keepAspect ? std::min(size.y, size.x / 2) : size.y;
        // The size is relative to the stretched anchors. For a 400 by 120 button that keeps its
        // aspect, the face is drawn 240 by 120, so the label comes out 163.2 by 79.2 and sits 3.6
        // above the middle.
        SetRect(label, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, drawnHeight * 0.03f},
                        {-size.x + drawnWidth - drawnHeight * 0.64f, -size.y + drawnHeight * 0.66f}});
        AddText(label, n);
      }
      if (n.buttonOut) *n.buttonOut = &button;
      break;
    }
    case Node::Kind::Anchor:
    case Node::Kind::Space: break;
  }
  // The collider makes a tap on a panel's body stop there instead of reaching what lies behind it.
  if (n.blocksTaps || n.kind == Node::Kind::Button) obj.AddComponent<engine::BoxCollider2D>();
  // Written after the children are built, so a parent's pointer is set later than those inside it.
  if (n.objectOut) *n.objectOut = &obj;
}

Node Make(Node::Kind kind) {
  Node n;
  n.kind = kind;
  return n;
}

}  // namespace

Anchoring Centred(engine::Vec2 size, engine::Vec2 offset) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size}; }

Anchoring Stretched() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }

// The corner serves as anchor and pivot alike, so the offset is measured between matching corners:
// {1, 1} with offset {20, 20} pushes the part 20 units out past the parent's top right.
Anchoring Pinned(engine::Vec2 corner, engine::Vec2 size, engine::Vec2 offset) {
  return {corner, corner, corner, offset, size};
}

Node Column(Nodes children) {
  Node n = Make(Node::Kind::Column);
  n.children = std::move(children);
  return n;
}

Node Row(Nodes children) {
  Node n = Make(Node::Kind::Row);
  n.children = std::move(children);
  return n;
}

Node Panel(const engine::Sprite& picture, Nodes children) {
  Node n = Column(std::move(children));
  n.name = "Panel";
  n.picture = picture;
  n.slice = 0.25f;
  n.sliceSize = kPanelFrame;
  // Smaller than the frame of 96, so children may reach 24 units into it.
  n.pad = kPanelPad;
  n.gap = 24;
  n.blocksTaps = true;
  return n;
}

// Unlike Panel, it does not ask to block taps.
Node Card(Nodes children) {
  Node n = Column(std::move(children));
  n.name = "Card";
  n.picture = UiArt::kCard;
  n.slice = 0.1875f;  // the picture's 48 of 256
  n.sliceSize = 60;
  n.pad = 48;
  n.gap = 18;
  return n;
}

Node Title(LocalStrings key) {
  Node n = Title();
  n.key = key;
  return n;
}

Node Title() { return Text().Font(kTitleSize).Bold().Colour(kTitleColor).Size(100).Named("Title"); }

namespace {

Node BannerOf(Node title) {
  Node n = Row({Space(kRibbonTail), std::move(title.Flex()), Space(kRibbonTail)}).Size(kRibbonHeight).Named("Banner");
  n.picture = UiArt::kRibbon;
  // A frame short of half its height: a nine-slice with no middle row
  // leaves a seam.
  n.slice = 0.1f;  // the picture's 51 of 512 and of 128: its tails
  // 49.6 at top and bottom leaves a middle row of 24.8 out of 124.
  n.sliceSize = kRibbonHeight * 0.4f;
  n.keepAspect = false;
  return n;
}

}  // namespace

// Between the ribbon's gold edges.
constexpr float kBannerText = 58;

Node Banner(LocalStrings key) { return BannerOf(Title(key).Font(kBannerText).OneLine()); }

// The pointer is filled in by Build, so the variable passed here must still exist then; until that
// time it must not be used.
Node Banner(engine::UIText*& out) { return BannerOf(Title().Font(kBannerText).OneLine().Into(out)); }

Node OnPlate(Node text) {
  const float end = kPlateHeight / 2;  // the plate's round ends
  // Each spacer is 0.375 of the plate's height, which lets the text run a little way into the
  // round ends.
  Node n = Row({Space(end * 0.75f), std::move(text.Flex()), Space(end * 0.75f)}).Size(kPlateHeight).Named("Plate");
  n.picture = UiArt::kPlate;
  n.slice = 0.2f;  // the picture's 25.6 of 128 and of 64
  n.sliceSize = kPlateHeight * 0.4f;
  n.keepAspect = false;
  return n;
}

// Pictures are compared by path, so a copy of a bright sprite counts as bright; one not listed
// here gets the light text colour.
engine::Color LabelColourOn(const engine::Sprite& picture) {
  for (const engine::Sprite* bright : {&UiArt::kButton, &UiArt::kButtonGreen, &UiArt::kMenuButton}) {
    if (picture.path == bright->path) return kInk;
  }
  return kTextColor;
}

Node Text(LocalStrings key) {
  Node n = Make(Node::Kind::Text);
  n.key = key;
  n.name = "Text";
  return n;
}

Node Text(std::string literal) {
  Node n = Make(Node::Kind::Text);
  n.text = std::move(literal);
  n.name = "Text";
  return n;
}

Node Text() { return Text(std::string()); }

Node Image(const engine::Sprite& picture) {
  Node n = Make(Node::Kind::Image);
  n.picture = picture;
  n.name = "Image";
  return n;
}

Node Space(float extent) {
  Node n = Make(Node::Kind::Space);
  // Zero or less leaves the node's defaults alone, which makes a flexible space rather than an
  // empty one.
  if (extent > 0) n.extent = extent;
  return n;
}

Node Anchor() {
  Node n = Make(Node::Kind::Anchor);
  n.name = "Anchor";
  return n;
}

// Laid over the parent's full area, padding included, so it can be listed among flowing children
// without moving them.
Node Veil(engine::Color colour) {
  Node n = Image({}).Tint(colour).Over(Stretched()).Named("Veil");
  n.keepAspect = false;
  return n;
}

Node Button(const engine::Sprite& picture, LocalStrings label, std::function<void()> onClick) {
  Node n = Make(Node::Kind::Button);
  n.name = "Button";
  n.picture = picture;
  n.key = label;
  n.bold = true;
  n.fontSize = kBodySize;
  n.color = LabelColourOn(picture);
  // Dark on a bright face needs no dark rim.
  n.outline = n.color.r > 0.5f;
  n.oneLine = true;
  n.capitals = true;
  n.onClick = std::move(onClick);
  return n;
}

Node IconButton(const engine::Sprite& picture, std::function<void()> onClick) {
  Node n = Make(Node::Kind::Button);
  n.name = "IconButton";
  n.picture = picture;
  n.onClick = std::move(onClick);
  return n;
}

Node CloseButton(std::function<void()> onClick) {
  return IconButton(UiArt::kClose, std::move(onClick))
      .Named("Close")
      .Over(Pinned({1, 1}, {kCloseSize, kCloseSize}, {20, 20}));
}

Node ButtonRow(Nodes buttons, float height) {
  Nodes row;
  // Equal spaces at both ends centre the buttons. Two buttons 300 wide in an unpadded 1000 leave
  // 1000 - 600 - 3 * 48 = 256, so each space gets 128.
  row.push_back(Space());
  for (Node& b : buttons) row.push_back(std::move(b));
  row.push_back(Space());
  return Row(std::move(row)).Gap(48).Size(height).Named("Buttons");
}

Node IconValue(const engine::Sprite& icon, engine::UIText*& value, float height) {
  // The icon gets a square cell as wide as the row is high, and the value takes the remaining
  // width.
  return Row({Image(icon).Size(height), Text().Font(kValueSize).Bold().Align(engine::TextAnchor::MiddleLeft).Into(value)})
      .Gap(24)
      .Size(height)
      .Named("IconValue");
}

// The caller supplies parentSize because the layout does not ask the parent for it. It matters
// where the anchors span the parent, as in Stretched; for Centred and Pinned the span is zero and
// the size is their own.
engine::GameObject& Build(const Node& node, engine::GameObject& parent, const Anchoring& at, engine::Vec2 parentSize) {
  engine::GameObject& obj = parent.scene().CreateObject(node.name.empty() ? "Root" : node.name, &parent);
  obj.transform().SetLocalPosition({0, 0, kNearer});
  SetRect(obj, at);
  Fill(node, obj, SizeIn(at, parentSize));
  return obj;
}

// Searches the table row by row and returns an empty name when the key has no row.
std::string KeyName(LocalStrings key) {
  for (const text::TextRow& row : text::TextTable()) {
    if (row.key == key) return std::string(row.name);
  }
  return {};
}

}  // namespace layout
