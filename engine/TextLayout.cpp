/*
 * Turns tagged UTF-8 text into positioned runs of pixels. Parse first cuts the text into atoms,
 * stretches of one size held as byte offsets; these do not depend on the pixel size, so one parse
 * serves every attempt. Pass then places the atoms line by line: words go in at the running x, and
 * EndLine merges, measures and aligns the runs of a line. Finish shifts everything vertically once
 * the total height is known. With best fit, LayOutText repeats the pass at other sizes, each Run
 * starting afresh in the same output.
 */
#include "engine/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Bytes of the UTF-8 sequence a lead byte starts; a stray byte counts alone.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Needs i below the size. The result is clamped, so a sequence cut off at the end of the text
// stays inside it.
std::size_t NextCodePoint(std::string_view s, std::size_t i) {
  return std::min(s.size(), i + SequenceLength(static_cast<unsigned char>(s[i])));
}

// A stretch of the text in one size: a piece of a word, spaces, or a break.
struct Atom {
  enum class Kind { Word, Space, Break };
  Kind kind;
  std::uint32_t begin, end;
  float units;  // font size in the text's units
};

// Covers [from, to). A run of spaces is one atom but each newline is its own, so two newlines in a
// row give two breaks and thus an empty line; other characters, tabs included, belong to words.
void SplitAtoms(std::string_view text, std::size_t from, std::size_t to, float units, std::vector<Atom>& atoms) {
  std::size_t i = from;
  while (i < to) {
    const char c = text[i];
    std::size_t j = i + 1;
    Atom::Kind kind = Atom::Kind::Word;
    if (c == '\n') {
      kind = Atom::Kind::Break;
    } else if (c == ' ') {
      kind = Atom::Kind::Space;
      while (j < to && text[j] == ' ') ++j;
    } else {
      while (j < to && text[j] != ' ' && text[j] != '\n') ++j;
    }
    atoms.push_back({kind, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), units});
    i = j;
  }
}

// "<size=N>" opens a size and "</size>" closes the innermost one; anything
// else that looks like a tag is text.
void Parse(std::string_view text, float fontSize, std::vector<Atom>& atoms) {
  constexpr std::string_view kOpen = "<size=", kClose = "</size>";
  // The bottom entry is the text's own size and is never popped, so back() is valid and a stray
  // closing tag stays text.
  std::vector<float> sizes{fontSize};
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::string_view rest = text.substr(i);
      if (rest.starts_with(kOpen)) {
        const std::size_t gt = rest.find('>');
        float n = 0;
        if (gt != std::string_view::npos) {
          const char* first = rest.data() + kOpen.size();
          const char* last = rest.data() + gt;
          const auto [ptr, ec] = std::from_chars(first, last, n);
          // The number must fill the whole tag and be positive: size=20 opens a size, while
          // size=20px is left as text.
          if (ec == std::errc() && ptr == last && n > 0) {
            SplitAtoms(text, start, i, sizes.back(), atoms);
            sizes.push_back(n);
            i += gt + 1;
            start = i;
            continue;
          }
        }
      } else if (rest.starts_with(kClose) && sizes.size() > 1) {
        SplitAtoms(text, start, i, sizes.back(), atoms);
        sizes.pop_back();
        i += kClose.size();
        start = i;
        continue;
      }
    }
    ++i;
  }
  SplitAtoms(text, start, text.size(), sizes.back(), atoms);
}

class Pass {
 public:
  Pass(std::string_view text, const TextStyle& style, Vec2 box, const ITextMeasurer& m, TextLayout& out)
      : text_(text), style_(style), box_(box), m_(m), out_(out) {}

  // Lays the atoms out with the text's own size at `pixelSize`.
  void Run(const std::vector<Atom>& atoms, int pixelSize) {
    out_.runs.clear();
    out_.lines.clear();
    out_.pixelSize = pixelSize;
    // Tagged sizes shrink along with the text's own: with fontSize 32 and pixelSize 16 the scale
    // is 0.5, and a tagged 20 becomes 10 pixels.
    scale_ = static_cast<float>(pixelSize) / style_.fontSize;
    brokeWord_ = false;
    y_ = 0;
    maxWidth_ = 0;
    BeginLine();
    std::size_t i = 0;
    while (i < atoms.size()) {
      const Atom& a = atoms[i];
      if (a.kind == Atom::Kind::Break) {
        EndLine();
        BeginLine();
        ++i;
      } else if (a.kind == Atom::Kind::Space) {
        // Spaces wait until a word follows; those before a break or the end of the text are
        // dropped, so they do not affect alignment.
        pending_.push_back(&a);
        ++i;
      } else {
        // Adjacent word atoms were parted only by tags, so they are wrapped as one word.
        std::size_t j = i;
        while (j < atoms.size() && atoms[j].kind == Atom::Kind::Word) ++j;
        PlaceWord(atoms, i, j);
        i = j;
      }
    }
    EndLine();
    Finish();
  }

