/*
 * Draws a unit's state on the board and builds the template of its view. Init hands the unit to
 * the parts, and UpdateView then has them redraw in the order of comps; Init must come first, as
 * the parts use their unit unchecked. Owner and game state are asked from the managers at each
 * refresh, so plates, rings and markers go stale unless the view is refreshed after either
 * changes. Power change labels are the exception: they arrive by message, not by refresh.
 */
#include "presentation/views/UnitView.h"

#include <string>

#include "core/board/Cell.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/Unit.h"
#include "engine/Physics2D.h"
#include "presentation/controls/DragController.h"
#include "presentation/input/UnitDragProcessor.h"
#include "presentation/views/BoardArt.h"
#include "presentation/views/BoardLayers.h"
#include "presentation/controls/MessagePlace.h"
#include "presentation/views/UnitImage.h"
#include "presentation/views/ViewParts.h"

namespace {

using ViewParts::SetSprite;

// Compares by identity with the one human player, so any other owner counts as the opponent. The
// player manager must exist before a view is refreshed.
bool IsHumans(const Unit& u) { return u.props.Owner() == PlayerManager::Instance()->player.get(); }
GameStates State() { return GameManager::Instance()->state; }

}  // namespace

// ---- the view ----

void UnitView::Init(Unit& u) {
  unit = &u;
  for (UnitViewComp* c : comps) c->Init(u);
}

void UnitView::UpdateView() {
  ++updates;
  for (UnitViewComp* c : comps) c->UpdateView();
}

// ---- power ----

void UnitViewCompPower::UpdateView() {
  const int terrain = unit->power.TerBonus();
  // With power 5, terrain -1 and science 2 the plate reads 6 and carries the minus badge. The
  // badge follows terrain alone, which is why terrain is kept apart.
  const int shown = unit->power.power + terrain + unit->power.ScienceBonus();
  // The text is set only when the number changes. The flag covers the first refresh, when shown_
  // does not yet stand for any text.
  if (!hasShown_ || shown != shown_) {
    value->SetText(std::to_string(shown));
    shown_ = shown;
    hasShown_ = true;
  }
  const bool humans = IsHumans(*unit);
  if (unit->power.IsHurted()) {
    SetSprite(*bg, humans ? sHurted : sHurtedAI);
  } else {
    SetSprite(*bg, humans ? sNormal : sNormalAI);
  }
  // At zero the badge is hidden and keeps its old sprite, which the next non-zero bonus replaces.
  bonus->SetEnabled(terrain != 0);
  if (terrain != 0) SetSprite(*bonus, terrain > 0 ? sBonusPlus : sBonusMinus);
}

void UnitViewCompPower::OnEnable() {
  if (!showsLabels) return;
  subscriptions_.Add(MessageKinds::ON_UNIT_POWER_CHANGE, [this](Unit* u, int change) {
    // The message goes out for any unit, so each view picks out its own. The unit is read when the
    // message arrives, so a view given another unit by Init follows the new one.
    if (u == unit) messagePlace->ShowMessage(change);
  });
}

// Without this a hidden view would go on answering, and showing it again would add a second
// subscription and a double label.
void UnitViewCompPower::OnDisable() { subscriptions_.Clear(); }

// ---- markers ----

// Markers change with every turn on every unit: they show and hide by their
// picture, which is far cheaper than by their object.
void UnitViewMarker::Show(bool on) { marker->SetEnabled(on); }

void UnitViewCompCharge::UpdateView() {
  // A spent opponent's unit is marked in any state, a spent human's unit only during the human's
  // turn.
  Show(!unit->charge.IsCharged() && (!IsHumans(*unit) || State() == GameStates::PlayerTurn));
}

// Shares its corner with the spent marker but never shows along with it: this one needs a human's
// unit in the AI's turn, when the other is off for the human's units.
void UnitViewCompStepInd::UpdateView() { Show(IsHumans(*unit) && State() == GameStates::AITurn); }

void UnitViewCompInvisInd::UpdateView() {
  // A unit without a cell keeps the marker as it last was.
  if (const Cell* c = unit->place.cell) Show(c->surf.IsInvisible());
}

// ---- side ----

void UnitViewCompSide::UpdateView() {
  const bool humans = IsHumans(*unit);
  SetSprite(*ring, humans ? sPlayer : sAI);
  SetSprite(*ringFront, humans ? sPlayerFront : sAIFront);
}

// ---- figure ----

void UnitViewCompFigure::Init(Unit& u) {
  // The base goes first because Construct receives just the figure and has to find the unit there.
  UnitViewComp::Init(u);
  UnitImageConstructor::Construct(*this);
}

void UnitViewCompFigure::UpdateView() {
  // Before an image has been constructed there is nothing to refresh.
  if (!unitImage) return;
  UpdateImage();
  UpdateDir();
}

void UnitViewCompFigure::UpdateImage() { unitImage->UpdateView(); }
void UnitViewCompFigure::UpdateDir() { unitImage->UpdateDir(); }

void UnitViewCompFigure::ResetDir() {
  transform().SetLocalRotation(0);
  // Only the z scale is reset. x and y are kept, so a mirrored x would survive this call.
  const engine::Vec3 s = transform().localScale();
  transform().SetLocalScale({s.x, s.y, 1});
}

// ---- the template ----

