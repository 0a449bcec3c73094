#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddScreens(Catalogue&) {}

}  // namespace artgen
