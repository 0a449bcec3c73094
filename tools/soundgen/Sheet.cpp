/*
 * Draws the sheet into one image, a row of fixed height for each sound, from top to bottom.
 * DrawSheet sizes the canvas from the number of sounds, then for each row writes the name and
 * length, the waveform and the spectrogram side by side. Both plots squeeze the whole sound into
 * the same number of columns, so a column stands for the same moment in each, but its duration
 * differs from row to row. The spectrogram runs one Fft per column and turns levels into colours
 * through Heat. The helpers share only the image and the layout constants.
 */
#include "tools/soundgen/Sheet.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

namespace synth {
namespace {

// All sizes are pixels. The label column holds 16 characters at scale 2, since each takes 12
// pixels and the last needs only 10: 15 * 12 + 10 = 190.
constexpr int kRowHeight = 64;
constexpr int kGap = 6;
constexpr int kLabelWidth = 190;
constexpr int kPlotWidth = 520;
constexpr int kMargin = 8;
constexpr Rgb kBackground{22, 26, 34};
constexpr Rgb kPanel{12, 14, 18};

// 5x7 capitals, digits and a few signs; '#' is ink.
const char* Glyph(char c) {
  // Cells run row by row, five to a row, so index 7 is column 2 of row 1. A new sign must keep
  // that order, because Text works out positions from the index alone.
  switch (c) {
    case 'A': return " ### #   ##   #######   ##   ##   #";
    case 'B': return "#### #   ##   ##### #   ##   ##### ";
    case 'C': return " ### #   ##    #    #    #   # ### ";
    case 'D': return "#### #   ##   ##   ##   ##   ##### ";
    case 'E': return "######    #    #### #    #    #####";
    case 'F': return "######    #    #### #    #    #    ";
    case 'G': return " ### #   ##    # ####   ##   # ####";
    case 'H': return "#   ##   ##   #######   ##   ##   #";
    case 'I': return " ###   #    #    #    #    #   ### ";
    case 'J': return "  ###   #    #    #    ##   # ###  ";
    case 'K': return "#   ##  # # #  ##   # #  #  # #   #";
    case 'L': return "#    #    #    #    #    #    #####";
    case 'M': return "#   ### ### # ##   ##   ##   ##   #";
    case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
    case 'O': return " ### #   ##   ##   ##   ##   # ### ";
    case 'P': return "#### #   ##   ##### #    #    #    ";
    case 'Q': return " ### #   ##   ##   ## # ##  #  ## #";
    case 'R': return "#### #   ##   ##### # #  #  # #   #";
    case 'S': return " ### #   ##     ###     ##   # ### ";
    case 'T': return "#####  #    #    #    #    #    #  ";
    case 'U': return "#   ##   ##   ##   ##   ##   # ### ";
    case 'V': return "#   ##   ##   ##   ##   # # #   #  ";
    case 'W': return "#   ##   ##   ##   ## # ### ###   #";
    case 'X': return "#   ##   # # #   #   # # #   ##   #";
    case 'Y': return "#   ##   # # #   #    #    #    #  ";
    case 'Z': return "#####    #   #   #   #   #    #####";
    case '0': return " ### #   ##  ### # ###  ##   # ### ";
    case '1': return "  #   ##    #    #    #    #   ### ";
    case '2': return " ### #   #    #  ##  #   #    #####";
    case '3': return " ### #   #    #  ##     ##   # ### ";
    case '4': return "   #   ##  # # #  #######   #    # ";
    case '5': return "######    ####     #    ##   # ### ";
    case '6': return "  ##  #   #    #### #   ##   # ### ";
    case '7': return "#####    #   #   #    #    #    #  ";
    case '8': return " ### #   ##   # ### #   ##   # ### ";
    case '9': return " ### #   ##   # ####    #   #  ##  ";
    case '.': return "                              ##   ";
    case '-': return "                ###                ";
    // Text takes null as a blank cell, which is how spaces and signs without a glyph come out.
    default: return nullptr;
  }
}

// Letters are raised to capitals first, as Glyph knows no others. The cast to unsigned char
// matters: toupper is undefined for negative values, which a plain char can hold.
void Text(Image& img, int x, int y, const std::string& text, int scale, Rgb ink) {
  for (char c : text) {
    const char* g = Glyph(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (g) {
      const int cells = static_cast<int>(std::char_traits<char>::length(g));
      for (int i = 0; i < cells; ++i) {
        if (g[i] == '#') img.FillRect(x + (i % 5) * scale, y + (i / 5) * scale, scale, scale, ink);
      }
    }
    // Five columns of ink and one of space, moved past even when nothing was drawn, so words stay
    // apart.
    x += 6 * scale;
  }
}

// In-place radix-2 transform, not scaled afterwards. The size must be a power of two, since both
// the reordering and the doubling of len rely on it.
void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Puts the input in bit-reversed order, with j counting upward from the top bit. For n = 8, j
  // runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair such as 1 and 4 from being
  // swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Merges neighbouring transforms of half the length into ones of len, with wn stepping round the
  // unit circle.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * kPi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wn(1);
      for (std::size_t k = 0; k < len / 2; ++k, wn *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Dark blue through red and orange to pale yellow.
Rgb Heat(double v) {
  static constexpr Rgb stops[] = {{0, 0, 4}, {40, 11, 84}, {135, 33, 107}, {220, 72, 60}, {250, 160, 30},
                                  {252, 255, 164}};
  // Five spans lie between six stops. At v = 1 the product is 5, so the index is held at 4 and f
  // becomes 1, which gives the last stop without reading past it. For v = 0.5, i is 2 and f is
  // 0.5: (177, 52, 83).
  v = std::clamp(v, 0.0, 1.0) * 5;
  const int i = std::min(4, static_cast<int>(v));
  const double f = v - i;
  auto mix = [f](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * f); };
  return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

void Waveform(Image& img, int x0, int y0, const Buffer& s) {
  img.FillRect(x0, y0, kPlotWidth, kRowHeight, kPanel);
  img.FillRect(x0, y0 + kRowHeight / 2, kPlotWidth, 1, {60, 66, 80});
  const double perColumn = static_cast<double>(s.size()) / kPlotWidth;
  for (int c = 0; c < kPlotWidth; ++c) {
    const auto from = static_cast<std::size_t>(c * perColumn);
    // A sound with fewer samples than columns would give empty ranges, so each column takes at
    // least one sample.
    const auto to = std::max(from + 1, static_cast<std::size_t>((c + 1) * perColumn));
    // Starting at 0 makes every bar reach the silent level, and leaves a thin line for an empty
    // sound.
    float lo = 0, hi = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
      lo = std::min(lo, s[i]);
      hi = std::max(hi, s[i]);
    }
    const bool clips = hi >= 0.999f || lo <= -0.999f;
    // Maps +1 to the panel's first row and -1 to its last. A column from -0.5 to 0.5 covers rows
    // 15 to 47.
    const int top = y0 + static_cast<int>((1 - hi) * 0.5 * (kRowHeight - 1));
    const int bottom = y0 + static_cast<int>((1 - lo) * 0.5 * (kRowHeight - 1));
    img.FillRect(x0 + c, top, 1, bottom - top + 1, clips ? Rgb{255, 60, 60} : Rgb{79, 209, 197});
  }
}

void Spectrogram(Image& img, int x0, int y0, const Buffer& s) {
  constexpr std::size_t n = 1024;
  std::vector<double> window(n);
  // A Hann window fades both ends of the frame to zero, so the cut edges don't smear energy over
  // the other bins.
  for (std::size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1));
  for (int c = 0; c < kPlotWidth; ++c) {
    const auto centre = static_cast<std::ptrdiff_t>((c + 0.5) * static_cast<double>(s.size()) / kPlotWidth);
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Signed arithmetic, because frames near the start begin before sample 0. Whatever falls
      // outside the sound counts as silence.
      const std::ptrdiff_t at = centre - static_cast<std::ptrdiff_t>(n / 2) + static_cast<std::ptrdiff_t>(i);
      a[i] = at >= 0 && at < static_cast<std::ptrdiff_t>(s.size()) ? s[static_cast<std::size_t>(at)] * window[i] : 0.0;
    }
    Fft(a);
    for (int y = 0; y < kRowHeight; ++y) {
      // Equal steps down the panel are equal ratios: row 0 is 16 kHz, row 63 is 40 Hz, each about
      // 9 percent below the one above.
      const double hz = 16000 * std::pow(40.0 / 16000, static_cast<double>(y) / (kRowHeight - 1));
      const auto bin = std::min(n / 2 - 1, static_cast<std::size_t>(hz * n / kRate));
      // A full-scale sine peaks near n / 4 under this window, so dividing by that puts it at about
      // 0 dB. The tiny addend keeps silence away from log of zero.
      const double db = 20 * std::log10(std::abs(a[bin]) / (n / 4.0) + 1e-9);
      // The colour range spans 90 dB: -90 and below is darkest, -45 lands halfway.
      img.Set(x0 + c, y0 + y, Heat((db + 90) / 90));
    }
  }
}

}  // namespace

Image DrawSheet(const std::vector<NamedSound>& sounds) {
  const int width = kMargin * 4 + kLabelWidth + 2 * kPlotWidth;
  const int height = kMargin * 2 + static_cast<int>(sounds.size()) * (kRowHeight + kGap);
  Image img(width, height, kBackground);
  int y = kMargin;
  for (const NamedSound& s : sounds) {
    char length[32];
    std::snprintf(length, sizeof length, "%.2f S", Seconds(s.sound));
    Text(img, kMargin, y + 8, s.name, 2, {230, 232, 240});
    Text(img, kMargin, y + 36, length, 2, {140, 150, 170});
    Waveform(img, kMargin * 2 + kLabelWidth, y, s.sound);
    Spectrogram(img, kMargin * 3 + kLabelWidth + kPlotWidth, y, s.sound);
    y += kRowHeight + kGap;
  }
  return img;
}

}  // namespace synth
