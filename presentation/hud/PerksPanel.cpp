/*
 * Deals the human's battle perks to a row of buttons and carries a tap on one through to its use.
 * A button announces its press on the bus; the other buttons drop their choice on hearing it,
 * while the target screen clears an earlier aim and, for a Local perk, lights the new targets. A
 * touch then uses the perk on the cell under it or counts as a miss, which returns the buttons to
 * the state kept with the player. The current aim is the target screen's curPerk; the chosen look
 * belongs to the button alone.
 */
#include "presentation/hud/PerksPanel.h"

#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/HumanActionCommands.h"
#include "core/flow/PerksManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Physics2D.h"
#include "presentation/views/CellView.h"
#include "text/LSM.h"

namespace {

Player& Human() { return *PlayerManager::Instance()->player; }
const sPerk& Row(PerksKinds perk) { return PerksManager::Instance()->dict->Get(perk); }
void Broadcast(engine::Channel<> channel) { engine::bus().Broadcast(channel); }

}  // namespace

void ButtonShowPerksPanel::UpdateView() { SetShown(!Human().perks.perks.empty()); }

// ---- a perk's button ----

const sPerk& PerkView::SPerk() const { return Row(perk); }

// Slots listen only while active; the container's refresh calls them directly, so a hidden slot
// can still be given a perk and come back.
void PerkView::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_PERK_TARGET_BUTTON_PRESS,
                     [this](PerksKinds pressed) { OnButtonShowTargetsPressMessage(pressed); });
  subscriptions_.Add(MessageKinds::SWITCHOFF_PERK_TARGET_SELECT, [this] { ResetState(); });
}

// Never yields Chosen: OnClick sets that state and the player's record does not hold it, so
// calling this drops a pending choice.
void PerkView::UpdateState() {
  if (perk == PerksKinds::None) {
    state = PerkViewStates::NoPerk;
  } else {
    state = Human().perks.Get(perk).isActive ? PerkViewStates::Active : PerkViewStates::Passive;
  }
}

void PerkView::UpdateView() {
  gameObject().SetActive(state != PerkViewStates::NoPerk);
  if (state == PerkViewStates::NoPerk) return;
  const sPerk& row = SPerk();
  switch (state) {
    case PerkViewStates::Active: image->SetSprite(row.imageActive); break;
    case PerkViewStates::Passive: image->SetSprite(row.imagePassive); break;
    case PerkViewStates::Chosen: image->SetSprite(row.imageChosen); break;
    case PerkViewStates::NoPerk: break;
  }
}

void PerkView::OnButtonShowTargetsPressMessage(PerksKinds pressed) {
  // The pressed button hears its own broadcast too; without this test it would lose the Chosen
  // state OnClick has just set.
  if (pressed == perk) return;
  UpdateState();
  UpdateView();
}

void PerkView::ResetState() {
  UpdateState();
  UpdateView();
}

void PerkView::OnClick() {
  const bool humanTurn = GameManager::Instance()->state == GameStates::PlayerTurn;
  // A perk is an action of the turn: none while the turn's end is pending.
  const bool mayAct = humanTurn && !PlayerManager::Instance()->IsTurnEnding();
  // Taps on Active and Passive buttons count only in the human's turn, while a Chosen one can be
  // taken back whatever the game state.
  if (state == PerkViewStates::Active && humanTurn) {
    if (!mayAct) return;
    const sPerk& row = SPerk();
    if (!row.checker->IsAv()) {
      FlowPorts::ShowMessage(row.Error());
      return;
    }
    if (row.type == PerkTypes::Common) {
      Do();
      return;
    }
    state = PerkViewStates::Chosen;
    engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_BUTTON_PRESS, perk);
    UpdateView();
  } else if (state == PerkViewStates::Passive && humanTurn) {
    if (mayAct) FlowPorts::ShowMessage(LSM::S(LocalStrings::Perk_Label_IsNotActive_e));
  } else if (state == PerkViewStates::Chosen) {
    Unchose();
  }
}

void PerkView::Do() {
  // Announced before the use, so that another button's choice and its lit targets are dropped
  // first.
  engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_BUTTON_PRESS, perk);
  if (HumanActionCommands::UsePerk(perk)) {
    state = PerkViewStates::Passive;
    UpdateView();
  } else {
    ResetState();
  }
}

void PerkView::Unchose() {
  // The target screen answers by clearing the lights and switching itself off. No PerkView listens
  // to this channel, so the button resets itself below.
  engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_BUTTON_UNPRESS, perk);
  UpdateState();
  UpdateView();
}

void PerksViewPanelPerksContainer::UpdateView() {
  const std::vector<PlayerPerk>& battlePerks = Human().perks.perks;
  for (std::size_t i = 0; i < perks.size(); ++i) {
    PerkView& view = *perks[i];
    // With four slots and two perks, slots 0 and 1 take the perks while 2 and 3 get None and hide.
    // Perks beyond the last slot are not shown.
    view.perk = i < battlePerks.size() ? battlePerks[i].perkKind : PerksKinds::None;
    view.UpdateState();
    view.UpdateView();
  }
}

