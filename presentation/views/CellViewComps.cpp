/*
 * Draws the ground, bonus and highlight frame of a cell. The ground and the bonus read the board
 * on UpdateView, and the bonus also borrows a pooled picture while the cell has one. The frame has
 * no UpdateView of its own and follows bus messages instead: a drag or a perk's aim lights it and
 * the matching end message puts it out. For drags it takes its marks from MapGridView, which must
 * have read them from the path finder earlier in the same message.
 */
#include "presentation/views/CellViewComps.h"

#include <algorithm>

#include "core/board/Cell.h"
#include "core/flow/BonusManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/IAIManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/SurfaceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/Unit.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/views/MapGridView.h"
#include "presentation/views/ViewParts.h"
#include "presentation/views/ViewRandom.h"

namespace {

using ViewParts::SetSprite;

constexpr float kBumpStartMax = 2.0f;

}  // namespace

// ---- ground ----

void CellViewCompBG::UpdateView() {
  const Cell& c = cell();
  SetSprite(*bg, SurfaceManager::Instance()->assets->GetSprite(c.surf.surface, c.surf.imageNum));
}

// ---- bonus ----

void CellViewCompBonus::UpdateView() {
  const Cell& c = cell();
  if (!c.place.HasBonus()) {
    if (bonusView) {
      // The picture goes back to the pool, and the pointer is cleared so that the next bonus takes
      // a new one.
      bonusView->Free();
      bonusView = nullptr;
    }
    gameObject().SetActive(false);
    return;
  }
  if (!bonusView) {
    bonusView = &PrefabsManager::Pool().GetPrefab<CellViewCompBonusViewPrefab>(PrefabKinds::Bonus);
    ViewParts::HangUnder(bonusView->gameObject(), gameObject());
    bonusView->gameObject().SetActive(true);
  }
  SetSprite(*bonusView->bg, BonusManager::Instance()->assets->GetSprite(c.place.bonus));
  // Activation comes last because OnEnable needs bonusView in place to start the bump.
  gameObject().SetActive(true);
}

void CellViewCompBonus::OnEnable() {
  // A still board's bonuses never bump (their animators never start).
  if (bonusView && bonusView->animator->enabled()) StartRoutine(StartBump());
}

engine::Routine CellViewCompBonus::StartBump() {
  co_await engine::Wait{ViewRandom::Range(0, kBumpStartMax)};
  // The bonus may be gone after the wait of up to 2 seconds, so the picture and its animator are
  // checked again.
  if (bonusView && bonusView->animator->isActiveAndEnabled()) bonusView->animator->SetBool("IsActive", true);
}

void CellViewCompBonus::OnPointerUp() {
  if (PointerOver(*this)) OnClick();
}

void CellViewCompBonus::OnClick() {
  const Cell& c = cell();
  if (!c.place.HasBonus()) return;
  GameSounds::Play(Sounds::Click);
  const sBonus& row = BonusManager::Instance()->dictionary->GetSBonus(c.place.bonus);
  FlowPorts::ShowMessage("<size=80>" + row.Name() + "</size> - " + row.Descr());
}

// ---- frame ----

void CellViewCompFrame::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_UNIT_DRAG, [this](Unit* u) { OnUnitDrag(*u); });
  subscriptions_.Add(MessageKinds::ON_UNIT_DROP, [this](Unit*) { Hide(); });
  subscriptions_.Add(MessageKinds::ON_NEW_UNIT_DRAG, [this] { OnNewUnitDrag(); });
  subscriptions_.Add(MessageKinds::ON_NEW_UNIT_DROP, [this] { Hide(); });
  subscriptions_.Add(MessageKinds::ON_PERK_TARGET_CHOSE,
                     [this](const std::vector<Cell*>& cells, CellAvState s) { OnPerkTargets(cells, s); });
  subscriptions_.Add(MessageKinds::ON_PERK_TARGET_OFF, [this] { Hide(); });
}

void CellViewCompFrame::OnDisable() { subscriptions_.Clear(); }

std::uint32_t CellViewCompFrame::Marks() {
  // The board view is looked up on first use and kept, which saves a walk up the parents on every
  // drag.
  if (!board_) board_ = GetComponentInParent<MapGridView>();
  return board_->MarksOf(cellView->coords->x, cellView->coords->y);
}

void CellViewCompFrame::OnUnitDrag(const Unit& unit) {
  // Drags of the AI player's units light no frame.
  if (unit.props.Owner() == IAIManager::Instance()->player.get()) return;
  const std::uint32_t marks = Marks();
  if (const engine::Sprite* sprite = marks ? UnitDragSprite(marks) : nullptr) Light(*sprite);
}

const engine::Sprite* CellViewCompFrame::UnitDragSprite(std::uint32_t marks) const {
  // A cell marked for several actions shows the first of these.
  const std::pair<CellAvState, const engine::Sprite*> order[] = {
      {CellAvState::AvForMove, &sAvForMove},     {CellAvState::AvForMerge, &sAvForMerge},
      {CellAvState::AvForAttack, &sAvForAttack}, {CellAvState::AvForHeal, &sAvForHeal},
      {CellAvState::AvForBonus, &sAvForBonus},   {CellAvState::AvForMerge_NoScience, &sAvForMergeNoScience},
  };
  for (const auto& [state, sprite] : order) {
    // The first match wins: a cell marked for both AvForAttack and AvForBonus returns
    // sAvForAttack, since that entry stands earlier.
    if (marks & MapGridView::Bit(state)) return sprite;
  }
  // Reached when the marks hold none of the listed states; OnUnitDrag then leaves the frame as it
  // is.
  return nullptr;
}

void CellViewCompFrame::OnNewUnitDrag() {
  // Marks other than AvForMove are ignored while a new unit is dragged.
  if (Marks() & MapGridView::Bit(CellAvState::AvForMove)) Light(sAvForMove);
}

void CellViewCompFrame::OnPerkTargets(const std::vector<Cell*>& cells, CellAvState state) {
  // Cells are matched by address, so the message must carry pointers into the current board.
  if (std::find(cells.begin(), cells.end(), &cell()) != cells.end()) Light(PerkTargetSprite(state));
}

const engine::Sprite& CellViewCompFrame::PerkTargetSprite(CellAvState state) const {
  switch (state) {
    case CellAvState::AvForAttack: return sAvForAttack;
    case CellAvState::AvForMerge: return sAvForMerge;
    case CellAvState::AvForBonus: return sAvForBonus;
    case CellAvState::AvForHeal: return sAvForHeal;
    case CellAvState::AvForMerge_NoScience: return sAvForMergeNoScience;
    default: return sAvForMove;
  }
}

// Every drag lights and puts out a board's worth of frames: they show and
// hide by their picture, which is far cheaper than by their object.
void CellViewCompFrame::Light(const engine::Sprite& sprite) {
  SetSprite(*image, sprite);
  image->SetEnabled(true);
}

void CellViewCompFrame::Hide() { image->SetEnabled(false); }
