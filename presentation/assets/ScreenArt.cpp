/*
 * Gathers the path of each screen picture into a list built afresh per call.
 */
#include "presentation/assets/ScreenArt.h"

namespace ScreenArt {

std::vector<std::string> Paths() {
  return {kLoadingBackground.path, kLoadingBarBack.path, kLoadingBarFill.path, kMenuBackground.path};
}

}  // namespace ScreenArt
