/*
 * Collects one reset callback per manager class at its first Publish; running them leaves the list
 * intact for later resets.
 */
#include "engine/Manager.h"

#include <vector>

namespace engine {

IManager* IManager::Instance = nullptr;

namespace {
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void IManager::RegisterReset(void (*reset)()) { Resets().push_back(reset); }

void IManager::ResetAllInstances() {
  for (auto reset : Resets()) reset();
}

}  // namespace engine
