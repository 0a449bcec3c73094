/*
 * Assembles the battle HUD as a tree of canvas objects and wires it up. A helper per piece makes
 * its object, pictures and tap areas, then hands the piece's component pointers to what was just
 * built. Nothing here reads the state of a battle: the pieces draw that themselves once they are
 * updated. BuildBattleHud runs the helpers in an order that matters, since the bands must come
 * first and the perk panel must be drawn over what lies beneath it. It ends by entering the
 * components in the hud's list.
 */
#include "presentation/hud/HudBuilder.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/Physics2D.h"
#include "presentation/controls/DragController.h"
#include "presentation/controls/SimpleButton.h"
#include "presentation/hud/HudArt.h"
#include "presentation/hud/HudPieces.h"
#include "presentation/hud/PerksPanel.h"
#include "presentation/input/PlayerNewUnitDragProcessor.h"
#include "presentation/layout/Layout.h"
#include "presentation/assets/UiArt.h"
#include "presentation/views/BoardLayers.h"

namespace {

using namespace layout;
using engine::GameObject;
using engine::Vec2;

// Shares of the parent: x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1
// at the top. Offsets in canvas units follow the same axes, so a piece at the top right moves
// inward with both numbers negative.
constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0},
    kBottomRight{1, 0};
constexpr float kBandHeight = 200;
// Slots are made once, here. Their row is 5 * 180 + 4 * 12 = 948 wide, so a sixth would need 1140,
// more than the panel's 1060.
constexpr int kPerkSlots = 5;
constexpr float kPerkIcon = 180;
constexpr Vec2 kHideButton{420, 140};
constexpr float kFigureScale = 200;
// The most wave units the counter can picture: a larger count still shows four icons.
constexpr int kWaveIcons = 4;
// The board's extent in world units, with a margin for a finger that lands on its edge.
constexpr Vec2 kBoardCover{5.4f, 6.4f};

// A piece's own object: the component of class C on it, at `at`.
template <class C>
C& AddPiece(GameObject& body, const char* name, const Anchoring& at, GameObject** out = nullptr) {
  // The object is built before the component is added, so C finds its object already named and
  // placed. `out` is for callers that go on to hang children on it.
  GameObject& obj = Build(Anchor().Named(name), body, at);
  if (out) *out = &obj;
  return obj.AddComponent<C>();
}

// A bar of `size` centred at `at`: its back picture, and its fill sliding inside it.
ProgressBarView& AddBar(GameObject& parent, const engine::Sprite& back, const engine::Sprite& fill,
                               const Anchoring& at, Vec2 parentSize) {
  GameObject& bar = Build(Image(back).Named("Bar"), parent, at, parentSize);
  // Back and fill both give up their pictures' proportions to take exactly the size asked for;
  // otherwise the fill's travel, which is the bar's width, would not match what is drawn.
  bar.GetComponent<engine::UIImage>()->preserveAspect = false;
  auto& view = bar.AddComponent<ProgressBarView>();
  GameObject& fillObj = bar.scene().CreateObject("Fill", &bar);
  auto& image = fillObj.AddComponent<engine::UIImage>();
  image.SetSprite(fill);
  image.preserveAspect = false;
  image.size = at.size;
  view.energyValue = &image;
  view.barWidth = at.size.x;
  view.speed = at.size.x * 1.5f;  // a full bar in two thirds of a second
  // Placed empty, to the bar's left; the bar takes that for its empty end.
  fillObj.transform().SetLocalPosition({-at.size.x, 0, -0.5f});
  // Has to stay last: it needs the fill, the width and the starting place set above, and called
  // earlier it would take a wrong place for empty.
  view.Initialize();
  return view;
}

// The HUD's round and square buttons: over layout::kTouch.
constexpr float kHudButton = 140;

// A piece that a tap anywhere on it works: its own collider and button,
// pressed in the picture `look`.
void MakeTappable(GameObject& piece, engine::UIImage* look, std::function<void()> onClick) {
  piece.AddComponent<engine::BoxCollider2D>();
  auto& button = piece.AddComponent<SimpleButton>();
  button._image = look;
  button.action = std::move(onClick);
}

// The goal counters sit at one place; only the battle's own is shown.
constexpr Vec2 kGoalSize{340, kHudButton};
// The tutorial button uses this place too, so a change here moves both.
const Anchoring kGoalPlace = Pinned(kTopLeft, kGoalSize, {190, -30});

