/*
 * Loads pictures into tightly packed RGBA buffers and saves such buffers as PNG. An SVG has its
 * target size checked, is read whole into memory, rasterised by SDL_image and copied out of the
 * SDL surface. For the stretched form the root tag is first parsed and rewritten in memory, so the
 * file on disk stays as it is; the aspect query uses the same parser but rasterises nothing.
 * Surfaces sit in an owning pointer, so an exception on the way still frees them.
 */
#include "engine/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {
namespace {

// unique_ptr calls this only for a non-null surface, so an empty SurfacePtr needs no special case.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Call this straight after the SDL or SDL_image call that failed: IMG_GetError returns the last
// recorded error, which a later failure would overwrite.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& file) {
  throw std::runtime_error(std::string(what) + " " + file.string() + ": " + IMG_GetError());
}

void CheckSize(const std::filesystem::path& file, int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("cannot rasterise " + file.string() + " to an empty size");
  }
  // A side of exactly 8192 is accepted; at 8192 x 8192 the RGBA buffer takes 8192 * 8192 * 4 =
  // 268435456 bytes.
  if (width > kMaxRasterSide || height > kMaxRasterSide) {
    throw std::invalid_argument("cannot rasterise " + file.string() + " at " + std::to_string(width) + " x " +
                                std::to_string(height) + ": more than " + std::to_string(kMaxRasterSide) +
                                " pixels a side");
  }
}

// The rasteriser's byte order is its own business: always hand out RGBA.
// Pixels already in that order are copied once, not converted first.
RgbaImage ToRgba(SurfacePtr loaded, const std::filesystem::path& file) {
  // The format is read at once, so callers must rule out a null surface before handing it over.
  SurfacePtr rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                        ? std::move(loaded)
                        : SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Frees the unconverted surface before the image buffer is allocated. After the move above it is
  // already empty and this does nothing.
  loaded.reset();
  if (!rgba) Fail("cannot convert picture", file);
  // Sized from the surface, not from the size asked for, since a fitted picture can come back
  // smaller on one side.
  RgbaImage image(rgba->w, rgba->h);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because SDL may pad its rows: pitch is the distance between row starts and
    // can exceed w * 4, while RgbaImage has no padding.
    std::memcpy(image.At(0, y), src + static_cast<std::size_t>(y) * rgba->pitch, row);
  }
  return image;
}

// The file's text, refused before it is read when it is too large to be one
// of the game's pictures.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open picture " + file.string());
  std::error_code ec;
  // The error_code overload keeps a failed size query from throwing an exception of its own.
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxPictureBytes) {
    throw std::runtime_error("picture too large to draw: " + file.string() + " is " + std::to_string(size >> 10) +
                             " KB, and a picture may be " + std::to_string(kMaxPictureBytes >> 10) + " KB at most");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream reads svg in place without copying it, so the string has to stay alive and unchanged
// until the close below. Empty text yields no stream and is reported as unreadable.
SurfacePtr LoadSized(const std::string& svg, const std::filesystem::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) Fail("cannot read picture", file);
  // The drawing keeps its proportions: one of 512 x 64 asked at 128 x 128 comes back 128 x 16.
  // This call leaves rw open, so it is closed by hand before the null check can throw.
  SurfacePtr loaded(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!loaded) Fail("cannot read picture", file);
  return loaded;
}

// The root <svg ...> start tag, as its attributes in order.
struct RootTag {
  std::size_t begin = 0, end = 0;  // of the whole tag, '>' included
  std::vector<std::pair<std::string, std::string>> attributes;

