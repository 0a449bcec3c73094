// The view of a unit on the board: what the player presses and drags, a list
// of components sharing Init and UpdateView: the power number with its hurt
// plate and terrain badge, the spent, step and forest markers, the side's
// ring and the figure.
#pragma once

#include <vector>

#include "core/units/IUnitView.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UIText.h"
#include "presentation/pools/PrefabClass.h"

class IUnitImage;
class MessagePlaceUnit;

class UnitViewComp : public engine::Component {
 public:
  Unit* unit = nullptr;

  virtual void Init(Unit& u) { unit = &u; }
  virtual void UpdateView() {}
};

class UnitView : public IUnitView, public PrefabClass {
 public:
  Unit* unit = nullptr;
  std::vector<UnitViewComp*> comps;
  int updates = 0;  // refreshes so far

  // Binds the view and every component to the unit.
  void Init(Unit& u);
  void Setup(Unit& u) override { Init(u); }
  void UpdateView() override;
};

class UnitViewCompPower : public UnitViewComp {
 public:
  engine::UIText* value = nullptr;
  engine::SpriteRenderer* bg = nullptr;
  engine::SpriteRenderer* bonus = nullptr;
  engine::Sprite sHurted, sNormal, sBonusPlus, sBonusMinus;
  // The opponent's plates: the side shows on the plate's face too.
  engine::Sprite sHurtedAI, sNormalAI;
  MessagePlaceUnit* messagePlace = nullptr;  // where power changes rise from
  bool showsLabels = true;                    // none on a still board

  void UpdateView() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int shown_ = 0;
  bool hasShown_ = false;
  engine::Subscriptions subscriptions_{engine::bus()};
};

// A marker over the unit, shown or not.
class UnitViewMarker : public UnitViewComp {
 public:
  engine::SpriteRenderer* marker = nullptr;
  bool shown() const { return marker->enabled(); }

 protected:
  void Show(bool on);
};

// Shown while the unit rests after acting: always for the opponent's, only
// in the human's own turn for the human's.
class UnitViewCompCharge : public UnitViewMarker {
 public:
  void UpdateView() override;
};

// Shown on the human's units while the opponent moves.
class UnitViewCompStepInd : public UnitViewMarker {
 public:
  void UpdateView() override;
};

// Shown while the unit stands hidden in a forest; off the board it keeps
// its state.
class UnitViewCompInvisInd : public UnitViewMarker {
 public:
  void UpdateView() override;
};

// Whose unit it is, at a glance and without telling colours apart: the ring
// it stands in, whole in the human's blue, broken in the opponent's red; its
// near half passes in front of the figure.
class UnitViewCompSide : public UnitViewComp {
 public:
  engine::SpriteRenderer* ring = nullptr;
  engine::SpriteRenderer* ringFront = nullptr;
  engine::Sprite sPlayer, sAI, sPlayerFront, sAIFront;

  void UpdateView() override;
};

class UnitViewCompFigure : public UnitViewComp {
 public:
  IUnitImage* unitImage = nullptr;

  void Init(Unit& u) override;
  void UpdateView() override;
  void Setup(IUnitImage& image) { unitImage = &image; }
  void UpdateImage();
  void UpdateDir();
  void ResetDir();
};

// The template of pool kind UnitView: the collider, the drag handling and
// the components, drawn with `art`'s pictures.
struct BoardArt;
void BuildUnitView(engine::GameObject& obj, const BoardArt& art);
