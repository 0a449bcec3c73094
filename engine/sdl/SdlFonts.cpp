/*
 * Measures and renders text with SDL_ttf from two font files held in memory. A font is opened the
 * first time its size and weight are asked for and then stays open, so measuring and rendering
 * share the same handle. The order of teardown matters: open fonts read from the file bytes and
 * need the library running, so they are closed before either goes. The text buffer and the font
 * cache change even in const calls, without any locking.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdl {
namespace {

struct FontClose {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

// A text asked larger is drawn at this size; nothing in the game comes near.
constexpr int kLargestSize = 1024;

}  // namespace

struct SdlFonts::Impl {
  struct Face {
    std::filesystem::path file;
    std::vector<char> bytes;  // every size is opened from these
  };
  Face faces[2];  // regular, bold
  // Keyed by clamped size and weight. Declared after the faces, so it is destroyed before them and
  // no open font outlasts its bytes.
  std::map<std::pair<int, bool>, FontPtr> open;
  std::string scratch;  // SDL_ttf wants its text zero-terminated

  static Face Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + file.string());
    return {file, std::vector<char>(std::istreambuf_iterator<char>(in), {})};
  }

  TTF_Font* Font(int pixelSize, bool bold) {
    const int px = std::clamp(pixelSize, 1, kLargestSize);
    auto& slot = open[{px, bold}];
    // An empty slot is either new or left by a failed opening, which is then tried again.
    if (!slot) {
      const Face& face = faces[bold ? 1 : 0];
      // The stream refers to the bytes without copying them, so a face must not change once a font
      // is open.
      SDL_RWops* rw = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
      // The 1 hands the stream to SDL_ttf, which closes it along with the font.
      slot.reset(rw ? TTF_OpenFontRW(rw, 1, px) : nullptr);
      if (!slot) throw std::runtime_error("cannot read font " + face.file.string() + ": " + TTF_GetError());
    }
    return slot.get();
  }

  // The pointer holds only until the next call, which overwrites the same buffer.
  const char* Terminated(std::string_view text) {
    scratch.assign(text);
    return scratch.c_str();
  }
};

SdlFonts::SdlFonts(const FontFiles& files) : impl_(std::make_unique<Impl>()) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  try {
    impl_->faces[0] = Impl::Read(files.regular);
    impl_->faces[1] = Impl::Read(files.bold);
    // Opening one size proves the file is a font.
    impl_->Font(16, false);
    impl_->Font(16, true);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the same teardown is done here,
    // fonts before library.
    impl_.reset();
    TTF_Quit();
    throw;
  }
}

SdlFonts::~SdlFonts() {
  impl_.reset();
  TTF_Quit();
}

float SdlFonts::Width(std::string_view utf8, int pixelSize, bool bold) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(impl_->Font(pixelSize, bold), impl_->Terminated(utf8), &w, &h);
  return static_cast<float>(w);
}

float SdlFonts::LineHeight(int pixelSize, bool bold) const {
  return static_cast<float>(TTF_FontLineSkip(impl_->Font(pixelSize, bold)));
}

float SdlFonts::Ascent(int pixelSize, bool bold) const {
  return static_cast<float>(TTF_FontAscent(impl_->Font(pixelSize, bold)));
}

SDL_Surface* SdlFonts::Render(std::string_view utf8, int pixelSize, bool bold) const {
  // Text without width is turned away here, so SDL_ttf is not asked to render an empty surface.
  if (Width(utf8, pixelSize, bold) <= 0) return nullptr;
  return TTF_RenderUTF8_Blended(impl_->Font(pixelSize, bold), impl_->Terminated(utf8), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine::sdl