  bool Fits() const {
    return !brokeWord_ && maxWidth_ <= box_.x + 0.01f && y_ <= box_.y + 0.01f;
  }

 private:
  int PixelsOf(const Atom& a) const { return std::max(1, static_cast<int>(std::lround(a.units * scale_))); }
  float WidthOf(std::uint32_t begin, std::uint32_t end, int px) const {
    return m_.Width(text_.substr(begin, end - begin), px, style_.bold);
  }
  float WidthOf(const Atom& a) const { return WidthOf(a.begin, a.end, PixelsOf(a)); }

  void BeginLine() {
    lineFirst_ = out_.runs.size();
    x_ = 0;
    pending_.clear();
  }

  void Emit(std::uint32_t begin, std::uint32_t end, int px, float width) {
    out_.runs.push_back({begin, end - begin, px, x_, 0, width});
    x_ += width;
  }

  void PlaceWord(const std::vector<Atom>& atoms, std::size_t from, std::size_t to) {
    float word = 0;
    for (std::size_t k = from; k < to; ++k) word += WidthOf(atoms[k]);
    float spaces = 0;
    for (const Atom* s : pending_) spaces += WidthOf(*s);
    // With a box of 100, x_ at 60, a space of 8 and a word of 40, the sum is 108 and the word
    // opens the next line. A word wider than the whole box is then broken up below.
    if (style_.wrap && x_ + spaces + word > box_.x && (HasContent() || !pending_.empty())) {
      // The spaces before a wrapped word go with the break.
      if (HasContent()) {
        EndLine();
        BeginLine();
      }
      pending_.clear();
    } else {
      for (const Atom* s : pending_) Emit(s->begin, s->end, PixelsOf(*s), WidthOf(*s));
      pending_.clear();
    }
    if (!style_.wrap || x_ + word <= box_.x) {
      for (std::size_t k = from; k < to; ++k) Emit(atoms[k].begin, atoms[k].end, PixelsOf(atoms[k]), WidthOf(atoms[k]));
      return;
    }
    for (std::size_t k = from; k < to; ++k) BreakPiece(atoms[k]);
  }

  // As many code points as fit on the line, at least one on an empty line.
  void BreakPiece(const Atom& a) {
    const int px = PixelsOf(a);
    std::uint32_t pos = a.begin;
    while (pos < a.end) {
      std::uint32_t fit = pos;
      float fitWidth = 0;
      while (fit < a.end) {
        const auto next = static_cast<std::uint32_t>(NextCodePoint(text_.substr(0, a.end), fit));
        const float w = WidthOf(pos, next, px);
        // The first code point on an empty line is taken even when too wide, or the loop would
        // never advance. With code points 10 wide and a box of 35, seven of them split into 3, 3
        // and 1.
        if (x_ + w > box_.x && (fit > pos || HasContent())) break;
        fit = next;
        fitWidth = w;
      }
      if (fit > pos) {
        Emit(pos, fit, px, fitWidth);
        pos = fit;
      }
      if (pos < a.end) {
        brokeWord_ = true;
        EndLine();
        BeginLine();
      }
    }
  }

  bool HasContent() const { return out_.runs.size() > lineFirst_; }

