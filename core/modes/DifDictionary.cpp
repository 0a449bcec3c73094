/*
 * Holds the settings of the three difficulties and looks them up by kind.
 */
#include "core/modes/DifDictionary.h"

#include <stdexcept>
#include <string>

DifDictionary::DifDictionary() {
  using L = LocalStrings;
  // The values are matched to sDiff by position, so a change in its order must be repeated in
  // every row.
  dict.emplace(DifKinds::Easy, sDiff{DifKinds::Easy, L::Label_Dif_Easy_n, 0, 0.0f, 10, 0, 11, 5, 7, 1});
  dict.emplace(DifKinds::Norm, sDiff{DifKinds::Norm, L::Label_Dif_Normal_n, 30, 0.01f, 15, 0, 16, 6, 7, 1});
  dict.emplace(DifKinds::Hard, sDiff{DifKinds::Hard, L::Label_Dif_Hard_n, 50, 0.02f, 20, 0, 21, 7, 7, 1});
}

const sDiff& DifDictionary::GetSDiff(DifKinds kind) const {
  auto it = dict.find(kind);
  // An unknown kind throws instead of falling back to another difficulty.
  if (it == dict.end()) throw std::out_of_range("no difficulty " + std::to_string(static_cast<int>(kind)));
  return it->second;
}
