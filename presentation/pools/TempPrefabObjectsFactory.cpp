#include "presentation/pools/TempPrefabObjectsFactory.h"

#include <stdexcept>

PrefabUnitView& TempPrefabObjectsFactory::GetPrefab(UnitKinds kind, engine::GameObject& parent) {
  const std::string& path = pathCollection.GetPath(kind);
  engine::GameObject& obj = loader.GetPrefab(path, parent);
  auto* figure = obj.GetComponent<PrefabUnitView>();
  if (!figure) throw std::logic_error("the resource at " + path + " is not a unit figure");
  // The path names the kind; the figure goes back to that kind's queue.
  figure->unitKind = kind;
  return *figure;
}