  void EndLine() {
    // Neighbouring runs of one size with nothing between them become one.
    std::size_t last = lineFirst_;
    for (std::size_t k = lineFirst_ + 1; k < out_.runs.size(); ++k) {
      TextRun& prev = out_.runs[last];
      const TextRun& r = out_.runs[k];
      if (r.pixelSize == prev.pixelSize && prev.begin + prev.length == r.begin) {
        prev.length += r.length;
      } else {
        out_.runs[++last] = r;
      }
    }
    if (HasContent()) out_.runs.resize(last + 1);

    float x = 0, ascent = 0, height = 0;
    for (std::size_t k = lineFirst_; k < out_.runs.size(); ++k) {
      TextRun& r = out_.runs[k];
      // Measured again because a merged run's width may differ from the sum of its parts, with
      // kerning for example; x follows from the new widths.
      r.width = WidthOf(r.begin, r.begin + r.length, r.pixelSize);
      r.x = x;
      x += r.width;
      ascent = std::max(ascent, m_.Ascent(r.pixelSize, style_.bold));
      height = std::max(height, m_.LineHeight(r.pixelSize, style_.bold));
    }
    if (!HasContent()) height = m_.LineHeight(out_.pixelSize, style_.bold);
    height *= style_.lineSpacing;

    // Relies on the order of TextAnchor: the value % 3 is the column and the value / 3 the row, so
    // MiddleRight, 5, gives column 2 and row 1. A centred or right-aligned line wider than the box
    // gets a negative shift and overhangs on the left.
    const int column = static_cast<int>(style_.alignment) % 3;
    const float shift = column == 0 ? 0 : (box_.x - x) * (column == 1 ? 0.5f : 1.0f);
    for (std::size_t k = lineFirst_; k < out_.runs.size(); ++k) {
      TextRun& r = out_.runs[k];
      r.x += shift;
      // Puts the baselines level: with ascents of 32 and 20 in one line, the smaller run starts 12
      // lower.
      r.y = y_ + ascent - m_.Ascent(r.pixelSize, style_.bold);
    }
    out_.lines.push_back({static_cast<std::uint32_t>(lineFirst_), static_cast<std::uint32_t>(out_.runs.size() - lineFirst_),
                          y_, x, height});
    y_ += height;
    maxWidth_ = std::max(maxWidth_, x);
  }

  void Finish() {
    const int row = static_cast<int>(style_.alignment) / 3;
    const float shift = row == 0 ? 0 : (box_.y - y_) * (row == 1 ? 0.5f : 1.0f);
    for (TextRun& r : out_.runs) r.y += shift;
    out_.left = box_.x;
    out_.right = 0;
    for (TextLine& l : out_.lines) {
      l.y += shift;
      if (l.runCount == 0) continue;
      out_.left = std::min(out_.left, out_.runs[l.firstRun].x);
      out_.right = std::max(out_.right, out_.runs[l.firstRun].x + l.width);
    }
    // No line had a run, so left still holds the box's width.
    if (out_.left > out_.right) out_.left = out_.right = 0;
    out_.top = shift;
    out_.bottom = shift + y_;
    out_.fits = Fits();
  }

  std::string_view text_;
  const TextStyle& style_;
  Vec2 box_;
  const ITextMeasurer& m_;
  TextLayout& out_;
  float scale_ = 1;
  std::size_t lineFirst_ = 0;
  float x_ = 0, y_ = 0, maxWidth_ = 0;
  bool brokeWord_ = false;
  std::vector<const Atom*> pending_;
};

}  // namespace

float ApproxTextMeasurer::Width(std::string_view utf8, int pixelSize, bool bold) const {
  return static_cast<float>(CountCodePoints(utf8)) * static_cast<float>(pixelSize) * (bold ? 0.55f : 0.5f);
}

float ApproxTextMeasurer::LineHeight(int pixelSize, bool) const { return 1.2f * static_cast<float>(pixelSize); }

float ApproxTextMeasurer::Ascent(int pixelSize, bool) const { return static_cast<float>(pixelSize); }

std::size_t CountCodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); i = NextCodePoint(utf8, i)) ++n;
  return n;
}

void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, const ITextMeasurer& measurer,
                TextLayout& out) {
  std::vector<Atom> atoms;
  if (style.fontSize > 0) Parse(text, style.fontSize, atoms);
  Pass pass(text, style, box, measurer, out);
  const auto pixels = [&](float units) {
    return std::max(1, static_cast<int>(std::lround(units * style.pixelsPerUnit)));
  };
  const int largest = pixels(style.fontSize);
  pass.Run(atoms, largest);
  if (!style.bestFit || pass.Fits()) return;

  // The largest size that fits, or the smallest allowed when none does.
  int lo = std::min(pixels(style.minFontSize), largest), hi = largest - 1;
  int best = lo;
  while (lo <= hi) {
    // For sizes 10 to 31 this tries 20, then 26 if that fits or 14 if not; halving assumes that a
    // smaller size fits wherever a larger one does.
    const int mid = lo + (hi - lo) / 2;
    pass.Run(atoms, mid);
    if (pass.Fits()) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  // The last size tried need not be the best one, and each Run overwrites the output.
  pass.Run(atoms, best);
}

}  // namespace engine
