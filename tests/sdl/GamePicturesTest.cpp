// Every picture the game asks for loads through the renderer from the
// folders the game searches.
#include <gtest/gtest.h>

#include "presentation/assets/GameArt.h"
#include "tests/sdl/support/Screenshots.h"

namespace {

TEST(GamePictures, EveryPathTheGameAsksForRasterises) {
  shots::ScopedRoots roots(shots::GameRoots());
  shots::OffscreenScreen screen({64, 64});
  const std::vector<std::string> paths = GameArt::AllResourcePaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    EXPECT_NO_THROW(screen.renderer().Prepare(engine::InternSprite(path), 48, 48)) << path;
    EXPECT_GT(screen.renderer().SpriteAspect(engine::InternSprite(path)), 0) << path;
  }
  EXPECT_EQ(screen.renderer().rasterCount(), paths.size());
}

}  // namespace
