/*
 * Turns short text scores into lists of notes and renders them to sound. The parsers place notes
 * in beats with MIDI pitches, and their lists can be transposed, joined and put into tracks.
 * RenderSong then converts beats to seconds, calls the track's instrument for each note and mixes
 * the results. Text that names an unreadable note or an unknown chord throws std::invalid_argument
 * or another standard exception.
 */
#include "tools/soundgen/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

// The words are views into the text, so it must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '|')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') ++j;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Semitones above C of the letter and its sharp or flat, unwrapped (Cb is -1).
int Semitones(std::string_view name, std::size_t& used) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("not a note: " + std::string(name));
  int semis = kLetters[name[0] - 'A'];
  used = 1;
  if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
    semis += name[1] == '#' ? 1 : -1;
    used = 2;
  }
  return semis;
}

// Adding 12 before the remainder wraps Cb from -1 to 11, the same class as B.
int PitchClass(std::string_view name, std::size_t& used) { return (Semitones(name, used) + 12) % 12; }

struct ChordShape {
  int root;
  std::vector<int> intervals;
};

// What follows the root must match a quality exactly: "F#m7" has root 6 and quality "m7". The
// intervals start at the root and rise, and BassLine counts on the second one being there.
ChordShape ParseChord(std::string_view name) {
  std::size_t used = 0;
  const int root = PitchClass(name, used);
  const std::string_view quality = name.substr(used);
  if (quality.empty()) return {root, {0, 4, 7}};
  if (quality == "m") return {root, {0, 3, 7}};
  if (quality == "7") return {root, {0, 4, 7, 10}};
  if (quality == "m7") return {root, {0, 3, 7, 10}};
  if (quality == "maj7") return {root, {0, 4, 7, 11}};
  if (quality == "sus4") return {root, {0, 5, 7}};
  if (quality == "5") return {root, {0, 7}};
  throw std::invalid_argument("unknown chord: " + std::string(name));
}

// The chord's tones from `low` upward, two octaves of them.
std::vector<int> Voiced(const ChordShape& chord, int low) {
  std::vector<int> out;
  for (int n = low; n < low + 24; ++n) {
    for (int i : chord.intervals) {
      // Only a remainder of zero matters, so a negative difference does no harm. C major from 48
      // gives 48, 52, 55, 60, 64, 67.
      if ((n - chord.root - i) % 12 == 0) out.push_back(n);
    }
  }
  return out;
}

// pitchClass must be from 0 to 11, or the loop never finds a match. The double remainder keeps it
// working for a negative low. Class 9 from 48 gives 57.
int Above(int pitchClass, int low) {
  int n = low;
  while ((n % 12 + 12) % 12 != pitchClass) ++n;
  return n;
}

}  // namespace

int NoteNumber(std::string_view name) {
  std::size_t used = 0;
  const int semis = Semitones(name, used);
  // C4 is 12 * (4 + 1) = 60. As the semitones are not wrapped, Cb4 comes out as 59, just below C4,
  // and not an octave too high. A name without an octave makes stoi throw.
  return 12 * (std::stoi(std::string(name.substr(used))) + 1) + semis;
}

std::vector<Note> Melody(std::string_view text, double startBeat, float velocity, int beatsPerBar) {
  std::vector<Note> out;
  double beat = startBeat;
  double barStart = startBeat;
  auto closeBar = [&] {
    // The tolerance absorbs rounding from lengths such as thirds of a beat. An empty bar passes,
    // so bar lines may open or close the text, but a short pickup or final bar throws.
    if (std::abs(beat - barStart - beatsPerBar) > 1e-9 && beat != barStart) {
      throw std::invalid_argument("a bar of " + std::to_string(beat - barStart) + " beats in: " + std::string(text));
    }
    barStart = beat;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '|') {
      closeBar();
      ++i;
      continue;
    }
    if (text[i] == ' ' || text[i] == '\n') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') ++j;
    const std::string_view word = text.substr(i, j - i);
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("no length: " + std::string(word));
    const double beats = std::stod(std::string(word.substr(colon + 1)));
    const std::string_view pitch = word.substr(0, colon);
    // A rest adds no note, but the beat still moves on below.
    if (pitch != "r") out.push_back({beat, beats, static_cast<double>(NoteNumber(pitch)), velocity});
    beat += beats;
    i = j;
  }
  closeBar();
  return out;
}

std::vector<Note> Steps(std::string_view steps, double startBeat, double stepBeats, int times, float velocity,
                        double midi) {
  std::vector<Note> out;
  std::size_t n = 0;
  for (int k = 0; k < times; ++k) {
    for (char c : steps) {
      if (c == ' ' || c == '|') continue;
      // The beat is worked out from the step count, which runs on across repeats, so rounding
      // errors do not pile up. Characters other than space and bar take up a step, and those that
      // are not x or o are silent.
      const double beat = startBeat + static_cast<double>(n++) * stepBeats;
      if (c == 'x') out.push_back({beat, stepBeats, midi, velocity});
      if (c == 'o') out.push_back({beat, stepBeats, midi, velocity * 0.55f});
    }
  }
  return out;
}

