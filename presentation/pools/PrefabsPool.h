// The pool of scene objects that come and go during play. Its own object is
// where parked objects wait, inactive, in one queue per kind; a request takes
// the oldest parked object of its kind or makes a new one. Nothing pooled is
// ever destroyed. Unit figures are pooled by unit kind and made from their
// resource path; a handed-back figure is queued 0.3 s later.
//
//   assets.Add<UnitAnimation>(PrefabKinds::AnimHeal, BuildHealEffect);  // scene set-up
//   factory.loader.Register("UnitAnims/Humans/1/Human1", BuildHuman1);  // one per figure
//
//   auto& fx = pool.GetPrefab<UnitAnimation>(PrefabKinds::AnimHeal);
//   fx.gameObject().SetParent(&host, false);  // the taker places and shows it
//   fx.gameObject().SetActive(true);
//   fx.Free();                                // back in its queue
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/units/IUnitView.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "presentation/pools/PrefabClass.h"
#include "presentation/pools/PrefabUnitView.h"
#include "presentation/pools/PrefabsAssets.h"
#include "presentation/pools/PrefabsPoolCollection.h"

class PrefabsPool : public engine::Component, public IUnitViewPool {
 public:
  static constexpr float kFigureReturnDelay = 0.3f;

  PrefabsAssets* assets = nullptr;  // set by the scene: the manager's
  PrefabsPoolCollection poolKinds;
  PrefabsPoolUnitsCollection poolUnits;

  // An object of `kind` as a T, inactive under the pool: the oldest parked
  // one, or a new one from the kind's template. A kind without a template, or
  // whose template makes no T, throws and takes nothing out of its queue.
  template <class T>
  T& GetPrefab(PrefabKinds kind) {
    static_assert(std::is_class_v<T>);
    PrefabClass& obj = Take(
        kind, [](PrefabClass& p) { return dynamic_cast<T*>(&p) != nullptr; }, typeid(T));
    return dynamic_cast<T&>(obj);
  }
  // A figure of `kind`, inactive under the pool: the oldest queued one, or a
  // new one made from the kind's resource path.
  PrefabUnitView& GetPrefab(UnitKinds kind);

  // Parks the object (its world position kept) and queues it once.
  void OnPrefabFreeKind(PrefabClass& obj);
  // Parks and resets the figure and stops its animation; it is deactivated
  // and queued once, 0.3 s after its first hand-back.
  void OnPrefabUnitFreeKind(PrefabUnitView& figure);
  // Hands back every pooled object on `root` and beneath it, inactive ones
  // included, `root` first, then depth first.
  void SwitchOffDinPrefabs(engine::GameObject& root);

  IUnitView& TakeUnitView() override { return GetPrefab<IUnitView>(PrefabKinds::UnitView); }
  void ReturnUnitView(IUnitView& view) override;

 private:
  PrefabClass& Take(PrefabKinds kind, bool (*isWanted)(PrefabClass&), const std::type_info& wanted);
  PrefabClass& Make(const PrefabTemplate& tpl);
  engine::Routine FinishAnims(PrefabUnitView* figure);
  // The pooled part the pool made on `obj`, or none.
  PrefabClass* MadeOn(const engine::GameObject& obj) const {
    const auto it = made_.find(&obj);
    return it == made_.end() ? nullptr : it->second.part;
  }
  // `obj` is the part the pool made for its kind's template.
  bool IsMadeAs(const PrefabClass& obj) const {
    const auto it = made_.find(&obj.gameObject());
    return it != made_.end() && it->second.part == &obj && it->second.kind == obj.kind;
  }
  void CollectMade(engine::GameObject& obj, std::vector<PrefabClass*>& out) const;

  // Every part the pool made, by its object: a unit view is handed back
  // many times a battle, and finding its pooled parts by a type test on
  // every component beneath it cost more than the rest of the hand-back.
  // Pooled objects are never destroyed, so the entries stay good.
  struct Made {
    PrefabClass* part;
    PrefabKinds kind;
  };
  std::unordered_map<const engine::GameObject*, Made> made_;
  // The parts being handed back; nested hand-backs stack theirs after them.
  std::vector<PrefabClass*> handing_;

  // Figures on their way back: a second hand-back meanwhile starts no second
  // timer, which would otherwise hide the figure from its next user. A few
  // at a time: a list that keeps its room, not a set that allocates.
  std::vector<PrefabUnitView*> returning_;
};