// Makes a goal piece: an icon that opens the goal's dialog and, if `value` is given, a number
// beside it. The text's pointer is written through `value` while the row is built, so the caller
// may read it only after this returns.
template <class C>
C& AddGoal(GameObject& body, const char* name, const engine::Sprite& icon, engine::UIText** value) {
  GameObject* obj = nullptr;
  C& goal = AddPiece<C>(body, name, kGoalPlace, &obj);
  C* self = &goal;
  Nodes row{IconButton(icon, [self] { self->OnClick(); }).Size(kHudButton).Named("Icon")};
  // With a null `value` the icon stands alone, as for a goal that has nothing to count.
  if (value) {
    row.push_back(Text().Font(64).Bold().Align(engine::TextAnchor::MiddleLeft).Into(*value).Named("Value"));
  }
  Build(Row(std::move(row)).Gap(16), *obj, Stretched(), kGoalSize);
  return goal;
}

// The science button's pulse: at rest in Idle, and swelling in a loop for as long as the flag is
// set. The view sets the flag through sNewScience, which has to name the same parameter as here.
std::shared_ptr<const engine::AnimatorController> ScienceBump() {
  auto pulse = std::make_shared<engine::AnimationClip>();
  pulse->name = "Bump";
  pulse->length = 0.9f;
  pulse->loop = true;
  // Grows from 1 to 1.14 at half time and is back at 1 at 0.9 seconds. First and last keys are
  // equal, so the loop has no jump. Both axes share the keys, which keeps the button's shape.
  const std::vector<engine::Keyframe> keys{{0, 1, engine::Ease::InOut}, {0.45f, 1.14f, engine::Ease::InOut},
                                           {0.9f, 1}};
  pulse->Track("", engine::AnimatedProperty::ScaleX, keys).Track("", engine::AnimatedProperty::ScaleY, keys);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{.name = "NewScience", .isBool = true}};
  // Idle stands first because an animator starts from its first state. Clearing the flag takes
  // Bump back to Idle through the IfNot condition.
  controller->states = {
      {.name = "Idle", .transitions = {{.to = "Bump", .conditions = {{"NewScience"}}}}},
      {.name = "Bump",
       .clip = pulse,
       .transitions = {{.to = "Idle", .conditions = {{"NewScience", engine::AnimatorCondition::Mode::IfNot}}}}}};
  return controller;
}

// Needs an empty `body`: the top band is found again below as child 0, so a piece built earlier
// would be taken for it.
void AddBands(GameObject& body) {
  Build(Image(HudArt::kBand).Named("TopBand"), body, Pinned(kTop, {1080, kBandHeight}));
  GameObject& bottom = Build(Image(HudArt::kBand).Named("BottomBand"), body, Pinned(kBottom, {1080, kBandHeight}));
  // One picture serves both bands; the negative height scale turns it upside down for the bottom
  // edge.
  bottom.transform().SetLocalScale({1, -1, 1});
  for (GameObject* band : {&body.Child(0), &bottom}) band->GetComponent<engine::UIImage>()->preserveAspect = false;
}

// The slot a new unit is dragged from. The view, the drag controller and the drag processor share
// one object with its collider, so a finger landing anywhere on the slot can start the drag.
PlayerNewUnitView& AddNewUnitSlot(GameObject& body) {
  GameObject* obj = nullptr;
  constexpr Vec2 kSlot{230, 230};
  auto& view = AddPiece<PlayerNewUnitView>(body, "NewUnitSlot", Pinned(kBottomLeft, kSlot, {30, 40}), &obj);
  Build(Image(HudArt::kSlotOff).Named("Background").Into(view.bg), *obj, Stretched(), kSlot);
  GameObject& place = Build(Anchor().Named("Figure"), *obj, Centred(kSlot), kSlot);
  // A figure is drawn a board cell high: this many canvas units on the slot.
  place.transform().SetLocalScale({kFigureScale, kFigureScale, 1});
  // The view hangs its figure here at scale 1, so the figure's size on the slot comes from this
  // object alone: one cell becomes 200 units within the slot's 230.
  view.unitPlace = &place.transform();
  view.bgActive = HudArt::kSlotOn;
  view.bgInActive = HudArt::kSlotOff;
  obj->AddComponent<engine::BoxCollider2D>();
  auto& controller = obj->AddComponent<DragController>();
  auto& processor = obj->AddComponent<PlayerNewUnitDragProcessor>();
  // Controller and processor need each other, so both are added before either pointer is set.
  processor.controller = &controller;
  controller.dragProcessor = &processor;
  // Only the figure's place travels with the finger; the slot and its background stay put.
  controller.dragTransform = &place.transform();
  controller.draggedPlaceMask = BoardLayers::Cells;
  return view;
}

