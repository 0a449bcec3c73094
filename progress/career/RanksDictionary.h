// The career's seven ranks and the experience at which each is reached.
#pragma once

#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

enum class RankKinds { Rank0 = 0, Rank1 = 1, Rank2 = 2, Rank3 = 3, Rank4 = 4, Rank5 = 5, Rank6 = 6 };

struct Rank {
  Rank(RankKinds kind, int num, LocalStrings name, int exp, engine::Sprite image, engine::Sprite imageGreen,
       engine::Sprite imageRed, engine::Color tColor)
      : kind(kind),
        num(num),
        name(name),
        exp(exp),
        image(std::move(image)),
        imageGreen(std::move(imageGreen)),
        imageRed(std::move(imageRed)),
        tColor(tColor) {}

  RankKinds kind;
  int num;  // equal to kind and to the row's index
  LocalStrings name;
  int exp;  // total experience at which the rank is reached
  engine::Sprite image;
  engine::Sprite imageGreen;
  engine::Sprite imageRed;
  engine::Color tColor;
};

// The badges and text colours of the ranks, set by the scene.
class RanksAssets : public engine::Component {
 public:
  engine::Sprite sRank0, sRank1, sRank2, sRank3, sRank4, sRank5, sRank6;
  engine::Sprite sRank0Green, sRank1Green, sRank2Green, sRank3Green, sRank4Green, sRank5Green, sRank6Green;
  engine::Sprite sRank0Red, sRank1Red, sRank2Red, sRank3Red, sRank4Red, sRank5Red, sRank6Red;
  engine::Color cRank0, cRank1, cRank2, cRank3, cRank4, cRank5, cRank6;
};

class RanksDictionary {
 public:
  explicit RanksDictionary(const RanksAssets& assets);

  const Rank& GetRank(int num) const { return ranks.at(static_cast<std::size_t>(num)); }
  const Rank& GetNext(const Rank& rank) const { return GetRank(rank.num + 1); }
  bool HasNext(const Rank& rank) const { return rank.num < static_cast<int>(ranks.size()) - 1; }
  bool IsMaxRank(const Rank& rank) const { return !HasNext(rank); }

  std::vector<Rank> ranks;
};