  // The pointer leads into attributes and is good only while this tag lives unchanged. With a
  // repeated name the first one wins.
  const std::string* Find(std::string_view name) const {
    for (const auto& [n, v] : attributes) {
      if (n == name) return &v;
    }
    return nullptr;
  }
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A small scanner, not an XML parser: it gives up with nullopt on an unquoted value or an
// unfinished tag. For "<svg width='9'>" it finds '=' at 10 and the closing quote at 13, stores
// width as 9, and ends with begin 0 and end 15.
std::optional<RootTag> FindRoot(std::string_view svg) {
  std::size_t at = 0;
  while ((at = svg.find("<svg", at)) != std::string_view::npos) {
    // The character after the name must end it, so an element whose name merely starts with "svg"
    // is passed over.
    if (at + 4 < svg.size() && (IsSpace(svg[at + 4]) || svg[at + 4] == '>' || svg[at + 4] == '/')) break;
    at += 4;
  }
  if (at == std::string_view::npos) return std::nullopt;
  RootTag tag;
  tag.begin = at;
  std::size_t i = at + 4;
  while (i < svg.size()) {
    while (i < svg.size() && IsSpace(svg[i])) ++i;
    if (i >= svg.size()) return std::nullopt;
    if (svg[i] == '>' || svg[i] == '/') {
      const std::size_t close = svg.find('>', i);
      if (close == std::string_view::npos) return std::nullopt;
      tag.end = close + 1;
      return tag;
    }
    const std::size_t eq = svg.find('=', i);
    if (eq == std::string_view::npos || eq + 1 >= svg.size()) return std::nullopt;
    const char quote = svg[eq + 1];
    if (quote != '"' && quote != '\'') return std::nullopt;
    // Searching for the same quote that opened the value lets it contain '>', '/' or the other
    // kind of quote.
    const std::size_t valueEnd = svg.find(quote, eq + 2);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    std::string_view name = svg.substr(i, eq - i);
    while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
    tag.attributes.emplace_back(std::string(name), std::string(svg.substr(eq + 2, valueEnd - eq - 2)));
    i = valueEnd + 1;
  }
  return std::nullopt;
}

// The leading numbers of an attribute ("0 0 512 64", "256px").
std::vector<float> Numbers(const std::string& value) {
  std::vector<float> out;
  const char* p = value.data();
  const char* end = p + value.size();
  while (p < end) {
    while (p < end && (IsSpace(*p) || *p == ',')) ++p;
    float v = 0;
    const auto [next, ec] = std::from_chars(p, end, v);
    // Text that is not a number ends the list but keeps what was read before it, so "auto" gives
    // an empty list and "256px" gives just 256.
    if (ec != std::errc()) break;
    out.push_back(v);
    p = next;
    while (p < end && *p != ',' && !IsSpace(*p)) ++p;  // a unit
  }
  return out;
}

// The drawing's own width and height: its viewBox, else its size.
std::optional<std::pair<float, float>> NaturalSize(const RootTag& tag) {
  if (const std::string* box = tag.Find("viewBox")) {
    const auto n = Numbers(*box);
    // The first two numbers are the origin and play no part in the size. An incomplete or
    // non-positive box falls through to width and height.
    if (n.size() == 4 && n[2] > 0 && n[3] > 0) return std::pair{n[2], n[3]};
  }
  const std::string* w = tag.Find("width");
  const std::string* h = tag.Find("height");
  if (w && h) {
    const auto nw = Numbers(*w), nh = Numbers(*h);
    if (!nw.empty() && !nh.empty() && nw[0] > 0 && nh[0] > 0) return std::pair{nw[0], nh[0]};
  }
  return std::nullopt;
}

}  // namespace

RgbaImage RasterizeSvg(const std::filesystem::path& file, int width, int height) {
  CheckSize(file, width, height);
  return ToRgba(LoadSized(ReadText(file), file, width, height), file);
}

RgbaImage RasterizeSvgFilled(const std::filesystem::path& file, int width, int height) {
  CheckSize(file, width, height);
  const std::string svg = ReadText(file);
  const auto root = FindRoot(svg);
  const auto natural = root ? NaturalSize(*root) : std::nullopt;
  // A drawing that gives no size of its own cannot be stretched: fit it.
  if (!natural) return ToRgba(LoadSized(svg, file, width, height), file);

  // The same drawing told to fill the asked size exactly.
  std::string tag = "<svg";
  for (const auto& [name, value] : root->attributes) {
    // These four are written afresh below; keeping the old ones would give the tag duplicate
    // attributes.
    if (name == "width" || name == "height" || name == "preserveAspectRatio" || name == "viewBox") continue;
    tag += " " + name + "=\"" + value + "\"";
  }
  const std::string viewBox = root->Find("viewBox")
                                  ? *root->Find("viewBox")
                                  : "0 0 " + std::to_string(natural->first) + " " + std::to_string(natural->second);
  // With the root's size equal to the size asked for, the fit in LoadSized has nothing left to
  // shrink, and "none" lets the two axes scale separately. A 512 x 64 drawing asked at 128 x 128
  // thus fills all of it instead of 128 x 16.
  tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" + viewBox +
         "\" preserveAspectRatio=\"none\">";
  const std::string stretched = svg.substr(0, root->begin) + tag + svg.substr(root->end);
  return ToRgba(LoadSized(stretched, file, width, height), file);
}

float SvgAspect(const std::filesystem::path& file) {
  const std::string svg = ReadText(file);
  const auto root = FindRoot(svg);
  const auto natural = root ? NaturalSize(*root) : std::nullopt;
  // A viewBox of "0 0 512 64" gives 8. NaturalSize returns only positive sizes, so the division
  // never meets a zero height.
  return natural ? natural->first / natural->second : 0.0f;
}

void WritePng(const RgbaImage& image, const std::filesystem::path& file) {
  // The surface below borrows the pixels with a row length of width * 4, so a shorter buffer would
  // be read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    throw std::invalid_argument("cannot write an empty or malformed image to " + file.string());
  }
  // SDL only reads through this pointer when saving.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) Fail("cannot prepare image for", file);
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) Fail("cannot write", file);
}

RgbaImage ReadImage(const std::filesystem::path& file) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) Fail("cannot read image", file);
  return ToRgba(std::move(loaded), file);
}

}  // namespace engine::sdl