// The sign doubles as the button that ends the turn. Its icon is the view's `image`, so the
// picture swapped at each change of turn is also the one that is tapped.
PlayerTurnInfo& AddTurnSign(GameObject& body) {
  GameObject* obj = nullptr;
  constexpr Vec2 kSign{300, 330};
  auto& sign = AddPiece<PlayerTurnInfo>(body, "TurnSign", Pinned(kBottomRight, kSign, {-24, 20}), &obj);
  PlayerTurnInfo* self = &sign;
  Build(Column({IconButton(HudArt::kTurnPlayer, [self] { self->NextTurn(); }).Size(240).Named("Skip").Into(sign.image),
                Text().Font(44).Bold().Into(sign.label).Named("Label")}),
        *obj, Stretched(), kSign);
  sign.sPlayer = HudArt::kTurnPlayer;
  sign.sEnemy = HudArt::kTurnEnemy;
  return sign;
}

AIEnergyCounter& AddOpponentCounter(GameObject& body) {
  GameObject* obj = nullptr;
  constexpr Vec2 kCounter{420, 170};
  auto& counter = AddPiece<AIEnergyCounter>(body, "OpponentCounter", Pinned(kTopRight, kCounter, {-24, -20}), &obj);
  AIEnergyCounter* self = &counter;
  engine::UIImage* wave = nullptr;
  Nodes icons{Image(HudArt::kWaveIcon).Size(100).Named("Wave").Into(wave),
              Image(HudArt::kWaveIcon).Size(80).Into(counter.sEvilLevel).Named("Level")};
  // Sized before the loop hands out references to its elements: the pointers are written through
  // them when the row is built, and a vector that grew in between would have moved them away.
  counter.sEvilsCount.resize(kWaveIcons);
  for (engine::UIImage*& icon : counter.sEvilsCount) icons.push_back(Image(HudArt::kWaveIcon).Size(54).Into(icon));
  icons.push_back(Space());
  Build(Row(std::move(icons)).Gap(6), *obj, Pinned(kTopLeft, {kCounter.x, 100}), kCounter);
  // Counted from the top of the 170-high piece, the icon row takes 0 to 100. The bar's middle is
  // at 85 + 50 = 135, so with its height of 56 it spans 107 to 163 and clears the row.
  counter.bar = &AddBar(*obj, HudArt::kAIBarBack, HudArt::kAIBarFill, Centred({kCounter.x, 56}, {0, -50}), kCounter);
  // The whole counter opens its dialog: its icons alone are too small for a finger.
  MakeTappable(*obj, wave, [self] { self->OnClick(); });
  return counter;
}

// The science button in its ring, which fills toward the next science.
PlayerScienceCounterView& AddScienceCounter(GameObject& body) {
  GameObject* obj = nullptr;
  constexpr Vec2 kScience{170, 170};
  auto& science = AddPiece<PlayerScienceCounterView>(body, "Science", Pinned(kTopLeft, kScience, {200, -16}), &obj);
  PlayerScienceCounterView* self = &science;
  science.bar = &AddBar(*obj, HudArt::kScienceBarBack, HudArt::kScienceBarFill, Centred(kScience), kScience);
  GameObject* button = nullptr;
  // Both the picture and its object are kept: the view swaps the picture, while the object carries
  // the animator.
  Build(Image(HudArt::kScienceButton).Named("Button").Into(science.buttonImage).Into(button), *obj,
        Centred({112, 112}), kScience);
  // Nearer than the fill, which lies at -0.5, so the sliding fill passes behind the button.
  button->transform().SetLocalPosition({0, 0, -1});
  // The ring and its button are tapped as one.
  MakeTappable(*obj, science.buttonImage, [self] { self->OnClick(); });
  // On the button and not on the whole piece, so that the pulse scales the button while the ring
  // around it keeps its size.
  science.barAnimator = &button->AddComponent<engine::Animator>();
  science.barAnimator->SetController(ScienceBump());
  science.spriteButton = HudArt::kScienceButton;
  science.spriteButtonNewScience = HudArt::kScienceButtonNew;
  return science;
}

