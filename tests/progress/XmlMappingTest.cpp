/*
 * Pins down the XML form that XmlMapping gives to records with a Fields method, in both
 * directions. Writing is compared with a literal document whose element order is the order of the
 * calls in Fields. Reading is judged by the optional that Read returns: filled for a usable
 * document, empty for a damaged one. The last test covers the text forms of single values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "progress/save/XmlMapping.h"
#include "tests/progress/TestRecords.h"

namespace {

// Compared as a whole string, so the indentation, the line breaks and the newline after the
// closing root tag all count.
constexpr const char* kSampleXml = R"(<?xml version="1.0" encoding="utf-8"?>
<tRoot>
  <state>2</state>
  <isSound>true</isSound>
  <inner>
    <level>4</level>
    <counts>
      <int>7</int>
      <int>0</int>
      <int>-3</int>
    </counts>
  </inner>
  <items>
    <tItem>
      <isActive>true</isActive>
      <x>1</x>
      <weight>0.5</weight>
    </tItem>
    <tItem>
      <isActive>false</isActive>
      <x>0</x>
      <weight>0</weight>
    </tItem>
  </items>
  <lastKilled>3</lastKilled>
  <probs>
    <int>10</int>
    <int>0</int>
    <int>25</int>
  </probs>
</tRoot>
)";

TEST(XmlMapping, WritesOneElementPerFieldInFieldOrderAndNothingForAbsentValues) {
  EXPECT_EQ(XmlMapping::Write(SampleTree()), kSampleXml);
}

TEST(XmlMapping, ReadsBackWhatItWrites) {
  tRoot tree = SampleTree();
  // These floats sit at the hard ends of the type: 0.1 has no exact binary form, 3.4028235e38 is
  // the largest finite value and denorm_min the smallest positive one. Each has to come back
  // equal, so the text must carry enough digits.
  tree.pars = std::vector<float>{0.1f,
                                 -2.5f,
                                 1e20f,
                                 3.4028235e38f,
                                 std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::denorm_min()};
  tree.later = tInner{};  // present but empty: its array stays absent
  // The == of floats takes -0.0 and 0.0 as equal, so a sign lost in reading could show only in the
  // comparison of the two texts at the end.
  tree.items->push_back({true, -7, -0.0f});
  const std::string xml = XmlMapping::Write(tree);
  EXPECT_NE(xml.find("<float>0.1</float>"), std::string::npos);
  EXPECT_NE(xml.find("<float>INF</float>"), std::string::npos);
  // An empty optional is unequal to a tree, so this also checks that the read succeeded.
  EXPECT_EQ(XmlMapping::Read<tRoot>(xml), tree);
  EXPECT_EQ(XmlMapping::Write(*XmlMapping::Read<tRoot>(xml)), xml);
}

TEST(XmlMapping, AMissingElementKeepsTheConstructorValue) {
  const auto read = XmlMapping::Read<tRoot>("<tRoot><state>1</state><inner><level>2</level></inner></tRoot>");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state, 1);
  EXPECT_EQ(read->lastKilled, -1);
  // Three zeros, the member's initial value. The arrays that have no such default stay absent,
  // which is not the same as being empty.
  EXPECT_EQ(read->probs, std::vector<int>(3));
  EXPECT_FALSE(read->items);
  EXPECT_FALSE(read->pars);
  ASSERT_TRUE(read->inner);
  EXPECT_EQ(read->inner->level, 2);
  EXPECT_FALSE(read->inner->counts);
}

TEST(XmlMapping, AnArrayInTheDocumentReplacesTheDefaultWhateverItsLength) {
  const auto shorter = XmlMapping::Read<tRoot>("<tRoot><probs><int>5</int></probs></tRoot>");
  ASSERT_TRUE(shorter);
  EXPECT_EQ(shorter->probs, std::vector<int>{5});
  // Both spellings of an element without children give an array that is present with size 0:
  // neither the default three zeros nor an absent value.
  const auto empty = XmlMapping::Read<tRoot>("<tRoot><probs/><items></items></tRoot>");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->probs, std::vector<int>{});
  EXPECT_EQ(empty->items, std::vector<tItem>{});
}

TEST(XmlMapping, AcceptsTheLibertiesOfAnotherWriter) {
  // Another order, space around values, comments, unknown elements, a
  // namespace declaration on the root and "1" for true.
  const auto read = XmlMapping::Read<tRoot>(
      "<?xml version=\"1.0\"?>\n<tRoot xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
      "<!-- note --><lastKilled> 4 </lastKilled><extra><int>1</int></extra>"
      "<isSound>1</isSound><state>\n+2\n</state>"
      "<probs><int>1</int><other/><int>2</int></probs></tRoot>");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->lastKilled, 4);
  EXPECT_TRUE(read->isSound);
  EXPECT_EQ(read->state, 2);
  // The unknown element between the two integers is skipped and leaves no gap or zero in the
  // array.
  EXPECT_EQ(read->probs, (std::vector<int>{1, 2}));
  EXPECT_TRUE(XmlMapping::Read<tRoot>("<tRoot><!-- Салага \U0001F600 --></tRoot>")) << "UTF-8 is text";
}

TEST(XmlMapping, AnyDamageGivesNone) {
  // One bad value, however deep in the tree, must empty the whole result and not just leave its
  // own field at the default. The out-of-range case, 99999999999, is above 2147483647, the top of
  // a 32-bit int.
  for (const char* bad : {
           "",
           "garbage",
           "<tRoot><state>1</state>",                         // cut
           "<tRoot><state>1</stat></tRoot>",                  // malformed
           "<lGameState><state>1</state></lGameState>",       // another root
           "<tRoot/><tRoot/>",                                // two roots
           "<tRoot><state>one</state></tRoot>",               // not a number
           "<tRoot><state>1.5</state></tRoot>",               // not an integer
           "<tRoot><state></state></tRoot>",                  // empty
           "<tRoot><state>99999999999</state></tRoot>",       // out of range
           "<tRoot><isSound>yes</isSound></tRoot>",           // not a boolean
           "<tRoot><pars><float>1,5</float></pars></tRoot>",  // not invariant
           "<tRoot><pars><float>inf</float></pars></tRoot>",  // not the schema's name
           "<tRoot><inner><counts><int>x</int></counts></inner></tRoot>",
           "<tRoot>stray<state>1</state></tRoot>",         // text among fields
           "<tRoot><probs>z<int>1</int></probs></tRoot>",  // text among items
           "<tRoot><state>1<x/></state></tRoot>",          // an element in a value
           "<tRoot><!-- \x01 --></tRoot>",                 // a control character
           "<tRoot><!-- \xff\xfe --></tRoot>",             // not UTF-8
           "<tRoot><!-- \xd0 --></tRoot>",                 // a cut UTF-8 sequence
       }) {
    EXPECT_FALSE(XmlMapping::Read<tRoot>(bad)) << bad;
  }
}

TEST(XmlMapping, ScalarsUseTheInvariantForms) {
  EXPECT_EQ(XmlMapping::Format(-12), "-12");
  EXPECT_EQ(XmlMapping::Format(true), "true");
  EXPECT_EQ(XmlMapping::Format(false), "false");
  EXPECT_EQ(XmlMapping::Format(2.5f), "2.5");
  EXPECT_EQ(XmlMapping::Format(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(XmlMapping::Format(std::nanf("")), "NaN");
  // NaN is unequal to itself, so an EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(XmlMapping::ParseFloat("NaN")));
  EXPECT_EQ(XmlMapping::ParseFloat("1E+20"), 1e20f);
  EXPECT_EQ(XmlMapping::ParseFloat("-0.25"), -0.25f);
}

}  // namespace
