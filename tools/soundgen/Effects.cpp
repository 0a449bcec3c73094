// The game's sound effects and jingles, one recipe each, named as the game
// names them.
#include <cmath>

#include "tools/soundgen/SoundSet.h"

namespace synth {
namespace {

// A few notes of one instrument, placed in seconds.
Buffer Play(const Instrument& instrument, std::vector<Note> notes, float gain = 1) {
  // At 60 beats a minute RenderSong works out 60 / 60 = 1 second per beat, so the times given to
  // At pass through as seconds. The closing 0 keeps the track out of RenderSong's reverb send;
  // recipes that want a room apply Reverb to their finished mix instead.
  Song song{60, {Track{instrument, std::move(notes), gain, 0}}};
  return RenderSong(song);
}

// A name NoteNumber can't read throws, and nothing here catches it, so one misspelt note stops
// MakeEffects altogether. "C5" becomes 12 * (5 + 1) + 0 = 72.
Note At(double time, double seconds, const char* note, float velocity = 1) {
  return {time, seconds, static_cast<double>(NoteNumber(note)), velocity};
}

Buffer Click() {
  // Oscillators, noise and filters are declared outside the lambda because they carry their state
  // from one sample to the next; inside it they would start afresh at every call. The other
  // recipes follow the same rule.
  Osc a(Wave::Sine), b(Wave::Sine);
  Noise noise(11);
  Svf hp;
  return Render(0.045, [&](double t) {
    const float tick = hp.Process(noise.Next(), 3000, 0.7).high * 0.6f * Decay(t, 0.002);
    return a.Next(2200) * Decay(t, 0.006) + 0.5f * b.Next(3400) * Decay(t, 0.003) + tick;
  });
}

Buffer Boom() {
  Osc body(Wave::Sine);
  Noise noise(23);
  Svf blast, crack, rumble;
  Buffer b = Render(1.1, [&](double t) {
    const float attack = static_cast<float>(Ramp(t, 0, 0.002, 0, 1));
    // The pitch drops from about 150 Hz towards 40 as the first Decay dies away, which makes the
    // sine read as a blow and not as a note.
    const float thump = body.Next(40 + 110 * Decay(t, 0.06)) * Decay(t, 0.22);
    // Drawn once per sample and shared by the three filters, so roar, snap and debris are shaped
    // from the same noise. Calling Next for each filter would feed them different samples and
    // change the sound.
    const float n = noise.Next();
    const float roar = blast.Process(n, 200 + 4000 * Decay(t, 0.12), 0.7).low * 1.1f * Decay(t, 0.25);
    const float snap = crack.Process(n, 1500, 0.7).high * 0.5f * Decay(t, 0.01);
    const float debris = rumble.Process(n, 300, 0.9).low * 0.6f * Decay(t - 0.05, 0.4);
    return attack * (thump + roar + snap + debris);
  });
  Saturate(b, 1.2f);
  return b;
}

Buffer NewUnit() {
  Buffer b = Play(ChipArp, {At(0, 0.07, "C5"), At(0.07, 0.07, "E5"), At(0.14, 0.07, "G5"), At(0.21, 0.12, "C6")});
  Noise noise(31);
  Svf sweep;
  Mix(b, Render(0.36, [&](double t) {
        // The product of two ramps gives a rise to 0.3 s and a quick fall to 0.36 s, the render's
        // length. It relies on Ramp holding its end values outside its span.
        const float swell = static_cast<float>(Ramp(t, 0, 0.3, 0, 1) * Ramp(t, 0.3, 0.36, 1, 0));
        return sweep.Process(noise.Next(), Glide(t, 0.32, 500, 4000), 2.0).band * swell * 0.5f;
      }),
      0);
  Mix(b, Play(Bell, {At(0.28, 0.15, "C6", 0.7f), At(0.28, 0.15, "G6", 0.4f)}), 0);
  // The room goes on last so that the arpeggio, the sweep and the bell share it.
  return Reverb(b, 0.25f, 0.7f, 0.4);
}

Buffer Merge() {
  Osc low(Wave::Sine), high(Wave::Sine);
  Buffer b = Ended(Render(0.38, [&](double t) {
    const float env = static_cast<float>(Ramp(t, 0, 0.04, 0, 1) * Ramp(t, 0.3, 0.38, 1, 0)) * (0.6f + 0.4f * Decay(t, 0.2));
    // The two tones start at 300 and 620 Hz and meet at 440 Hz after 0.3 s. The bell's A5 (880 Hz)
    // and the bass's A3 (220 Hz) come in at that moment, an octave above and below, so the three
    // 0.3 values must move together.
    return env * 0.5f * (low.Next(Glide(t, 0.3, 300, 440)) + high.Next(Glide(t, 0.3, 620, 440)));
  }));
  Mix(b, Play(Bell, {At(0.3, 0.2, "A5"), At(0.3, 0.2, "E6", 0.5f)}), 0);
  Mix(b, Play(TriangleBass, {At(0.3, 0.25, "A3", 0.8f)}), 0);
  return Reverb(b, 0.2f, 0.7f, 0.4);
}

Buffer Heal() {
  const double starts[] = {0, 0.08, 0.16, 0.24};
  const double pitches[] = {523.25, 659.26, 783.99, 1046.5};
  Buffer b;
  for (int i = 0; i < 4; ++i) {
    Osc tone(Wave::Triangle);
    // Each tone starts later and is rendered shorter by the same amount, so the four stop together
    // at 0.75 s: the last starts at 0.24 and lasts 0.51. The fade below subtracts the start too,
    // as t counts from the tone's own beginning.
    Mix(b, Ended(Render(0.75 - starts[i], [&](double t) {
          // Swings the level between 0.7 and 1.0 twelve times a second.
          const double shimmer = 1.0 - 0.3 * (0.5 + 0.5 * std::sin(2 * kPi * 12 * t));
          const double env = Ramp(t, 0, 0.05, 0, 1) * Decay(t, 0.3) * Ramp(t, 0.55 - starts[i], 0.75 - starts[i], 1, 0);
          return tone.Next(pitches[i] * (1.0 + 0.02 * t)) * static_cast<float>(shimmer * env) * 0.4f;
        })),
        starts[i]);
  }
  return Reverb(b, 0.35f, 0.8f, 0.6);
}

Buffer Upgrade() {
  Buffer b = Play(Brass, {At(0, 0.08, "G4"), At(0.09, 0.08, "C5"), At(0.18, 0.08, "E5"), At(0.27, 0.08, "G5"),
                          At(0.36, 0.3, "C6")});
  // Joins the brass on its last note only, a major third above the C6, so both must keep the start
  // time 0.36.
  Mix(b, Play(ChipArp, {At(0.36, 0.25, "E6", 0.4f)}), 0);
  return Reverb(b, 0.25f, 0.75f, 0.5);
}

Buffer Move() {
  Noise noise(47);
  Svf band;
  Osc tick(Wave::Sine);
  return Render(0.28, [&](double t) {
    // Two glides meet at 1800 Hz halfway. The second is given t - 0.14 so that it starts from its
    // own zero; otherwise the filter would jump at the seam.
    const double centre = t < 0.14 ? Glide(t, 0.14, 400, 1800) : Glide(t - 0.14, 0.14, 1800, 800);
    // Half a sine wave over the clip, zero at both ends, so the noise needs no other fade. The
    // 0.28 has to match the length passed to Render.
    const float whoosh = band.Process(noise.Next(), centre, 1.4).band * static_cast<float>(std::sin(kPi * t / 0.28));
    return whoosh + tick.Next(900) * 0.4f * Decay(t, 0.01);
  });
}

Buffer ResourcesClip() {
  // The note lasts exactly its gate, with no release added, and its decay scales with it: a gate
  // of 0.07 decays over 0.0315 s, one of 0.33 over 0.1485 s. That lets the short first note fade
  // as fully as the long one.
  const Instrument coin = [](double hz, double gate, float velocity, std::uint32_t) {
    Osc square(Wave::Square), sine(Wave::Sine);
    return Ended(Render(gate, [&](double t) {
      const float attack = static_cast<float>(Ramp(t, 0, 0.002, 0, 1));
      return (0.6f * square.Next(hz) + 0.4f * sine.Next(hz * 2)) * attack * Decay(t, gate * 0.45) * velocity;
    }));
  };
  return Echo(Play(coin, {At(0, 0.07, "B5"), At(0.07, 0.33, "E6")}), 0.09, 0.4f, 0.3f, 2);
}

Buffer WaveHorn() {
  Osc a(Wave::Saw), b(Wave::Saw);
  Svf filter;
  const Adsr env{0.08, 0.1, 0.85f, 0.25};
  return Render(0.95, [&](double t) {
    // Starts a semitone flat and slides up to pitch between 0.05 and 0.25 s: at the start 110 Hz
    // is multiplied by 2^(-1/12), giving about 103.8 Hz.
    const double bend = std::pow(2.0, Ramp(t, 0.05, 0.25, -1.0, 0.0) / 12.0);
    const float x = 0.5f * (a.Next(110 * bend) + b.Next(165 * bend * 1.002));
    // The gate of 0.7 plus the release of 0.25 makes the 0.95 s rendered. Lengthen either and the
    // tail is cut off.
    return filter.Process(x, 300 + 1800 * Ramp(t, 0, 0.3, 0, 1), 1.1).low * env.At(t, 0.7);
  });
}

Buffer Recharge() {
  Osc saw(Wave::Saw), square(Wave::Square), ping(Wave::Sine);
  Svf filter;
  return Render(0.62, [&](double t) {
    const double f = Glide(t, 0.45, 200, 1200);
    const float rise = static_cast<float>(Ramp(t, 0, 0.45, 0.3, 1.0) * Ramp(t, 0.45, 0.47, 1, 0));
    // The square runs an octave below the saw, and the cutoff follows at three times the pitch,
    // from 600 to 3600 Hz, so the buzz brightens as it climbs.
    const float buzz = filter.Process(0.6f * saw.Next(f) + 0.4f * square.Next(f * 0.5), f * 3, 2.0).low * rise;
    // The ramp is zero until 0.45 s, which mutes the ping while Decay is being given negative
    // times. The strike enters as the buzz is cut off between 0.45 and 0.47 s.
    const float strike = static_cast<float>(Ramp(t, 0.45, 0.452, 0, 1)) * Decay(t - 0.45, 0.12);
    return buzz * 0.7f + ping.Next(1500) * 0.6f * strike;
  });
}

Buffer Downgrade() {
  Osc square(Wave::Square);
  Svf filter;
  Buffer b = Render(0.6, [&](double t) {
    const double f = Glide(t, 0.55, 900, 90);
    return filter.Process(square.Next(f), Glide(t, 0.55, 5000, 300), 1.5).low * static_cast<float>(Ramp(t, 0.3, 0.6, 1, 0));
  });
  // Drums called directly take a pitch, a gate that Tom ignores, a velocity and a seed. Play would
  // number the seeds from 1 on every call, so separate hits are given their own here.
  Mix(b, Tom(70, 0, 0.8f, 5), 0.45);
  return b;
}

Buffer Logo() {
  Buffer b = Play(Brass, {At(0, 0.13, "G4"), At(0.15, 0.13, "C5"), At(0.3, 0.13, "E5"), At(0.45, 0.9, "G5")});
  Mix(b, Play(Pad, {At(0.45, 0.8, "C4", 0.7f), At(0.45, 0.8, "E4", 0.7f), At(0.45, 0.8, "G4", 0.7f)}), 0);
  Mix(b, Tom(98, 0, 0.9f, 3), 0);
  // The low drum, the crash, the pad chord and the held G5 all land at 0.45 s; move one and the
  // others must follow.
  Mix(b, Tom(65, 0, 1.0f, 4), 0.45);
  Mix(b, Crash(0, 0, 0.5f, 9), 0.45);
  return Reverb(b, 0.3f, 0.8f, 0.8);
}

Buffer LevelWin2() {
  Buffer b = Play(Brass, {At(0, 0.3, "C5"), At(0, 0.3, "E5"), At(0, 0.3, "G5"), At(0, 0.3, "C6")}, 0.7f);
  // The bell notes start 0.02 s apart, so they run upward over the brass chord, which sounds all
  // at once.
  Mix(b, Play(Bell, {At(0.05, 0.1, "C6", 0.6f), At(0.07, 0.1, "E6", 0.6f), At(0.09, 0.1, "G6", 0.6f),
                     At(0.11, 0.3, "C7", 0.6f)}),
      0);
  Mix(b, Crash(0, 0, 0.8f, 13), 0);
  Mix(b, Kick(0, 0, 0.9f, 14), 0);
  return Reverb(b, 0.25f, 0.75f, 0.5);
}

Buffer LevelWin1() {
  Buffer b = Play(ChipLead, {At(0, 0.14, "E5"), At(0.15, 0.14, "G5"), At(0.3, 0.28, "C6"), At(0.6, 0.14, "G5"),
                             At(0.75, 0.14, "C6"), At(0.9, 0.8, "E6")});
  // The chords change at 0.6 s, where the bass moves to F, and the late E4 arrives as the bass
  // returns to C at 0.9 s. The last notes of lead, pad and bass are let go together at 1.7 s, for
  // example 0.6 + 1.1 and 0.9 + 0.8.
  Mix(b, Play(Pad, {At(0, 0.6, "C4", 0.5f), At(0, 0.6, "E4", 0.5f), At(0, 0.6, "G4", 0.5f), At(0.6, 1.1, "C4", 0.6f),
                    At(0.6, 1.1, "F4", 0.6f), At(0.6, 1.1, "A4", 0.6f), At(0.9, 0.8, "E4", 0.5f)}),
      0);
  Mix(b, Play(Bass, {At(0, 0.55, "C3"), At(0.6, 0.28, "F2"), At(0.9, 0.8, "C3")}), 0);
  Mix(b, Kick(0, 0, 0.8f, 21), 0);
  Mix(b, Snare(0, 0, 0.5f, 22), 0.6);
  Mix(b, Kick(0, 0, 0.8f, 23), 0.9);
  Mix(b, Crash(0, 0, 0.4f, 24), 0.9);
  return Reverb(b, 0.25f, 0.8f, 0.6);
}

Buffer BattleResult() {
  // Bell and brass play nothing but C and G, so the chord is neither major nor minor. Adding an E
  // or an E flat would turn it towards a win or a loss.
  Buffer b = Play(Bell, {At(0, 0.6, "C4"), At(0, 0.6, "G4", 0.6f)});
  Mix(b, Play(Brass, {At(0, 0.5, "C3", 0.8f), At(0, 0.5, "G3", 0.7f), At(0, 0.5, "C4", 0.7f)}), 0);
  Mix(b, Tom(55, 0, 1.0f, 31), 0);
  Mix(b, Crash(0, 0, 0.35f, 32), 0);
  return Reverb(b, 0.35f, 0.85f, 0.8);
}

Buffer LevelLose2() {
  Osc saw(Wave::Saw);
  Svf filter;
  Buffer b = Render(0.75, [&](double t) {
    const double f = Glide(t, 0.7, 300, 80);
    // The cutoff stays at four times the falling pitch, 1200 Hz down to 320, so the tone keeps its
    // colour on the way down.
    return filter.Process(saw.Next(f), f * 4, 1.0).low * static_cast<float>(Ramp(t, 0, 0.02, 0, 1) * Ramp(t, 0.4, 0.75, 1, 0)) * 0.6f;
  });
  Mix(b, Tom(80, 0, 1.0f, 41), 0);
  return Reverb(b, 0.2f, 0.7f, 0.4);
}

Buffer LevelLose1() {
  // Each note says "wah": the filter opens and closes over it.
  const Instrument trombone = [](double hz, double gate, float velocity, std::uint32_t) {
    Osc a(Wave::Saw), b(Wave::Saw);
    Svf filter;
    const Adsr env{0.03, 0.05, 0.9f, 0.1};
    return Render(gate + env.release, [&](double t) {
      // Notes of 0.5 s or less stay steady, so of the four below only the final E3 wobbles, its
      // depth growing from nothing at 0.2 s to 2% at the end of the gate.
      const double wobble = gate > 0.5 ? 1.0 + Ramp(t, 0.2, gate, 0, 0.02) * std::sin(2 * kPi * 6 * t) : 1.0;
      const float x = 0.5f * (a.Next(hz * wobble * 1.003) + b.Next(hz * wobble * 0.997));
      // One hump of a sine: for a gate of 0.27 the filter is widest at 0.135 s and closed again at
      // 0.27, while longer notes close at 0.3 s. Without the inner min against 1.0 the sine would
      // go negative on a held note and pull the cutoff below zero.
      const double wah = std::sin(kPi * std::min(1.0, t / std::min(gate, 0.3)));
      return filter.Process(x, hz * (1.5 + 5 * wah), 1.6).low * env.At(t, gate) * velocity;
    });
  };
  Buffer b = Play(trombone, {At(0, 0.27, "G3"), At(0.3, 0.27, "F#3"), At(0.6, 0.27, "F3"), At(0.9, 0.8, "E3")});
  return Reverb(b, 0.25f, 0.8f, 0.5);
}

Buffer OilCaptured() {
  Buffer b = Play(Bell, {At(0, 0.12, "G5"), At(0.12, 0.3, "C6")});
  // Doubles both bell notes an octave lower, at the same start times.
  Mix(b, Play(ChipArp, {At(0, 0.06, "G4", 0.5f), At(0.12, 0.12, "C5", 0.5f)}), 0);
  return Reverb(b, 0.2f, 0.7f, 0.3);
}

Buffer NewPerk() {
  Buffer b = Play(Bell, {At(0, 0.1, "C6", 0.7f), At(0.04, 0.1, "E6", 0.7f), At(0.08, 0.1, "G6", 0.7f),
                         At(0.12, 0.1, "B6", 0.7f), At(0.16, 0.4, "D7", 0.7f)});
  Osc x(Wave::Sine), y(Wave::Sine);
  Mix(b, Ended(Render(0.6, [&](double t) {
        const double env = Ramp(t, 0, 0.15, 0, 1) * Decay(t, 0.25);
        // Tremolo between 0.2 and 1.0, nine times a second. It stays positive, so the shimmer dips
        // without falling silent.
        const double trem = 0.6 + 0.4 * std::sin(2 * kPi * 9 * t);
        return static_cast<float>(env * trem) * 0.25f * (x.Next(2093) + y.Next(3136));
      })),
      0.16);
  return Reverb(b, 0.4f, 0.85f, 0.6);
}

Buffer CareerWin() {
  Buffer b = Play(Brass, {At(0, 0.18, "C5"), At(0.2, 0.09, "C5"), At(0.3, 0.09, "C5"), At(0.4, 0.55, "G5"),
                          At(1.0, 0.18, "F5"), At(1.2, 0.18, "E5"), At(1.4, 0.18, "D5"), At(1.6, 1.1, "C6")});
  // The harmony goes C, F, G, C at 0, 1.0, 1.3 and 1.6 s, and the bass line below plays the roots
  // at the same times.
  Mix(b, Play(Pad, {At(0, 1.0, "C4", 0.6f), At(0, 1.0, "E4", 0.6f), At(0, 1.0, "G4", 0.6f), At(1.0, 0.3, "C4", 0.6f),
                    At(1.0, 0.3, "F4", 0.6f), At(1.0, 0.3, "A4", 0.6f), At(1.3, 0.3, "B3", 0.6f),
                    At(1.3, 0.3, "D4", 0.6f), At(1.3, 0.3, "G4", 0.6f), At(1.6, 1.1, "C4", 0.7f),
                    At(1.6, 1.1, "E4", 0.7f), At(1.6, 1.1, "G4", 0.7f)}),
      0);
  Mix(b, Play(Bass, {At(0, 0.95, "C2"), At(1.0, 0.28, "F2"), At(1.3, 0.28, "G2"), At(1.6, 1.1, "C2")}), 0);
  // The time also picks the seed, so 0.4 gives 54 and the hits differ in their noise.
  for (double t : {0.0, 0.4, 1.0, 1.3}) Mix(b, Tom(65, 0, 0.8f, 50 + static_cast<std::uint32_t>(t * 10)), t);
  // Six hits run from 1.36 to 1.56 s, their velocity rising from 0.3 to 0.7. The next step of 0.04
  // would be 1.6, where the crash and the low drum fall.
  for (int i = 0; i < 6; ++i) Mix(b, Tom(90, 0, 0.3f + 0.08f * i, 60 + i), 1.36 + 0.04 * i);  // a roll into the end
  Mix(b, Crash(0, 0, 0.8f, 70), 1.6);
  Mix(b, Tom(55, 0, 1.0f, 71), 1.6);
  return Reverb(b, 0.35f, 0.85f, 1.0);
}

Buffer GetAnomaly() {
  Osc tone(Wave::Sine), ring(Wave::Sine);
  Buffer b = Ended(Render(0.7, [&](double t) {
    const double f = Glide(t, 0.6, 500, 900) + 200 * std::sin(2 * kPi * 7 * t);
    const double env = Ramp(t, 0, 0.03, 0, 1) * Decay(t, 0.3);
    // The ring factor moves between 0.2 and 1.0 at 1300 Hz, adding tones at the sum and difference
    // of the two frequencies, while the constant 0.6 keeps the main tone audible.
    return tone.Next(f) * (0.6f + 0.4f * ring.Next(1300)) * static_cast<float>(env);
  }));
  return Reverb(b, 0.3f, 0.8f, 0.5);
}

Buffer NewAnomaly() {
  // Phases in cycles, added up sample by sample. The frequency keeps changing, so multiplying the
  // current one by t would make the phase leap about.
  double carrier = 0, modulator = 0;
  Osc drone(Wave::Sine);
  Buffer b = Render(1.0, [&](double t) {
    const double f = Glide(t, 0.9, 700, 350) * (1.0 + 0.01 * std::sin(2 * kPi * 5 * t));
    const double x = std::sin(2 * kPi * carrier + 2.5 * std::sin(2 * kPi * modulator));
    carrier += f / kRate;
    // A ratio that is not a whole number puts the FM's side tones off the harmonic series, hence
    // the strange colour.
    modulator += 1.41 * f / kRate;
    const double env = Ramp(t, 0, 0.15, 0, 1) * Ramp(t, 0.6, 1.0, 1, 0);
    const float low = drone.Next(110) * static_cast<float>(0.5 + 0.5 * std::sin(2 * kPi * 3 * t));
    return static_cast<float>(env) * (static_cast<float>(x) * 0.6f + low * 0.4f);
  });
  return Reverb(b, 0.4f, 0.85f, 0.7);
}

}  // namespace

std::vector<NamedSound> MakeEffects() {
  // The recipes share no state and fix their own seeds, so entries can be reordered or removed
  // without altering the other sounds. Some functions are named differently from their entry, such
  // as WaveHorn for "Wave"; the string is what ends up in the result.
  std::vector<NamedSound> out = {
      {"Click", Click()},
      {"Boom", Boom()},
      {"NewUnit", NewUnit()},
      {"Merge", Merge()},
      {"Heal", Heal()},
      {"Upgrade", Upgrade()},
      {"Move", Move()},
      {"Resources", ResourcesClip()},
      {"Wave", WaveHorn()},
      {"Recharge", Recharge()},
      {"Downgrade", Downgrade()},
      {"Logo", Logo()},
      {"LevelWin1", LevelWin1()},
      {"LevelWin2", LevelWin2()},
      {"BattleResult", BattleResult()},
      {"LevelLose1", LevelLose1()},
      {"LevelLose2", LevelLose2()},
      {"OilCaptured", OilCaptured()},
      {"NewPerk", NewPerk()},
      {"CareerWin", CareerWin()},
      {"GetAnomaly", GetAnomaly()},
      {"NewAnomaly", NewAnomaly()},
  };
  // Click lasts only 0.045 s, and 0.02 would be nearly half of it, so it gets shorter times. The
  // choice is made by name: rename the entry and it silently takes the longer values.
  for (NamedSound& s : out) Finish(s.sound, s.name == "Click" ? 0.0005 : 0.003, s.name == "Click" ? 0.005 : 0.02);
  return out;
}

}  // namespace synth
