#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddRanksAndModes(Catalogue&) {}

}  // namespace artgen
