// The game's fonts through SDL_ttf: DejaVu Sans and DejaVu Sans Bold (Latin
// and Cyrillic), each opened once per pixel size. They measure for the text
// layout and render the runs the renderer caches.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/TextLayout.h"

struct SDL_Surface;

namespace engine::sdl {

struct FontFiles {
  std::filesystem::path regular{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
  std::filesystem::path bold{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
};

class SdlFonts : public ITextMeasurer {
 public:
  // Reads both files now: a missing or unreadable font throws naming it.
  explicit SdlFonts(const FontFiles& files = {});
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  float Width(std::string_view utf8, int pixelSize, bool bold) const override;
  float LineHeight(int pixelSize, bool bold) const override;
  float Ascent(int pixelSize, bool bold) const override;

  // The run in white, its coverage in alpha, one line high with the baseline
  // at Ascent; null when it has no width. The caller frees it.
  SDL_Surface* Render(std::string_view utf8, int pixelSize, bool bold) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
