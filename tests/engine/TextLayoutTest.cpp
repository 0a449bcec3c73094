#include "engine/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TextAnchor;
using engine::TextLayout;
using engine::TextStyle;

// With the approximate metric a code point of size 10 is 5 pixels wide and a
// line 12 pixels high.
struct Laid {
  std::string text;
  TextLayout layout;

  // The runs as they read, a line break between lines.
  std::string Lines() const {
    std::string out;
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
      if (l > 0) out += '\n';
      const auto& line = layout.lines[l];
      for (std::uint32_t r = 0; r < line.runCount; ++r) out += TextLayout::RunText(text, layout.runs[line.firstRun + r]);
    }
    return out;
  }
};

Laid Lay(std::string text, TextStyle style, engine::Vec2 box) {
  Laid out{std::move(text), {}};
  engine::LayOutText(out.text, style, box, engine::ApproxTextMeasurer{}, out.layout);
  return out;
}

TextStyle Style(float size, bool wrap = false) {
  TextStyle s;
  s.fontSize = size;
  s.wrap = wrap;
  return s;
}

TEST(TextLayoutTest, SizeTagsMakeRunsOfTheirOwnSizeOnOneBaseline) {
  TextStyle style = Style(20);
  style.pixelsPerUnit = 2;  // tag sizes are in the text's units too
  const Laid t = Lay("<size=40>Big</size> small", style, {1000, 200});
  ASSERT_EQ(t.layout.runs.size(), 2u);
  const auto& big = t.layout.runs[0];
  const auto& small = t.layout.runs[1];
  EXPECT_EQ(TextLayout::RunText(t.text, big), "Big");
  EXPECT_EQ(big.pixelSize, 80);
  EXPECT_EQ(TextLayout::RunText(t.text, small), " small");
  EXPECT_EQ(small.pixelSize, 40);
  EXPECT_FLOAT_EQ(small.x, big.width);
  EXPECT_FLOAT_EQ(big.y, 0);
  EXPECT_FLOAT_EQ(small.y, 40);  // baselines meet: ascents 80 and 40
  EXPECT_FLOAT_EQ(t.layout.lines[0].height, 96);
}

TEST(TextLayoutTest, WhatIsNotASizeTagIsText) {
  struct Case {
    const char* text;
    const char* reads;
  };
  const Case cases[] = {
      {"<size=x>a", "<size=x>a"},
      {"a</size>b", "a</size>b"},
      {"<b>bold</b>", "<b>bold</b>"},
      {"<size=10>a<size=20>b</size>c</size>d", "abcd"},
      {"<size=10>open", "open"},
      {"<size=0>zero", "<size=0>zero"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lay(c.text, Style(10), {1000, 100}).Lines(), c.reads) << c.text;
  }
}

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanTheBox) {
  struct Case {
    const char* text;
    float width;
    const char* reads;
    bool fits;
  };
  const Case cases[] = {
      {"aa bb cc", 25, "aa bb\ncc", true},
      {"aa bb cc", 24, "aa\nbb\ncc", true},
      {"aa   bb", 20, "aa\nbb", true},  // the spaces go with the break
      {"abcdefgh", 20, "abcd\nefgh", false},
      {"ab abcdefgh", 20, "ab\nabcd\nefgh", false},
      {"a\n\nb", 100, "a\n\nb", true},
      {"abc", 2, "a\nb\nc", false},  // at least one code point a line
      // Code points, not bytes: six letters of 5 pixels fill 30.
      {"Да нет", 30, "Да нет", true},
      {"ПЕРЕИГРАТЬ", 20, "ПЕРЕ\nИГРА\nТЬ", false},
  };
  for (const Case& c : cases) {
    const Laid t = Lay(c.text, Style(10, true), {c.width, 100});
    EXPECT_EQ(t.Lines(), c.reads) << c.text << " in " << c.width;
    EXPECT_EQ(t.layout.fits, c.fits) << c.text;
  }
}