// Makes three things that work together: the HUD button that opens the panel, the panel itself,
// and the screen over the board on which a perk's target is picked. The panel is returned, the
// button comes back through `button`, and the screen is reached through the panel.
PerksViewPanel& AddPerkPanel(GameObject& body, GameObject& board, ButtonShowPerksPanel*& button) {
  // The panel over the bottom band, shown by the HUD's perk button.
  GameObject* panelObj = nullptr;
  constexpr Vec2 kPanel{1060, 410};
  constexpr Vec2 kButton{170, 170};
  // The button first: the panel, drawn after it, covers it while open.
  GameObject* buttonObj = nullptr;
  button = &AddPiece<ButtonShowPerksPanel>(body, "PerksButton", Pinned(kBottomLeft, kButton, {290, 30}), &buttonObj);
  auto& panel = AddPiece<PerksViewPanel>(body, "PerkPanel", Pinned(kBottom, kPanel, {0, 10}), &panelObj);
  PerksViewPanel* self = &panel;
  Build(IconButton(HudArt::kButtonPerks, [self] { self->Show(); }).Named("Open"), *buttonObj, Stretched(), kButton);

  auto& container = panelObj->AddComponent<PerksViewPanelPerksContainer>();
  Nodes slots;
  // Full length from the start, as each slot node keeps a reference to its element until the panel
  // is built and fills it.
  std::vector<GameObject*> slotObjects(kPerkSlots);
  std::vector<engine::UIImage*> slotImages(kPerkSlots);
  for (int i = 0; i < kPerkSlots; ++i) {
    // No action yet: the PerkView it must call can be added only once the slot's object exists, so
    // the loop after the build sets it.
    slots.push_back(IconButton(HudArt::kButtonPerks, nullptr)
                        .Size(kPerkIcon)
                        .Named("Perk" + std::to_string(i + 1))
                        .Into(slotObjects[static_cast<std::size_t>(i)])
                        .Into(slotImages[static_cast<std::size_t>(i)]));
  }
  // The title and the way out on top, the perks below: the whole panel
  // stays between the board and the screen's edge.
  Node hide = Button(UiArt::kButton, LocalStrings::Perk_Label_Button_Hide_Perks, [self] { self->Close(); })
                  .Size(kHideButton.x)
                  .Named("Hide");
  // These settings must precede the move of `hide` into the top row. The slice comes to 0.1875 of
  // the picture and the slice size to 140 * 48 / 128 = 52.5, so two slices take 105 of the
  // button's height of 140.
  hide.keepAspect = false;
  hide.slice = 48.0f / 256;
  hide.sliceSize = kHideButton.y * 48 / 128;
  // The sizes are tight. Down: 34 + 140 + 14 + 180 + 34 = 402 of the panel's 410. Across: the
  // perks' 948 and two pads of 34 make 1016 of 1060, and the spaces on either side share the other
  // 44. Enlarging an icon, a gap or a pad means enlarging the panel.
  Build(Panel(HudArt::kPerkPanel,
              {Row({Space(30), Title(LocalStrings::Perk_Label_YourPerks).Font(56).OneLine().Flex(), std::move(hide), Space(30)})
                   .Gap(16)
                   .Size(kHideButton.y)
                   .Named("Top"),
               Row({Space(), Row(std::move(slots)).Gap(12).Size(kPerkSlots * kPerkIcon + (kPerkSlots - 1) * 12),
                    Space()})
                   .Size(kPerkIcon)})
            .Pad(34)
            .Gap(14)
            .Into(panel.BG),
        *panelObj, Stretched(), kPanel);
  // The build has filled both lists by now. Views enter the container from left to right, so perk
  // i in it is slot i on the screen.
  for (int i = 0; i < kPerkSlots; ++i) {
    GameObject& slot = *slotObjects[static_cast<std::size_t>(i)];
    auto& view = slot.AddComponent<PerkView>();
    view.image = slotImages[static_cast<std::size_t>(i)];
    PerkView* v = &view;
    slot.GetComponent<SimpleButton>()->action = [v] { v->OnClick(); };
    container.perks.push_back(&view);
  }
  panel.perksContainer = &container;
  panel.smoothly = &panelObj->AddComponent<SmoothlyShowControl>();
  panel.smoothly->speed = 4;
  // Switched off only after it is fully wired; it stays hidden until its button calls Show.
  panelObj->SetActive(false);

  // The target screen: over the board, in front of its cells and units.
  GameObject& screen = board.scene().CreateObject("PerkTargets", &board);
  screen.layer = HudLayers::kPerkTargets;
  screen.transform().SetLocalPosition({0, 0, HudLayers::kPerkTargetsZ});
  // In world units, because this object hangs under the board and not on the canvas.
  screen.AddComponent<engine::BoxCollider2D>().size = kBoardCover;
  auto& targets = screen.AddComponent<PerksChoseTargetScreen>();
  auto& touch = screen.AddComponent<PerksChoseTargetScreenTouchProcessor>();
  touch.targetScreen = &targets;
  touch.hitPlaceMask = BoardLayers::Cells;
  targets.touchProcessor = &touch;
  // Must start switched off: its collider lies in front of the board's and would catch the taps
  // meant for cells.
  screen.SetActive(false);
  panel.targetScreen = &targets;
  return panel;
}

}  // namespace

