#include "core/perks/PerksCommands.h"

#include <stdexcept>

#include "core/flow/PerksManager.h"
#include "core/flow/PlayerManager.h"

namespace PerksCommands {
namespace {

// The perk's checker, when it may be fired now as a perk of `type`; the
// turn is claimed by the caller's last test.
IPerkChecker* Usable(PerksKinds perk, PerkTypes type) {
  const sPerk& row = PerksManager::Instance()->dict->Get(perk);
  if (row.type != type) {
    throw std::logic_error("perk " + std::to_string(static_cast<int>(perk)) + " fired as the other type");
  }
  if (!PlayerManager::Instance()->player->perks.Get(perk).isActive || !row.checker->IsAv()) return nullptr;
  return row.checker.get();
}

}  // namespace

bool UseLocal(PerksKinds perk, Cell& cell) {
  IPerkChecker* checker = Usable(perk, PerkTypes::Local);
  if (!checker || !checker->HasTarget(cell) || !PlayerManager::Instance()->TryBeginTurnEnd()) return false;
  PlayerManager::Instance()->player->perks.OnUse(perk);
  checker->Do(cell);
  return true;
}

bool UseCommon(PerksKinds perk) {
  IPerkChecker* checker = Usable(perk, PerkTypes::Common);
  if (!checker || !PlayerManager::Instance()->TryBeginTurnEnd()) return false;
  checker->Do();
  PlayerManager::Instance()->player->perks.OnUse(perk);
  return true;
}

}  // namespace PerksCommands