// ---- aiming ----

void PerksChoseTargetScreen::Initialize() {
  // Subscribed here and not on enable: the screen is inactive between aims, and the press message
  // is what switches it on.
  subscriptions_.Add(MessageKinds::ON_PERK_TARGET_BUTTON_PRESS,
                     [this](PerksKinds perk) { OnButtonShowTargetsPress(perk); });
  subscriptions_.Add(MessageKinds::ON_PERK_TARGET_BUTTON_UNPRESS,
                     [this](PerksKinds perk) { OnButtonShowTargetsUnpress(perk); });
}

bool PerksChoseTargetScreen::IsNeedShowTargets(PerksKinds perk) { return Row(perk).type == PerkTypes::Local; }

void PerksChoseTargetScreen::ShowTargets(PerksKinds perk) {
  curPerk = perk;
  // The processor tests the touched cell against its own copy. ClearTargets leaves that copy as it
  // is, so OnTargetChoseHit goes by curPerk.
  touchProcessor->perk = perk;
  Switch(true);
  const IPerkChecker& checker = *Row(perk).checker;
  const std::vector<Cell*> targets = checker.GetTargets();
  engine::bus().Broadcast(MessageKinds::ON_PERK_TARGET_CHOSE, targets, checker.GetCellTargetState());
}

void PerksChoseTargetScreen::ClearTargets() {
  if (curPerk == PerksKinds::None) return;
  curPerk = PerksKinds::None;
  Broadcast(MessageKinds::ON_PERK_TARGET_OFF);
}

void PerksChoseTargetScreen::OnButtonShowTargetsPress(PerksKinds perk) {
  if (perk == curPerk) return;
  // Going from one aimed perk to another puts out the first one's lights before the second's are
  // lit; a perk that is not Local only clears.
  ClearTargets();
  if (IsNeedShowTargets(perk)) ShowTargets(perk);
}

void PerksChoseTargetScreen::OnButtonShowTargetsUnpress(PerksKinds /*perk*/) {
  if (curPerk == PerksKinds::None) return;
  ClearTargets();
  Switch(false);
}

void PerksChoseTargetScreen::OnTargetChoseHit(Cell& cell) {
  // The rules' entry marks the perk used before its effect, and refuses while
  // the turn's end is pending: a refused touch is a miss.
  if (curPerk == PerksKinds::None || !HumanActionCommands::UsePerk(curPerk, cell)) {
    OnTargetChoseNoHit();
    return;
  }
  // With curPerk already None, a panel refreshed by the next message finds no aim and sends no
  // second ON_PERK_TARGET_OFF.
  ClearTargets();
  Broadcast(MessageKinds::UPDATE_INTERFACE);
  Switch(false);
}

void PerksChoseTargetScreen::OnTargetChoseNoHit() {
  Switch(false);
  ClearTargets();
  Broadcast(MessageKinds::SWITCHOFF_PERK_TARGET_SELECT);
}

void PerksChoseTargetScreenTouchProcessor::OnMouseUp() {
  if (perk == PerksKinds::None) return;
  const engine::Vec3 p = engine::input().PointerWorld();
  CheckHitInCell({p.x, p.y});
}

void PerksChoseTargetScreenTouchProcessor::CheckHitInCell(engine::Vec2 point) {
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(point, engine::Physics2D::LayerMask(hitPlaceMask));
  const auto* click = hit ? hit.collider->gameObject().GetComponent<CellViewClickProc>() : nullptr;
  // A touch with no collider, click component or cell view under it ends as a null cell, and so as
  // a miss.
  Cell* cell = click && click->cellView ? click->cellView->GetCell() : nullptr;
  if (cell && Row(perk).checker->HasTarget(*cell)) {
    targetScreen->OnTargetChoseHit(*cell);
  } else {
    targetScreen->OnTargetChoseNoHit();
  }
}

// ---- the panel ----

void PerksViewPanel::Initialize() {
  targetScreen->Initialize();
  smoothly->Initialize();
}

void PerksViewPanel::UpdateView() {
  // Dealing the slots again drops a chosen look, so the aim is dropped with it below.
  perksContainer->UpdateView();
  if (targetScreen->curPerk != PerksKinds::None) {
    targetScreen->curPerk = PerksKinds::None;
    Broadcast(MessageKinds::ON_PERK_TARGET_OFF);
  }
  targetScreen->gameObject().SetActive(false);
}

void PerksViewPanel::Show() {
  gameObject().SetActive(true);
  smoothly->Show();
}

void PerksViewPanel::Close() {
  // The aim goes with the panel that chose it, as a touch off the targets ends it.
  if (targetScreen->curPerk != PerksKinds::None) targetScreen->OnTargetChoseNoHit();
  // The object stays active during the fade; switching it off is left to the callback.
  smoothly->Hide([this] { CloseFinally(); });
}

void PerksViewPanel::CloseFinally() { gameObject().SetActive(false); }