namespace {

// Leaves a rim of 0.05 on each side where a press reaches the cell behind the unit.
constexpr float kCollider = 0.9f;
constexpr float kPlate = 0.4f;
constexpr float kBadge = 0.18f;
constexpr float kMarker = 0.26f;
// Only x and y are used; the depth comes from BoardLayers. The plate's outer edges reach 0.29 +
// 0.2 = 0.49, just inside the cell's 0.5.
constexpr engine::Vec3 kPowerAt{0.29f, -0.29f, 0};
// The ground ring round the figure's feet, behind it.
// A little to the left, so the power plate leaves its right end showing.
constexpr engine::Vec2 kRing{0.86f, 0.42f};
constexpr engine::Vec3 kRingAt{-0.04f, -0.3f, BoardLayers::kRing};
constexpr engine::Vec3 kMarkerLeft{-0.32f, 0.32f, BoardLayers::kMarkers};
constexpr engine::Vec3 kMarkerRight{0.32f, 0.32f, BoardLayers::kMarkers};

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vec3 at) {
  auto& obj = parent.scene().CreateObject(name, &parent);
  obj.transform().SetLocalPosition(at);
  return obj;
}

engine::SpriteRenderer& Picture(engine::GameObject& obj, const engine::Sprite& sprite, float side) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sortingOrder = BoardLayers::kSortingOrder;
  r.SetSprite(sprite);
  r.size = {side, side};
  return r;
}

template <class Marker>
Marker& AddMarker(engine::GameObject& root, const char* name, engine::Vec3 at, const engine::Sprite& sprite) {
  auto& obj = Child(root, name, at);
  auto& marker = obj.AddComponent<Marker>();
  marker.marker = &Picture(obj, sprite, kMarker);
  // Hidden until a refresh decides otherwise; the object itself stays active.
  marker.marker->SetEnabled(false);
  return marker;
}

}  // namespace

void BuildUnitView(engine::GameObject& obj, const BoardArt& art) {
  obj.layer = BoardLayers::Units;
  auto& view = obj.AddComponent<UnitView>();
  obj.AddComponent<engine::BoxCollider2D>().size = {kCollider, kCollider};
  auto& controller = obj.AddComponent<DragController>();
  auto& processor = obj.AddComponent<UnitDragProcessor>();
  processor.unitView = &view;
  processor.controller = &controller;
  // Controller and processor need each other, so both are added before either is connected. The
  // controller moves the whole view and looks for a drop place among the cells' targets.
  controller.dragProcessor = &processor;
  controller.dragTransform = &obj.transform();
  controller.draggedPlaceMask = BoardLayers::Cells;

  // The figure's image hangs right under the view, the power's label rises
  // from the number: fewer objects to show and hide with every unit.
  auto& figure = obj.AddComponent<UnitViewCompFigure>();

  auto& powerObj = Child(obj, "Power", {kPowerAt.x, kPowerAt.y, BoardLayers::kPowerPlate});
  auto& power = powerObj.AddComponent<UnitViewCompPower>();
  power.sNormal = art.powerNormal;
  power.sHurted = art.powerHurt;
  power.sBonusPlus = art.bonusPlus;
  power.sBonusMinus = art.bonusMinus;
  power.sNormalAI = art.powerNormalAI;
  power.sHurtedAI = art.powerHurtAI;
  power.bg = &Picture(powerObj, art.powerNormal, kPlate);
  // Relative to the plate: -0.03 - (-0.02) = -0.01, so the number lies just in front of it.
  auto& valueObj = Child(powerObj, "Value", {0, 0, BoardLayers::kPowerText - BoardLayers::kPowerPlate});
  power.value = &valueObj.AddComponent<engine::UIText>();
  power.value->size = {kPlate, kPlate * 0.8f};
  // Sizes follow the plate: a box 0.32 high and a font of 0.192 for a plate of 0.4.
  power.value->fontSize = kPlate * 0.48f;
  power.value->bold = true;
  power.value->alignment = engine::TextAnchor::MiddleCenter;
  power.value->color = art.powerText;
  auto& outline = valueObj.AddComponent<engine::Outline>();
  outline.effectColor = art.powerOutline;
  outline.effectDistance = {0.012f, -0.012f};
  power.bonus = &Picture(Child(powerObj, "Terrain", {-0.2f, 0.13f, BoardLayers::kPowerText - BoardLayers::kPowerPlate}),
                         art.bonusPlus, kBadge);
  power.messagePlace = &valueObj.AddComponent<MessagePlaceUnit>();
  power.showsLabels = art.motion == BoardMotion::Idle;

  auto& charge = AddMarker<UnitViewCompCharge>(obj, "Spent", kMarkerLeft, art.markerSpent);
  auto& step = AddMarker<UnitViewCompStepInd>(obj, "Step", kMarkerLeft, art.markerStep);
  auto& forest = AddMarker<UnitViewCompInvisInd>(obj, "Forest", kMarkerRight, art.markerForest);

  auto& ringObj = Child(obj, "Side", kRingAt);
  auto& side = ringObj.AddComponent<UnitViewCompSide>();
  // Picture makes squares, while the rings are wider than high, so they get a helper of their own.
  auto ring = [&](engine::GameObject& at, const engine::Sprite& sprite) {
    auto& r = at.AddComponent<engine::SpriteRenderer>();
    r.sortingOrder = BoardLayers::kSortingOrder;
    r.SetSprite(sprite);
    r.size = kRing;
    return &r;
  };
  side.ring = ring(ringObj, art.ringPlayer);
  // -0.01 - 0.01 = -0.02 under the back ring, which ends at -0.01 under the view. The figure at 0
  // thus stands between the two halves.
  side.ringFront = ring(Child(ringObj, "Front", {0, 0, BoardLayers::kRingFront - BoardLayers::kRing}), art.ringPlayerFront);
  side.sPlayer = art.ringPlayer;
  side.sAI = art.ringAI;
  side.sPlayerFront = art.ringPlayerFront;
  side.sAIFront = art.ringAIFront;

  // A part missing from this list would never receive its unit nor be refreshed.
  view.comps = {&power, &charge, &step, &forest, &side, &figure};
}
