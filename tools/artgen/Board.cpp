#include "tools/artgen/Catalogue.h"

namespace artgen {

void AddBoard(Catalogue&) {}

}  // namespace artgen
