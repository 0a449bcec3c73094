#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddEffects(Catalogue&) {}

}  // namespace artgen
