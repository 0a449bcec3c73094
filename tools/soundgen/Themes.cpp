// The music: three themes of a little over half a minute each, written for
// the sequencer. Every theme opens with drums or a soft bed and closes on its
// home chord, so it cross-fades well into any other.
#include "tools/soundgen/SoundSet.h"

namespace synth {
namespace {

// Beats in a bar. It agrees with the default bar length of Melody and the default chord length, so
// one chord name fills one bar; changing it alone would pull the parts out of step.
constexpr double kBar = 4;

// Builds one track. Instrument and notes come in by value and are moved on, so the temporaries
// made by Join and the other builders aren't copied here. Without a last argument nothing goes to
// the room.
Track Line(Instrument instrument, std::vector<Note> notes, float gain, float reverb = 0) {
  return Track{std::move(instrument), std::move(notes), gain, reverb};
}

// A march in D minor: brass over a driving bass.
Buffer Advance() {
  const char* chords = "Dm Bb F C Dm Bb C A";
  // Two bars of intro, two rounds of eight bars and a closing bar: the rounds start at beats 8 and
  // 40, the close at 72. The score thus spans 76 beats, about 40.7 seconds at 112 bpm.
  const double a = 2 * kBar, a2 = 10 * kBar, end = 18 * kBar;
  // The six bars both rounds share. Each round adds its own ending: two bars for the first, three
  // for the second, whose last bar falls on the closing chord.
  const char* tune =
      "A4:1 D5:.5 E5:.5 F5:1 E5:.5 D5:.5 | D5:1.5 C5:.5 Bb4:1 A4:1 | A4:.5 C5:.5 F5:1 E5:.5 F5:.5 G5:1 |"
      "E5:2 r:1 C5:1 | D5:1 F5:.5 A5:.5 G5:1 F5:1 | F5:1 D5:1 Bb4:1 D5:1 |";
  Song song{112, {}};
  // Patterns of 16 steps at 0.25 or 8 at 0.5 fill one bar, so repeat counts are bars: 18 carry the
  // kick from the start to the closing hit. The snare plays 7 bars and a fill, which leads into
  // the second round at beat 40.
  song.tracks = {
      Line(Brass, Join({Melody(std::string(tune) + "E5:1 G5:1 F5:.5 E5:.5 D5:.5 E5:.5 | C#5:2 A4:2", a),
                        Melody(std::string(tune) + "E5:1 G5:1 A5:2 | C#5:1 E5:1 A5:2 | D5:4", a2)}),
           0.55f, 0.25f),
      Line(Pad, Join({Chords(chords, a, 57), Chords(chords, a2, 57), Chords("Dm", end, 57)}), 0.3f, 0.4f),
      Line(ChipArp, Arpeggio(chords, "01232101", a2, 62, 0.5), 0.22f, 0.2f),
      Line(Bass, Join({BassLine("Dm Dm", "R=RRR=58", 0, 33, 0.5), BassLine(chords, "R=RRR=58", a, 33, 0.5),
                       BassLine(chords, "R=RRR=58", a2, 33, 0.5), BassLine("Dm", "R=======", end, 33, 0.5)}),
           0.7f),
      Line(Kick, Join({Steps("x.......x.x.....", 0, 0.25, 18), Steps("x", end, 1, 1)}), 0.85f),
      Line(Snare, Join({Steps("....x.......x...", a, 0.25, 7), Steps("....x...x.x.xxxx", a + 7 * kBar, 0.25, 1),
                        Steps("....x.......x...", a2, 0.25, 8)}),
           0.55f, 0.15f),
      Line(HatClosed, Steps("x.o.x.o.x.o.x.o.", 0, 0.25, 18), 0.35f),
      Line(Crash, Join({Steps("x", a, 1, 1), Steps("x", a2, 1, 1), Steps("x", end, 1, 1)}), 0.4f),
  };
  return RenderSong(song);
}

// A watchful A minor: a bell tune over plucked broken chords.
Buffer Outpost() {
  // The first round stops on E, which pulls back to the A minor that opens the second; the second
  // round already settles on A minor, and the close repeats it.
  const char* chordsA = "Am F C G Am F E E";
  const char* chordsB = "Am F C G Am F E Am";
  const double a = 2 * kBar, b = 10 * kBar, end = 18 * kBar;
  const char* tune =
      "E5:1.5 D5:.5 C5:1 B4:1 | A4:2 C5:1 F5:1 | E5:1.5 G5:.5 E5:1 C5:1 | D5:3 r:1 |"
      "C5:1 E5:1 A5:1.5 G5:.5 | F5:1 E5:1 D5:1 C5:1 |";
  // Nine bars, so the last A4 sounds over the closing chord. The notes are kept in a variable
  // because two tracks use them: the bell as written and the brass an octave lower, always in
  // step.
  const std::vector<Note> second = Melody(std::string(tune) + "B4:1 D5:1 C5:1 B4:1 | A4:4 | A4:4", b);
  Song song{92, {}};
  // Only pluck and pad play the two opening bars. Bass and drums enter at beat 8, and the 16 drum
  // bars end at beat 72, leaving the close without drums.
  song.tracks = {
      Line(Bell, Join({Melody(std::string(tune) + "B4:1.5 C5:.5 D5:1 G#4:1 | B4:3 r:1", a), second}), 0.5f, 0.45f),
      Line(Brass, Transpose(second, -12), 0.25f, 0.3f),
      Line(Pluck, Join({Arpeggio("Am F", "01234321", 0, 57, 0.5), Arpeggio(chordsA, "01234321", a, 57, 0.5),
                        Arpeggio(chordsB, "01234321", b, 57, 0.5), Arpeggio("Am", "0123", end, 57, 0.5)}),
           0.45f, 0.3f),
      Line(Pad, Join({Chords("Am F", 0, 57), Chords(chordsA, a, 57), Chords(chordsB, b, 57), Chords("Am", end, 57)}),
           0.3f, 0.4f),
      Line(Bass, Join({BassLine(chordsA, "R=====5=", a, 33, 0.5), BassLine(chordsB, "R=====5=", b, 33, 0.5),
                       BassLine("Am", "R=======", end, 33, 0.5)}),
           0.55f),
      Line(Kick, Steps("x.......x.......", a, 0.25, 16), 0.6f),
      Line(Snare, Steps("............o...", a, 0.25, 16), 0.4f, 0.3f),
      Line(HatClosed, Steps("o.o.o.o.o.o.o.o.", a, 0.25, 16), 0.25f),
  };
  return RenderSong(song);
}

// A bright G major for a handheld console: square lead, bouncing bass.
Buffer Frontier() {
  const char* chords = "G D Em C G D C D";
  // The same 19-bar plan as in Advance, but at 132 bpm the 76 beats last about 34.5 seconds.
  const double a = 2 * kBar, a2 = 10 * kBar, end = 18 * kBar;
  // Six shared bars again. std::string is needed to append an ending to a plain literal pointer,
  // and that temporary lives until Melody has returned its notes.
  const char* tune =
      "G5:.5 B5:.5 D6:1 B5:.5 A5:.5 G5:1 | F#5:1 A5:1 D5:1 F#5:1 | E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 |"
      "G5:2 E5:1 C5:1 | D5:.5 G5:.5 B5:1 D6:.5 C6:.5 B5:1 | A5:1.5 F#5:.5 D5:2 |";
  Song song{132, {}};
  // The snare runs 15 bars from beat 8 and fills the 16th, so the roll spans beats 68 to 72 and
  // lands on the last crash. The chip arpeggio and open hat wait for beat 40 to lift the second
  // round.
  song.tracks = {
      Line(ChipLead, Join({Melody(std::string(tune) + "E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 | F#5:1 G5:.5 A5:.5 D5:2", a),
                           Melody(std::string(tune) + "E5:.5 G5:.5 C6:1 E6:1 D6:1 | C6:.5 B5:.5 A5:1 F#5:1 A5:1 | G5:4",
                                  a2)}),
           0.5f, 0.2f),
      Line(ChipArp, Join({Arpeggio(chords, "0123", a2, 67, 0.25), Arpeggio("G", "0123", end, 67, 0.25)}), 0.2f, 0.2f),
      Line(Pad, Join({Chords(chords, a, 55), Chords(chords, a2, 55), Chords("G", end, 55)}), 0.2f, 0.35f),
      Line(TriangleBass, Join({BassLine("G G", "R8R8R8R8", 0, 40, 0.5), BassLine(chords, "R8R8R858", a, 40, 0.5),
                               BassLine(chords, "R8R8R858", a2, 40, 0.5), BassLine("G", "R=======", end, 40, 0.5)}),
           0.6f),
      Line(Kick, Join({Steps("x.....x.x.......", 0, 0.25, 18), Steps("x", end, 1, 1)}), 0.8f),
      Line(Snare, Join({Steps("....x.......x...", a, 0.25, 15), Steps("....x...x.xxxxxx", a + 15 * kBar, 0.25, 1)}),
           0.5f, 0.15f),
      Line(HatClosed, Steps("x.x.x.x.x.x.x.x.", 0, 0.25, 18), 0.3f),
      Line(HatOpen, Steps("..............x.", a2, 0.25, 8), 0.2f),
      Line(Crash, Join({Steps("x", a, 1, 1), Steps("x", a2, 1, 1), Steps("x", end, 1, 1)}), 0.4f),
  };
  return RenderSong(song);
}

}  // namespace

std::vector<NamedSound> MakeThemes() {
  // The names become the file names of the written music, and the order here is the order of rows
  // on the sheet.
  std::vector<NamedSound> out = {{"theme1", Advance()}, {"theme2", Outpost()}, {"theme3", Frontier()}};
  // Taken by reference, so that Finish works on the stored buffers and not on copies dropped after
  // each turn.
  for (NamedSound& s : out) Finish(s.sound, 0.005, 0.4);
  return out;
}

}  // namespace synth
