/*
 * Indexes the listed templates by kind and supplies readable class names for the pool's error
 * messages.
 */
#include "presentation/pools/PrefabsAssets.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

// Meant to run once: the lookup is not cleared first, so a second run would meet its own entries
// and throw.
void PrefabsAssets::Initialize() {
  for (const PrefabTemplate& t : prefabsKinds) {
    if (!dictionaryKinds.emplace(t.kind, t).second) {
      throw std::logic_error("two templates of the pooled kind " + to_string(t.kind));
    }
  }
}

const PrefabTemplate* PrefabsAssets::GetPrefab(PrefabKinds kind) const {
  auto it = dictionaryKinds.find(kind);
  return it == dictionaryKinds.end() ? nullptr : &it->second;
}

std::string PrefabsAssets::ClassName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, so it is released with free.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string to_string(PrefabKinds kind) { return std::to_string(static_cast<int>(kind)); }
