/*
 * Builds the rank table, joining each threshold to its name and to the scene's badges and colour.
 */
#include "progress/career/RanksDictionary.h"

RanksDictionary::RanksDictionary(const RanksAssets& a) {
  using L = LocalStrings;
  using K = RankKinds;
  // Rows must stay in the order of their num, since GetRank uses it as the index and GetNext adds
  // one to it.
  ranks = {
      {K::Rank0, 0, L::Rank_0_n, 0, a.sRank0, a.sRank0Green, a.sRank0Red, a.cRank0},
      {K::Rank1, 1, L::Rank_1_n, 10, a.sRank1, a.sRank1Green, a.sRank1Red, a.cRank1},
      {K::Rank2, 2, L::Rank_2_n, 30, a.sRank2, a.sRank2Green, a.sRank2Red, a.cRank2},
      {K::Rank3, 3, L::Rank_3_n, 100, a.sRank3, a.sRank3Green, a.sRank3Red, a.cRank3},
      {K::Rank4, 4, L::Rank_4_n, 300, a.sRank4, a.sRank4Green, a.sRank4Red, a.cRank4},
      {K::Rank5, 5, L::Rank_5_n, 1000, a.sRank5, a.sRank5Green, a.sRank5Red, a.cRank5},
      {K::Rank6, 6, L::Rank_6_n, 3000, a.sRank6, a.sRank6Green, a.sRank6Red, a.cRank6},
  };
}
