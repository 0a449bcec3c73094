// Helpers over the save of a World whose progress managers save
// (`WorldOptions::recordFlow` off): the run's tree, the file's plain text, a
// tree written as the game would, and the live game described field by field
// without the saved records, so a restore can be compared with what was saved.
#pragma once

#include <optional>
#include <string>

#include "progress/state/lGameState.h"

class World;

lGameState& RunTree();
// The save file's plain XML; empty when it does not decrypt.
std::string PlainSave();
// `tree` written to the save file as it stands.
void WriteSave(const lGameState& tree);
// The tree the save file reads as.
std::optional<lGameState> ReadSave();

// Everything the save keeps of the live game, and the territory, in one text:
// the game's state, the board cell by cell, both sides, the human's battle
// perks, the research, the bonus generation and the opponent's wave counter.
std::string DescribeGame();
// The settings, the career and the wins.
std::string DescribeProgress();