std::vector<Note> Chords(std::string_view chords, double startBeat, int low, double beatsPerChord, float velocity) {
  std::vector<Note> out;
  double beat = startBeat;
  for (std::string_view name : Words(chords)) {
    const ChordShape chord = ParseChord(name);
    for (int i : chord.intervals) {
      // Each tone goes to its first place at or above low, so chords come out inverted and stay
      // within one octave. Am from 60 gives A at 69, C at 60 and E at 64.
      out.push_back({beat, beatsPerChord, static_cast<double>(Above((chord.root + i) % 12, low)), velocity});
    }
    beat += beatsPerChord;
  }
  return out;
}

namespace {

// Calls step(chord, the pattern's character, beat) for every step under every
// chord; the pattern restarts on each chord.
template <class Step>
void ForEachStep(std::string_view chords, std::string_view pattern, double startBeat, double stepBeats,
                 double beatsPerChord, Step&& step) {
  double chordBeat = startBeat;
  for (std::string_view name : Words(chords)) {
    const ChordShape chord = ParseChord(name);
    double beat = chordBeat;
    // The small margin stops a beat that rounds to just under the chord's end from adding an extra
    // step. The pattern must not be empty and stepBeats must be positive. A chord of 4 beats in
    // steps of 0.5 takes 8 characters, and a longer pattern is cut short.
    for (std::size_t k = 0; beat < chordBeat + beatsPerChord - 1e-9; ++k, beat += stepBeats) {
      step(chord, pattern[k % pattern.size()], beat);
    }
    chordBeat += beatsPerChord;
  }
}

}  // namespace

std::vector<Note> Arpeggio(std::string_view chords, std::string_view pattern, double startBeat, int low,
                           double stepBeats, double beatsPerChord, float velocity) {
  std::vector<Note> out;
  ForEachStep(chords, pattern, startBeat, stepBeats, beatsPerChord, [&](const ChordShape& chord, char c, double beat) {
    if (c < '0' || c > '9') return;
    // Digits count chord tones upward from low. A triad offers 0 to 5 and a "5" chord only 0 to 3;
    // at throws beyond that. Other characters are rests.
    const int tone = Voiced(chord, low).at(static_cast<std::size_t>(c - '0'));
    out.push_back({beat, stepBeats, static_cast<double>(tone), velocity});
  });
  return out;
}

std::vector<Note> BassLine(std::string_view chords, std::string_view pattern, double startBeat, int low,
                           double stepBeats, double beatsPerChord, float velocity) {
  std::vector<Note> out;
  ForEachStep(chords, pattern, startBeat, stepBeats, beatsPerChord, [&](const ChordShape& chord, char c, double beat) {
    const int root = Above(chord.root, low);
    int midi = -1;
    if (c == 'R') midi = root;
    // Takes the chord's second tone, whatever it is: the minor third in "m", the fourth in "sus4"
    // and the fifth in "5".
    if (c == '3') midi = root + chord.intervals[1];
    if (c == '5') midi = root + 7;
    if (c == '8') midi = root + 12;
    // Lengthens the latest note, even one from the previous chord. At the very start there is
    // nothing to hold, and the step stays silent.
    if (c == '=' && !out.empty()) out.back().beats += stepBeats;
    if (midi >= 0) out.push_back({beat, stepBeats, static_cast<double>(midi), velocity});
  });
  return out;
}

std::vector<Note> Transpose(std::vector<Note> notes, int semitones) {
  for (Note& n : notes) n.midi += semitones;
  return notes;
}

// Parts are put end to end without sorting by beat. RenderSong places notes by their own times, so
// overlapping parts are fine.
std::vector<Note> Join(std::initializer_list<std::vector<Note>> parts) {
  std::vector<Note> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Buffer RenderSong(const Song& song) {
  const double secondsPerBeat = 60.0 / song.bpm;
  Buffer dry, send;
  std::uint32_t seed = 1;
  for (const Track& track : song.tracks) {
    for (const Note& n : track.notes) {
      // The seed counts on across tracks, so repeated drum hits differ in their noise yet come out
      // the same on each run. Inserting a note shifts the seeds of those after it.
      const Buffer note = track.instrument(MidiHz(n.midi), n.beats * secondsPerBeat, n.velocity, seed++);
      Mix(dry, note, n.beat * secondsPerBeat, track.gain);
      if (track.reverb > 0) Mix(send, note, n.beat * secondsPerBeat, track.gain * track.reverb);
    }
  }
  // Tracks share one reverb, fed in proportion to their gain and reverb amount. Only the wet part
  // is added, as the dry notes are already in the mix.
  Mix(dry, ReverbWet(send, song.roomSize, 2.0), 0);
  return dry;
}

}  // namespace synth
