#include "presentation/pools/PrefabsPool.h"

#include <algorithm>
#include <stdexcept>

#include "presentation/pools/PrefabsManager.h"

namespace {

[[noreturn]] void WrongClass(PrefabKinds kind, const std::string& made, const std::type_info& wanted) {
  throw std::logic_error("the pooled kind " + to_string(kind) + " makes a " + made + ", not a " +
                         PrefabsAssets::ClassName(wanted));
}

}  // namespace

PrefabClass& PrefabsPool::Take(PrefabKinds kind, bool (*isWanted)(PrefabClass&), const std::type_info& wanted) {
  auto& queue = poolKinds.GetQueue(kind);
  if (!queue.empty()) {
    // Queued objects are all of their kind's class (checked on the way in), so
    // a wrong request is refused before it takes anything out.
    if (!isWanted(*queue.front())) WrongClass(kind, assets->GetPrefab(kind)->className, wanted);
    return *poolKinds.GetPrefab(kind);
  }
  const PrefabTemplate* tpl = assets ? assets->GetPrefab(kind) : nullptr;
  if (!tpl) throw std::logic_error("no template for the pooled kind " + to_string(kind));
  PrefabClass& obj = Make(*tpl);
  if (!isWanted(obj)) {
    // Parked, not lost: it serves the next request of the right class.
    poolKinds.AddPrefab(obj);
    WrongClass(kind, tpl->className, wanted);
  }
  return obj;
}

PrefabClass& PrefabsPool::Make(const PrefabTemplate& tpl) {
  engine::GameObject& obj = gameObject().scene().CreateObject(tpl.className, &gameObject());
  // Inactive while the template builds it, as a parked object would be.
  obj.SetActive(false);
  if (tpl.make) tpl.make(obj);
  auto* made = obj.GetComponent<PrefabClass>();
  if (!made || !tpl.isMade(*made)) {
    throw std::logic_error("the template of the pooled kind " + to_string(tpl.kind) + " makes no " + tpl.className);
  }
  // A hand-back finds pooled parts by the objects the pool made: a template
  // may take other pooled objects, but makes no pooled part of its own.
  for (PrefabClass* p : obj.GetComponentsInChildren<PrefabClass>(true)) {
    if (p != made && MadeOn(p->gameObject()) != p) {
      throw std::logic_error("the template of the pooled kind " + to_string(tpl.kind) + " makes a second pooled part");
    }
  }
  made->kind = tpl.kind;
  made_.emplace(&obj, Made{made, tpl.kind});
  return *made;
}

PrefabUnitView& PrefabsPool::GetPrefab(UnitKinds kind) {
  if (PrefabUnitView* figure = poolUnits.GetPrefab(kind)) return *figure;
  PrefabsManager* manager = PrefabsManager::Instance();
  TempPrefabObjectsFactory* factory = manager ? manager->tempPrefabObjects : nullptr;
  if (!factory) throw std::logic_error("unit figures need the prefabs manager and its factory");
  return factory->GetPrefab(kind, gameObject());
}

void PrefabsPool::OnPrefabFreeKind(PrefabClass& obj) {
  // What the pool made, its kind's template made; anything else is checked.
  if (!IsMadeAs(obj)) {
    const PrefabTemplate* tpl = assets ? assets->GetPrefab(obj.kind) : nullptr;
    if (!tpl || !tpl->isMade(obj)) {
      throw std::logic_error("an object handed back as the pooled kind " + to_string(obj.kind) +
                             " was not made by its template");
    }
  }
  obj.gameObject().SetParent(&gameObject(), true);
  obj.gameObject().SetActive(false);
  poolKinds.AddPrefab(obj);
}

void PrefabsPool::OnPrefabUnitFreeKind(PrefabUnitView& figure) {
  engine::Transform& t = figure.transform();
  t.SetParent(&transform(), true);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  t.SetLocalRotation(0);
  if (std::find(returning_.begin(), returning_.end(), &figure) == returning_.end()) {
    returning_.push_back(&figure);
    StartRoutine(FinishAnims(&figure));
  } else if (figure.anim) {
    figure.anim->Stop();
  }
}

engine::Routine PrefabsPool::FinishAnims(PrefabUnitView* figure) {
  if (figure->anim) figure->anim->Stop();
  co_await engine::Wait{kFigureReturnDelay};
  std::erase(returning_, figure);
  figure->gameObject().SetActive(false);
  poolUnits.AddPrefab(*figure);
}

void PrefabsPool::CollectMade(engine::GameObject& obj, std::vector<PrefabClass*>& out) const {
  if (PrefabClass* p = MadeOn(obj)) out.push_back(p);
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) CollectMade(obj.Child(i), out);
}

void PrefabsPool::SwitchOffDinPrefabs(engine::GameObject& root) {
  // Found first, then handed back: a hand-back moves the object. By index,
  // since a nested hand-back may grow the list.
  const std::size_t from = handing_.size();
  CollectMade(root, handing_);
  const std::size_t to = handing_.size();
  struct Unwind {
    std::vector<PrefabClass*>& list;
    std::size_t from;
    ~Unwind() { list.resize(from); }
  } unwind{handing_, from};
  for (std::size_t i = from; i < to; ++i) {
    PrefabClass* p = handing_[i];
    p->gameObject().SetActive(false);
    OnPrefabFreeKind(*p);
  }
}

void PrefabsPool::ReturnUnitView(IUnitView& view) {
  PrefabClass* pooled = MadeOn(view.gameObject());
  if (!pooled) throw std::logic_error("a unit view handed back that no pool made");
  SwitchOffDinPrefabs(view.gameObject());
  // Already queued by now: this only parks it again.
  OnPrefabFreeKind(*pooled);
}
