// A small sequencer: notes on a beat grid written as short texts, tracks of
// one instrument each, and a song rendered from them.
#pragma once

#include <string_view>
#include <vector>

#include "tools/soundgen/Instruments.h"

namespace synth {

struct Note {
  double beat = 0;
  double beats = 1;
  double midi = 60;
  float velocity = 1;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float gain = 1;
  float reverb = 0;  // share sent to the room
};

struct Song {
  double bpm = 120;
  std::vector<Track> tracks;
  float roomSize = 0.82f;
};

Buffer RenderSong(const Song& song);

// "C4" is 60; sharps and flats: "F#5", "Bb3".
int NoteNumber(std::string_view name);

// "A4:1 D5:.5 r:1 | C5:2 ..." placed from `startBeat`: a note or rest (r) and
// its length in beats. Each bar between bars lines must hold `beatsPerBar`.
std::vector<Note> Melody(std::string_view text, double startBeat, float velocity = 1, int beatsPerBar = 4);

// One character a step: x a hit, o a soft one, . nothing; played `times` over.
std::vector<Note> Steps(std::string_view steps, double startBeat, double stepBeats, int times, float velocity = 1,
                        double midi = 60);

// Chord names ("Dm Bb F C7 Esus4", bar lines ignored), one every
// `beatsPerChord`, held, voiced close above `low`.
std::vector<Note> Chords(std::string_view chords, double startBeat, int low, double beatsPerChord = 4,
                         float velocity = 1);
// Broken chords: each pattern character picks a chord tone counted upward
// from `low` (0 the lowest), '.' a rest; the pattern restarts on each chord.
std::vector<Note> Arpeggio(std::string_view chords, std::string_view pattern, double startBeat, int low,
                           double stepBeats, double beatsPerChord = 4, float velocity = 1);
// A bass line under the chords, one character a step: R root, 3 third, 5 fifth,
// 8 octave, - rest, = hold the last note longer. Roots lie from `low` up.
std::vector<Note> BassLine(std::string_view chords, std::string_view pattern, double startBeat, int low,
                           double stepBeats, double beatsPerChord = 4, float velocity = 1);

std::vector<Note> Transpose(std::vector<Note> notes, int semitones);
std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts);

}  // namespace synth
