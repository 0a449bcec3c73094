#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddUi(Catalogue&) {}

}  // namespace artgen
