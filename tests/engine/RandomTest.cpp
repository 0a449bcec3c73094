/*
 * Checks random draws from a process-wide generator and from separate instances. Both can be
 * seeded for repeatable results or given a script of values that are handed out before real draws.
 * The shared state makes the order of seeding, scripting and drawing matter.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeding alone is not enough, because leftover scripted values would be drawn first.
    engine::Random::ClearScript();
    engine::Random::Seed(42);
  }
  void TearDown() override { engine::Random::ClearScript(); }
};

TEST_F(RandomTest, IntegerDrawsStayInsideTheHalfOpenRangeAndCoverIt) {
  std::map<int, int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = engine::Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++seen[v];
  }
  EXPECT_EQ(seen.size(), 5u);
  // 5000 draws over five values average 1000 each; the fixed seed makes the counts repeatable.
  for (auto [v, n] : seen) EXPECT_GT(n, 800) << v;
}

TEST_F(RandomTest, EmptyRangeGivesMinAndConsumesNothing) {
  // The scripted 4 acts as a marker: three empty ranges must leave it for the last draw.
  engine::Random::Script({4});
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(7, 2), 7);
  EXPECT_FLOAT_EQ(engine::Random::Range(1.5f, 1.0f), 1.5f);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
  EXPECT_EQ(engine::Random::Range(0, 10), 4);
}

TEST_F(RandomTest, FloatDrawsStayBelowMax) {
  for (int i = 0; i < 5000; ++i) {
    const float v = engine::Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST_F(RandomTest, SameSeedSameDraws) {
  engine::Random::Seed(7);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(engine::Random::Range(0, 1000));
  engine::Random::Seed(7);
  for (int i = 0; i < 20; ++i) b.push_back(engine::Random::Range(0, 1000));
  EXPECT_EQ(a, b);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndAreChecked) {
  engine::Random::Script({2, 0});
  EXPECT_EQ(engine::Random::Range(0, 3), 2);
  EXPECT_EQ(engine::Random::Range(0, 3), 0);
  // 9 is outside 0 to 2, and the draw throws instead of clamping it.
  engine::Random::Script({9});
  EXPECT_THROW(engine::Random::Range(0, 3), std::logic_error);
}

TEST(SystemRandom, DefaultSeedMakesInstancesRepeatable) {
  // Must precede the construction of both instances for them to start alike.
  engine::SystemRandom::SetDefaultSeed(99);
  engine::SystemRandom a, b;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(0, 500), b.Next(0, 500));
  engine::SystemRandom::ClearDefaultSeed();
  a.Script({17});
  EXPECT_EQ(a.Next(0, 500), 17);
  EXPECT_EQ(a.Next(3, 3), 3);
}

}  // namespace
