// The ground, the lying bonus and the highlight frame of a cell view.
#pragma once

#include <cstdint>

#include "core/board/BoardEnums.h"
#include "engine/Animator.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Routine.h"
#include "presentation/pools/PrefabClass.h"
#include "presentation/views/CellView.h"

class CellViewCompBG : public CellViewComp {
 public:
  engine::SpriteRenderer* bg = nullptr;

  void UpdateView() override;
};

// The bonus picture of pool kind Bonus; its animator bumps it once
// "IsActive" is set.
class CellViewCompBonusViewPrefab : public PrefabClass {
 public:
  engine::SpriteRenderer* bg = nullptr;
  engine::Animator* animator = nullptr;
};

class CellViewCompBonus : public CellViewComp, public engine::IPointerHandler {
 public:
  engine::SpriteRenderer* bg = nullptr;  // our template has none; nothing reads it
  CellViewCompBonusViewPrefab* bonusView = nullptr;

  void UpdateView() override;
  // The bonus explained.
  void OnClick();
  void OnPointerUp() override;

 protected:
  // The held bonus starts to bump at a random moment, so the board's
  // bonuses bump out of step.
  void OnEnable() override;

 private:
  engine::Routine StartBump();
};

class MapGridView;

class CellViewCompFrame : public CellViewComp {
 public:
  engine::Sprite sAvForMove, sAvForBonus, sAvForMerge, sAvForAttack, sAvForHeal, sAvForMergeNoScience;
  engine::GameObject* imageGO = nullptr;  // the frame object
  engine::SpriteRenderer* image = nullptr;  // shown while lit

  // The frame of a perk target marked `state` (every state has one).
  const engine::Sprite& PerkTargetSprite(CellAvState state) const;
  // The frame a unit's drag shows on a cell with these marks (MapGridView's
  // bits), or none: the cell keeps its look.
  const engine::Sprite* UnitDragSprite(std::uint32_t marks) const;

 protected:
  // Lit between a drag or a perk's aim and its end.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUnitDrag(const Unit& unit);
  void OnNewUnitDrag();
  void OnPerkTargets(const std::vector<Cell*>& cells, CellAvState state);
  void Light(const engine::Sprite& sprite);
  void Hide();
  std::uint32_t Marks();

  const MapGridView* board_ = nullptr;

  engine::Subscriptions subscriptions_{engine::bus()};
};
