/*
 * Assembles, in code, the object trees of a cell view and of the pooled pictures shown on it, and
 * connects their components through plain pointers. AddBoardView gives the grid builder a recipe
 * for one cell, and RegisterBoardTemplates gives the pools a recipe per prefab kind. The recipes
 * that need pictures share ownership of the art, so it lives as long as they do. The motion
 * setting must be final before registration, because the bonus, unit image, effect and figure
 * templates receive a copy of it there.
 */
#include "presentation/views/BoardTemplates.h"

#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/Physics2D.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/input/PlayerNewUnitDragAcceptor.h"
#include "presentation/input/UnitDragAcceptor.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/views/BoardLayers.h"
#include "presentation/views/CellSiteViews.h"
#include "presentation/views/CellViewComps.h"
#include "presentation/views/MapGridView.h"
#include "presentation/views/UnitFigures.h"
#include "presentation/views/UnitImage.h"
#include "presentation/views/UnitView.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The position is local to the parent, so depths add up along the tree: a child at -0.01 under a
// site at -0.2 ends at -0.21 under the cell.
GameObject& Child(GameObject& parent, const char* name, Vec3 at = {}) {
  auto& obj = parent.scene().CreateObject(name, &parent);
  obj.transform().SetLocalPosition(at);
  return obj;
}

// One sorting order for all pictures leaves z alone to decide what covers what. The size is in the
// object's local units, so a scaled object, such as the capture bar, scales it too.
engine::SpriteRenderer& Picture(GameObject& obj, const engine::Sprite& sprite, engine::Vec2 size) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sortingOrder = BoardLayers::kSortingOrder;
  r.SetSprite(sprite);
  r.size = size;
  return r;
}

// ---- cell ----

constexpr float kLabelsOverSite = BoardLayers::kLabels - BoardLayers::kSites;

// The label anchor comes back through a reference because the three layer types name that field
// differently; the caller stores it under the right name.
template <class Comp>
Comp& SiteLayer(GameObject& cell, const char* name, engine::Transform*& labelPlace, const BoardArt& art) {
  auto& obj = Child(cell, name, {0, 0, BoardLayers::kSites});
  auto& comp = obj.AddComponent<Comp>();
  comp.showsLabels = art.motion == BoardMotion::Idle;
  // The anchor hangs under the site, so the site's depth is taken off first: -2.5 - (-0.2) = -2.3,
  // which puts it back at -2.5 under the cell.
  labelPlace = &Child(obj, "LabelPlace", {0, 0.25f, kLabelsOverSite}).transform();
  obj.SetActive(false);  // until its cell has the site
  return comp;
}

// ---- pooled pictures ----

// The capture timer's bar down the left side of the cell, in front of the
// unit that is taking the site. The bar is laid out in hundredths of a cell,
// so that the glide's end (within 0.01 of its target) is exact to the eye.
constexpr float kBarUnit = 0.01f;
// In hundredths of a cell, so the bar covers 0.14 by 0.56 of a cell.
constexpr engine::Vec2 kBar{14, 56};
// 56 * 112 / 128 = 49, or 0.49 of a cell.
constexpr float kBarWindow = kBar.y * 112.0f / 128.0f;  // the picture's inner slot

