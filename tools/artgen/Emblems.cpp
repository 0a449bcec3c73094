#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddPerksAndSciences(Catalogue&) {}

}  // namespace artgen
