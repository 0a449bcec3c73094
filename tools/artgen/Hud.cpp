#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddHud(Catalogue&) {}

}  // namespace artgen