// The three timer types share no base of their own, only a field called bar, hence the template.
// The timer is returned hidden.
template <class Timer>
Timer& CaptureTimer(GameObject& site, const BoardArt& art) {
  auto& obj = Child(site, "CaptureTimer");
  auto& timer = obj.AddComponent<Timer>();
  // -1.3 under a site at -0.2 gives -1.5 under the cell, in front of the unit anchor at -1.0. The
  // left edge lies at -0.39 - 0.07 = -0.46, still inside the cell.
  auto& barObj = Child(obj, "Bar", {-0.39f, 0, BoardLayers::kCaptureBar});
  // The z scale stays 1, so the fill's depth offset below is not shrunk along with the picture.
  barObj.transform().SetLocalScale({kBarUnit, kBarUnit, 1});
  Picture(barObj, art.captureBar, kBar);
  auto& bar = barObj.AddComponent<CaptureBar>();
  auto& fill = Child(barObj, "Fill", {0, 0, -0.01f}).AddComponent<engine::UIImage>();
  fill.size = {kBar.x * 0.5f, kBarWindow};
  fill.color = art.captureFill;
  bar.energyValue = &fill;
  // Must equal the fill's height with a minus sign, here -49: the bar takes this value as the
  // height of its slot when it crops the fill.
  bar.maxLeft = -kBarWindow;
  bar.speed = 120;  // a third of the bar in about a seventh of a second
  timer.bar = &bar;
  obj.SetActive(false);
  return timer;
}

// The owner's flag of a derrick or a town, at its top right.
template <class View>
void AddFlag(View& view, const BoardArt& art, engine::Vec3 at, float side) {
  // The flag starts neutral. All three sprites are kept on the view, so it can change sides
  // without going back to the art.
  view.iFlag = &Picture(Child(view.gameObject(), "Flag", at), art.flagNeutral, {side, side});
  view.sFlagPlayer = art.flagPlayer;
  view.sFlagAI = art.flagAI;
  view.sFlagNeutral = art.flagNeutral;
}

// The pool's component sits on the root and points to two children, the view and the timer. They
// are siblings, so hiding the timer leaves the picture alone.
void BuildDerrick(GameObject& obj, const BoardArt& art) {
  auto& prefab = obj.AddComponent<OilDerrickPrefab>();
  auto& view = Child(obj, "DerrickView").AddComponent<DerrickView>();
  view.iDerrick = &Picture(Child(view.gameObject(), "Derrick", {0, 0.02f, 0}), art.derrickNeutral, {0.82f, 0.82f});
  AddFlag(view, art, {0.27f, 0.24f, -0.01f}, 0.36f);
  view.sDerrickPlayer = art.derrickPlayer;
  view.sDerrickAI = art.derrickAI;
  view.sDerrickNeutral = art.derrickNeutral;
  prefab.derrickView = &view;
  prefab.captureTimer = &CaptureTimer<CellViewCompOilCaptureTimer>(obj, art);
}

void BuildTown(GameObject& obj, const BoardArt& art) {
  auto& prefab = obj.AddComponent<TownPrefab>();
  auto& view = Child(obj, "TownView").AddComponent<TownView>();
  // townNeutral must hold at least one sprite by now, since front() on an empty vector is
  // undefined.
  view.iTown = &Picture(Child(view.gameObject(), "Town"), art.townNeutral.front(), {0.92f, 0.92f});
  AddFlag(view, art, {0.3f, 0.3f, -0.01f}, 0.32f);
  view.sLevelsPlayers = art.townPlayer;
  view.sLevelsAI = art.townAI;
  view.sLevelsNeutral = art.townNeutral;
  prefab.townView = &view;
  prefab.captureTimer = &CaptureTimer<CellViewCompTownCaptureTimer>(obj, art);
}

void BuildAnomaly(GameObject& obj, const BoardArt& art) {
  auto& prefab = obj.AddComponent<AnomalyPrefab>();
  auto& view = Child(obj, "AnomalyView").AddComponent<AnomalyView>();
  auto& picture = Child(view.gameObject(), "Anomaly");
  view.iAnomaly = &Picture(picture, art.anomaly, {0.86f, 0.86f});
  // The same object as the renderer above: the picture is coloured through iAnomaly and sized
  // through its transform, with one scale per level.
  view.tAnomaly = &picture.transform();
  view.sLevelsScales = art.anomalyScales;
  prefab.anomalyView = &view;
  prefab.captureTimer = &CaptureTimer<CellViewCompAnomalyCaptureTimer>(obj, art);
}

