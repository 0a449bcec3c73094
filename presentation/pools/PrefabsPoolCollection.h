// The parked objects of the pool: one first-in first-out queue per key,
// created empty on the key's first use and kept for the whole run.
#pragma once

#include <algorithm>
#include <deque>
#include <map>

#include "core/units/UnitEnums.h"
#include "presentation/pools/PrefabClass.h"
#include "presentation/pools/PrefabUnitView.h"

template <class Key, class Obj, Key Obj::*keyOf>
class PrefabQueues {
 public:
  using Queue = std::deque<Obj*>;

  Queue& GetQueue(Key key) { return dictPool[key]; }
  // Into the queue of the object's own key, unless it is already there.
  void AddPrefab(Obj& obj) {
    Queue& q = GetQueue(obj.*keyOf);
    if (std::find(q.begin(), q.end(), &obj) == q.end()) q.push_back(&obj);
  }
  bool HasPrefab(Key key) { return !GetQueue(key).empty(); }
  // The oldest object of the key, or nothing.
  Obj* GetPrefab(Key key) {
    Queue& q = GetQueue(key);
    if (q.empty()) return nullptr;
    Obj* obj = q.front();
    q.pop_front();
    return obj;
  }

  std::map<Key, Queue> dictPool;
};

using PrefabsPoolCollection = PrefabQueues<PrefabKinds, PrefabClass, &PrefabClass::kind>;
using PrefabsPoolUnitsCollection = PrefabQueues<UnitKinds, PrefabUnitView, &PrefabUnitView::unitKind>;
