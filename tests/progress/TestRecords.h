// Small records in the form of the saved ones: nested records, arrays of
// integers, floats and records, absent values and constructor defaults.
#pragma once

#include <optional>
#include <vector>

struct tItem {
  static constexpr const char* kXmlName = "tItem";
  bool isActive = false;
  int x = 0;
  float weight = 0;
  template <class V>
  void Fields(V& v) {
    v("isActive", isActive);
    v("x", x);
    v("weight", weight);
  }
  friend bool operator==(const tItem&, const tItem&) = default;
};

struct tInner {
  static constexpr const char* kXmlName = "tInner";
  int level = 0;
  std::optional<std::vector<int>> counts;
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("counts", counts);
  }
  friend bool operator==(const tInner&, const tInner&) = default;
};

struct tRoot {
  static constexpr const char* kXmlName = "tRoot";
  int state = 0;
  bool isSound = false;
  std::optional<tInner> inner;
  std::optional<std::vector<tItem>> items;
  std::optional<std::vector<float>> pars;
  int lastKilled = -1;
  std::optional<std::vector<int>> probs = std::vector<int>(3);
  std::optional<tInner> later;
  template <class V>
  void Fields(V& v) {
    v("state", state);
    v("isSound", isSound);
    v("inner", inner);
    v("items", items);
    v("pars", pars);
    v("lastKilled", lastKilled);
    v("probs", probs);
    v("later", later);
  }
  friend bool operator==(const tRoot&, const tRoot&) = default;
};

// A tree with every kind of field filled; `pars` and `later` absent.
inline tRoot SampleTree() {
  tRoot root;
  root.state = 2;
  root.isSound = true;
  root.inner = tInner{4, std::vector<int>{7, 0, -3}};
  root.items = std::vector<tItem>{{true, 1, 0.5f}, {false, 0, 0}};
  root.lastKilled = 3;
  root.probs = std::vector<int>{10, 0, 25};
  return root;
}