// A bonus waits, then bumps now and again.
std::shared_ptr<const engine::AnimatorController> BonusBump() {
  // Built on the first call and then shared by all bonuses. It is handed out as const, so one
  // bonus cannot alter the motion of the others.
  static const auto controller = [] {
    using engine::AnimatedProperty;
    using engine::Ease;
    auto bump = std::make_shared<engine::AnimationClip>();
    bump->name = "Bump";
    bump->length = 2.0f;
    bump->loop = true;
    // Swells to 1.14 at 0.15 s, dips to 0.94 at 0.32 s and is back at 1 by 0.48 s. The last key
    // holds it there until 2.0 s, so a loop is about half a second of motion and a second and a
    // half of rest.
    const std::vector<engine::Keyframe> squash = {
        {0, 1, Ease::InOut}, {0.15f, 1.14f, Ease::InOut}, {0.32f, 0.94f, Ease::InOut}, {0.48f, 1}, {2.0f, 1}};
    // Tracks find their target by name, so "Picture" must match the child made in BuildBonus. The
    // hop is keyed from y 0, which is where that child rests.
    bump->Track("Picture", AnimatedProperty::ScaleX, squash)
        .Track("Picture", AnimatedProperty::ScaleY, squash)
        .Track("Picture", AnimatedProperty::PositionY, {{0, 0, Ease::InOut}, {0.18f, 0.06f, Ease::InOut}, {0.4f, 0}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters = {{.name = "IsActive", .isBool = true}};
    // Idle has no clip, so the picture lies still until "IsActive" is set. Bump has no transition
    // back to Idle.
    c->states = {{.name = "Idle", .transitions = {{.to = "Bump", .conditions = {{"IsActive"}}}}},
                 {.name = "Bump", .clip = bump}};
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

void BuildBonus(GameObject& obj, BoardMotion motion) {
  auto& prefab = obj.AddComponent<CellViewCompBonusViewPrefab>();
  // The sprite is left empty, as the template serves more than one bonus picture.
  prefab.bg = &Picture(Child(obj, "Picture"), {}, {0.62f, 0.62f});
  prefab.animator = &obj.AddComponent<engine::Animator>();
  prefab.animator->SetController(BonusBump());
  // On a still board the animator is off, so setting "IsActive" moves nothing.
  prefab.animator->SetEnabled(motion == BoardMotion::Idle);
}

// No picture is added here: the figure comes from a pool of its own when the image shows.
void BuildUnitImageAnim(GameObject& obj, BoardMotion motion) {
  auto& image = obj.AddComponent<UnitImageAnim>();
  image.place = &obj.transform();
  image.idle = motion == BoardMotion::Idle;
}

}  // namespace

void BuildCellView(GameObject& obj, const BoardArt& art) {
  auto& view = obj.AddComponent<CellView>();
  view.coords = &obj.AddComponent<CellCoordView>();

  auto& ground = Child(obj, "Ground", {0, 0, BoardLayers::kGround}).AddComponent<CellViewCompBG>();
  ground.bg = &Picture(ground.gameObject(), {}, {1, 1});

  // Has an object and collider of its own because a layer belongs to a whole object: a tap can
  // find the bonus while a drag looking for Cells passes it by.
  auto& bonusObj = Child(obj, "Bonus", {0, 0, BoardLayers::kBonus});
  bonusObj.layer = BoardLayers::Bonuses;
  // Big enough for a finger (44 dp) on the smallest phone.
  bonusObj.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
  auto& bonus = bonusObj.AddComponent<CellViewCompBonus>();
  bonusObj.SetActive(false);

  auto& frame = Child(obj, "Frame", {0, 0, BoardLayers::kFrame}).AddComponent<CellViewCompFrame>();
  frame.imageGO = &Child(frame.gameObject(), "Image");
  frame.image = &Picture(*frame.imageGO, art.frameMove, {1, 1});
  // Only the renderer is switched off. The frame component's object stays active and so keeps
  // hearing the drag messages that light it.
  frame.image->SetEnabled(false);
  frame.sAvForMove = art.frameMove;
  frame.sAvForAttack = art.frameAttack;
  frame.sAvForMerge = art.frameMerge;
  frame.sAvForBonus = art.frameBonus;
  frame.sAvForHeal = art.frameHeal;
  frame.sAvForMergeNoScience = art.frameMergeNoScience;

  engine::Transform* oilPlace = nullptr;
  engine::Transform* townPlace = nullptr;
  engine::Transform* anomalyPlace = nullptr;
  auto& derrick = SiteLayer<CellViewCompOilDerrick>(obj, "Derrick", oilPlace, art);
  derrick.oilEnergyMessagePlace = oilPlace;
  auto& town = SiteLayer<CellViewCompTown>(obj, "Town", townPlace, art);
  town.townEnergyMessagePlace = townPlace;
  auto& anomaly = SiteLayer<CellViewCompAnomaly>(obj, "Anomaly", anomalyPlace, art);
  anomaly.anomalyEnergyMessagePlace = anomalyPlace;

  auto& target = Child(obj, "DropTarget");
  target.layer = BoardLayers::Cells;
  // A full cell in size, so neighbouring targets meet without gaps and a drop between two cells
  // still lands on one.
  target.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  target.AddComponent<UnitDragAcceptor>().cellView = &view;
  target.AddComponent<PlayerNewUnitDragAcceptor>().cellView = &view;
  target.AddComponent<CellViewClickProc>().cellView = &view;

  view.place = &Child(obj, "Place", {0, 0, BoardLayers::kUnits}).AddComponent<CellPlaceView>();
  // A new layer has to be listed here as well as built, since the view knows its layers only
  // through this list.
  view.comps = {&ground, &bonus, &frame, &derrick, &town, &anomaly};
}

// Prepares the board but makes no cells; that happens in CreateCellViews. The width of 1 matches
// the ground picture and the drop target of a cell, so the three must change together.
MapGridView& AddBoardView(GameObject& board, std::shared_ptr<const BoardArt> art) {
  auto& builder = board.AddComponent<MapGridViewBuilder>();
  builder.parentTransform = &board.transform();
  builder.width = 1;
  builder.cellPrefab = [art](GameObject& obj) { BuildCellView(obj, *art); };
  auto& view = board.AddComponent<MapGridView>();
  view.builder = &builder;
  return view;
}

// The manager's assets and tempPrefabObjects must already be set, as both are dereferenced here,
// and art must not be null.
void RegisterBoardTemplates(PrefabsManager& prefabs, std::shared_ptr<const BoardArt> art) {
  PrefabsAssets& assets = *prefabs.assets;
  const BoardMotion motion = art->motion;
  assets.Add<UnitView>(PrefabKinds::UnitView, [art](GameObject& o) { BuildUnitView(o, *art); });
  assets.Add<UnitImageAnim>(PrefabKinds::UnitImageAnim, [motion](GameObject& o) { BuildUnitImageAnim(o, motion); });
  assets.Add<CellViewCompBonusViewPrefab>(PrefabKinds::Bonus, [motion](GameObject& o) { BuildBonus(o, motion); });
  assets.Add<OilDerrickPrefab>(PrefabKinds::OilDerrick, [art](GameObject& o) { BuildDerrick(o, *art); });
  assets.Add<TownPrefab>(PrefabKinds::Town, [art](GameObject& o) { BuildTown(o, *art); });
  assets.Add<AnomalyPrefab>(PrefabKinds::AnomalyView, [art](GameObject& o) { BuildAnomaly(o, *art); });
  RegisterEffectTemplates(assets, motion);
  TempPrefabObjectsFactory& factory = *prefabs.tempPrefabObjects;
  // Figures are registered with the loader by resource path, not by PrefabKinds like the templates
  // above.
  RegisterFigures(factory.loader, factory.pathCollection, motion);
}