// `body` has to be empty on entry, for the bands' sake. The pieces come back wired but not yet
// showing any values, and the menu button comes back without an action.
HudParts BuildBattleHud(GameObject& body, GameObject& board) {
  HudParts out;
  AddBands(body);
  auto& hud = body.AddComponent<MapScreenInterface>();
  out.hud = &hud;

  Build(IconButton(HudArt::kButtonMenu, nullptr).Named("Menu").Into(out.menuButton), body,
        Pinned(kTopLeft, {kHudButton, kHudButton}, {30, -30}));

  GameObject* energyObj = nullptr;
  constexpr Vec2 kEnergy{420, 60};
  // On a canvas 1080 wide the bar runs from 290 to 710, between the new-unit slot, which ends at
  // 30 + 230 = 260, and the turn sign, which begins at 1080 - 24 - 300 = 756. At 220 up it clears
  // the 200-high band.
  auto& energy = AddPiece<PlayerEnergyCounter>(body, "Energy", Pinned(kBottomLeft, kEnergy, {290, 220}), &energyObj);
  energy.bar = &AddBar(*energyObj, HudArt::kEnergyBarBack, HudArt::kEnergyBarFill, Centred(kEnergy), kEnergy);
  PlayerNewUnitView& slot = AddNewUnitSlot(body);
  PlayerTurnInfo& sign = AddTurnSign(body);
  AIEnergyCounter& opponent = AddOpponentCounter(body);

  // AddGoal returns the piece only after its text is built, so the text's pointer lands in a local
  // first and is copied into the piece right afterwards.
  engine::UIText* killsValue = nullptr;
  engine::UIText* derricksValue = nullptr;
  engine::UIText* peopleValue = nullptr;
  auto& kills = AddGoal<PlayerKilledEnemiesCounter>(body, "Kills", HudArt::kGoalKills, &killsValue);
  kills.value = killsValue;
  kills.sirenPlace = &kills.transform();
  auto& derricks = AddGoal<PlayerCapturedDerricksCounter>(body, "Derricks", HudArt::kGoalDerricks, &derricksValue);
  derricks.value = derricksValue;
  auto& people = AddGoal<PlayerCapturedPeopleCounter>(body, "People", HudArt::kGoalPeople, &peopleValue);
  people.value = peopleValue;
  // No text is asked for: this goal's view only shows or hides itself.
  auto& tactics = AddGoal<PlayerTacticsCouner>(body, "Tactics", HudArt::kGoalTactics, nullptr);

  PlayerScienceCounterView& science = AddScienceCounter(body);

  GameObject* tutorialObj = nullptr;
  auto& tutorial = AddPiece<TutorialInfoButton>(body, "TutorialButton", kGoalPlace, &tutorialObj);
  TutorialInfoButton* tutorialSelf = &tutorial;
  Build(IconButton(HudArt::kButtonTutorial, [tutorialSelf] { tutorialSelf->OnClick(); }).Named("Button"),
        *tutorialObj, Pinned({0, 0.5f}, {kHudButton, kHudButton}), kGoalSize);

  ButtonShowPerksPanel* perksButton = nullptr;
  // Follows the energy bar, the slot and the turn sign, so the open panel is drawn over them.
  PerksViewPanel& panel = AddPerkPanel(body, board, perksButton);
  // Has no picture of its own: its being switched on and off is what starts the tutorial's task
  // and stops its cursor.
  auto& tutorialTask = AddPiece<InterfaceViewTutorialAnimationComp>(body, "TutorialTask", Stretched());

  // The hud learns of its pieces only from this list, so a new piece must be entered here besides
  // being built.
  hud.comps = {&energy, &slot, &sign, &opponent, &kills, &derricks, &people, &tactics, &science, &tutorial,
               perksButton, &panel, &tutorialTask};
  return out;
}
