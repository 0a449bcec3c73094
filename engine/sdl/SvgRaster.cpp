#include "engine/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::sdl {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file) {
  throw std::runtime_error(std::string(what) + " " + file.string() + ": " + IMG_GetError());
}

}  // namespace

RgbaImage RasterizeSvg(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("cannot rasterise " + file.string() + " to an empty size");
  }
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) Fail("cannot open picture", file);
  SurfacePtr loaded(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!loaded) Fail("cannot read picture", file);

  // The rasteriser's byte order is its own business: always hand out RGBA.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) Fail("cannot convert picture", file);

  RgbaImage image(rgba->w, rgba->h);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.At(0, y), src + static_cast<std::size_t>(y) * rgba->pitch, row);
  }
  return image;
}

void WritePng(const RgbaImage& image, const std::filesystem::path& file) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    throw std::invalid_argument("cannot write an empty or malformed image to " + file.string());
  }
  // SDL only reads through this pointer when saving.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) Fail("cannot prepare image for", file);
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) Fail("cannot write", file);
}

}  // namespace engine::sdl
