// The parked objects of the pool: one first-in first-out queue per key,
// created empty on the key's first use and kept for the whole run.
#pragma once

#include <deque>
#include <map>

#include "core/units/UnitEnums.h"
#include "presentation/pools/PrefabClass.h"
#include "presentation/pools/PrefabUnitView.h"

// `queuedOf` marks an object while it waits in its queue, so that a second
// hand-back is told apart without searching the queue.
template <class Key, class Obj, Key Obj::*keyOf, bool Obj::*queuedOf>
class PrefabQueues {
 public:
  using Queue = std::deque<Obj*>;

  Queue& GetQueue(Key key) { return dictPool[key]; }
  // Into the queue of the object's own key, unless it is already there.
  void AddPrefab(Obj& obj) {
    if (obj.*queuedOf) return;
    GetQueue(obj.*keyOf).push_back(&obj);
    obj.*queuedOf = true;
  }
  bool HasPrefab(Key key) { return !GetQueue(key).empty(); }
  // The oldest object of the key, or nothing.
  Obj* GetPrefab(Key key) {
    Queue& q = GetQueue(key);
    if (q.empty()) return nullptr;
    Obj* obj = q.front();
    q.pop_front();
    obj->*queuedOf = false;
    return obj;
  }

  std::map<Key, Queue> dictPool;
};

using PrefabsPoolCollection = PrefabQueues<PrefabKinds, PrefabClass, &PrefabClass::kind, &PrefabClass::queued>;
using PrefabsPoolUnitsCollection =
    PrefabQueues<UnitKinds, PrefabUnitView, &PrefabUnitView::unitKind, &PrefabUnitView::queued>;