TEST(TextLayoutTest, WithoutWrapOnlyLineBreaksStartALine) {
  const Laid t = Lay("aa bb cc\ndd", Style(10), {10, 100});
  EXPECT_EQ(t.Lines(), "aa bb cc\ndd");
  EXPECT_FALSE(t.layout.fits);
  EXPECT_FLOAT_EQ(t.layout.right, 40);  // it runs out of the box
}

TEST(TextLayoutTest, EveryCodePointIsMeasuredOnce) {
  EXPECT_EQ(engine::CountCodePoints("ДАЛЕЕ"), 5u);
  EXPECT_EQ(engine::CountCodePoints("a€😀"), 3u);
  EXPECT_EQ(engine::CountCodePoints("\xff\xfe"), 2u);  // stray bytes count alone
}

TEST(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFits) {
  TextStyle style = Style(20, true);
  style.bestFit = true;
  style.minFontSize = 5;
  // At 20 the two words take two lines 48 high; 12 is the largest size at
  // which the two lines fit 30.
  Laid t = Lay("aaaa bbbb", style, {45, 30});
  EXPECT_EQ(t.layout.pixelSize, 12);
  EXPECT_EQ(t.Lines(), "aaaa\nbbbb");
  EXPECT_TRUE(t.layout.fits);

  // Tags shrink with the text.
  t = Lay("<size=40>A</size>b", style, {20, 100});
  ASSERT_EQ(t.layout.runs.size(), 2u);
  EXPECT_EQ(t.layout.pixelSize, 13);
  EXPECT_EQ(t.layout.runs[0].pixelSize, 26);
  EXPECT_LE(t.layout.right, 20);

  // A text that fits keeps its size; one that cannot fit stops at the minimum.
  EXPECT_EQ(Lay("ab", style, {100, 100}).layout.pixelSize, 20);
  t = Lay("aaaaaaaaaaaaaaaaaaaa", style, {10, 5});
  EXPECT_EQ(t.layout.pixelSize, 5);
  EXPECT_FALSE(t.layout.fits);
}

TEST(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  // "ab" at 10 is 10 wide and 12 high, in a box of 100 by 50.
  struct Case {
    TextAnchor anchor;
    float x, y;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 45, 0},  {TextAnchor::UpperRight, 90, 0},
      {TextAnchor::MiddleLeft, 0, 19},  {TextAnchor::MiddleCenter, 45, 19}, {TextAnchor::MiddleRight, 90, 19},
      {TextAnchor::LowerLeft, 0, 38},   {TextAnchor::LowerCenter, 45, 38}, {TextAnchor::LowerRight, 90, 38},
  };
  for (const Case& c : cases) {
    TextStyle style = Style(10);
    style.alignment = c.anchor;
    const Laid t = Lay("ab", style, {100, 50});
    ASSERT_EQ(t.layout.runs.size(), 1u);
    EXPECT_FLOAT_EQ(t.layout.runs[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(t.layout.runs[0].y, c.y) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(t.layout.left, c.x);
    EXPECT_FLOAT_EQ(t.layout.bottom, c.y + 12);
  }
  // Each line is aligned on its own.
  TextStyle centred = Style(10);
  centred.alignment = TextAnchor::UpperCenter;
  const Laid two = Lay("abcd\nab", centred, {100, 50});
  EXPECT_FLOAT_EQ(two.layout.runs[0].x, 40);
  EXPECT_FLOAT_EQ(two.layout.runs[1].x, 45);
  EXPECT_FLOAT_EQ(two.layout.runs[1].y, 12);
}

TEST(TextLayoutTest, LineSpacingStretchesEveryLine) {
  TextStyle style = Style(10);
  style.lineSpacing = 1.5f;
  const Laid t = Lay("a\nb", style, {100, 100});
  EXPECT_FLOAT_EQ(t.layout.lines[1].y, 18);
  EXPECT_FLOAT_EQ(t.layout.bottom, 36);
}

}  // namespace
