// The templates of the pooled kinds, as the scene lists them, and the lookup
// by kind built from that list.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/units/PrefabKinds.h"
#include "engine/Scene.h"
#include "presentation/pools/PrefabClass.h"

// A template together with the class of the object it makes, so that a
// request for the wrong class fails before any object is taken.
struct PrefabTemplate {
  PrefabKinds kind;
  engine::Template make;  // fills the object; its root must carry the class
  std::string className;
  bool (*isMade)(const PrefabClass&);  // the object is of that class
};

class PrefabsAssets : public engine::Component {
 public:
  std::vector<PrefabTemplate> prefabsKinds;
  std::map<PrefabKinds, PrefabTemplate> dictionaryKinds;  // built by Initialize

  // Lists a template whose object carries a C on its root; the scene lists
  // every template before the manager initialises.
  template <class C>
  void Add(PrefabKinds kind, engine::Template make) {
    static_assert(std::is_base_of_v<PrefabClass, C>);
    prefabsKinds.push_back({kind, std::move(make), ClassName(typeid(C)),
                            [](const PrefabClass& p) { return dynamic_cast<const C*>(&p) != nullptr; }});
  }

  // Builds the lookup in list order; a second template of one kind throws.
  void Initialize();
  // Nothing when the kind has no template.
  const PrefabTemplate* GetPrefab(PrefabKinds kind) const;

  static std::string ClassName(const std::type_info& type);
};

std::string to_string(PrefabKinds kind);
