// The perk panel of the battle map: a button per battle perk, drawn usable,
// used or chosen; a perk that acts at once fires on the tap, an aimed one
// lights its targets on the board and waits for a touch on one of them.
#pragma once

#include <vector>

#include "core/perks/PerksKinds.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/hud/InterfaceComp.h"

class Cell;
struct sPerk;
struct PlayerPerk;

enum class PerkViewStates { Active = 0, Passive = 1, Chosen = 2, NoPerk = 3 };

class PerksChoseTargetScreen;

// The HUD's button that opens the panel; shown while the human has a perk.
class ButtonShowPerksPanel : public InterfaceComp {
 public:
  void UpdateView() override;
};

class PerkView : public engine::Component {
 public:
  PerksKinds perk = PerksKinds::None;
  PerkViewStates state = PerkViewStates::NoPerk;
  engine::UIImage* image = nullptr;  // set by the scene

  const sPerk& SPerk() const;
  void UpdateState();
  void UpdateView();
  void OnButtonShowTargetsPressMessage(PerksKinds pressed);
  void ResetState();
  void OnClick();
  // Fires a perk that acts at once.
  void Do();
  void Unchose();

 protected:
  void OnEnable() override;
  void OnDisable() override { subscriptions_.Clear(); }

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};

class PerksViewPanelPerksContainer : public engine::Component {
 public:
  std::vector<PerkView*> perks;  // the slots in display order

  void UpdateView();
};

// Lies over the board while an aimed perk waits for its target: a release
// anywhere on it ends the aiming.
class PerksChoseTargetScreenTouchProcessor : public engine::Component, public engine::IPointerHandler {
 public:
  PerksChoseTargetScreen* targetScreen = nullptr;  // set by the scene
  int hitPlaceMask = 8;                            // the layer of the cells' colliders
  PerksKinds perk = PerksKinds::None;

  void OnMouseUp();
  void CheckHitInCell(engine::Vec2 point);
  void OnPointerUp() override { OnMouseUp(); }
};

class PerksChoseTargetScreen : public engine::Component {
 public:
  PerksKinds curPerk = PerksKinds::None;
  PerksChoseTargetScreenTouchProcessor* touchProcessor = nullptr;  // set by the scene

  void Initialize();
  static bool IsNeedShowTargets(PerksKinds perk);
  void ShowTargets(PerksKinds perk);
  void OnButtonShowTargetsPress(PerksKinds perk);
  void OnButtonShowTargetsUnpress(PerksKinds perk);
  void OnTargetChoseHit(Cell& cell);
  void OnTargetChoseNoHit();

 private:
  // Puts the lit targets out, when any are lit.
  void ClearTargets();
  void Switch(bool on) { gameObject().SetActive(on); }
  engine::Subscriptions subscriptions_{engine::bus()};
};

class PerksViewPanel : public InterfaceComp {
 public:
  PerksViewPanelPerksContainer* perksContainer = nullptr;
  PerksChoseTargetScreen* targetScreen = nullptr;
  engine::UIImage* BG = nullptr;
  SmoothlyShowControl* smoothly = nullptr;

  void Initialize() override;
  void UpdateView() override;
  void Show();
  // Fades the panel out; a perk being aimed is aimed no more.
  void Close();
  void CloseFinally();

 protected:
  void OnDisable() override { Close(); }
};
