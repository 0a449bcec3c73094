/*
 * Synthesises single notes and drum hits. Each voice sets up its oscillators, noise and filters as
 * locals and hands Render a lambda that advances them by one sample per call, then shapes the
 * result with an envelope or decays and scales it by velocity. Voices with an Adsr render past the
 * gate so that the release fits, while the drums have fixed lengths. No sound state outlives a
 * call, so notes can be rendered in any order.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// A little pitch wobble that fades in after `delay`, as a player would add.
double Vibrato(double t, double delay, double rate, double depth) {
  // Depth grows from zero over the 0.2 s after the delay, so short notes stay straight: a Brass
  // note with a gate of 0.08 ends at 0.2 s, before its delay of 0.25 is over.
  const double amount = Ramp(t, delay, delay + 0.2, 0.0, depth);
  return 1.0 + amount * std::sin(2 * kPi * rate * t);
}

// A hundred cents make a semitone. Four cents give a factor of about 1.0023, so 440 Hz becomes
// roughly 441.
double Cents(double c) { return std::pow(2.0, c / 1200.0); }

}  // namespace

Buffer Brass(double hz, double gate, float velocity, std::uint32_t) {
  const Adsr env{0.03, 0.12, 0.75f, 0.12};
  Osc a(Wave::Saw), b(Wave::Saw, 0.5, 0.3);
  Svf filter;
  return Ended(Render(gate + env.release, [&](double t) {
    const double f = hz * Vibrato(t, 0.25, 5.5, 0.004);
    const float x = 0.5f * (a.Next(f * Cents(4)) + b.Next(f * Cents(-4)));
    // Opens in a straight line to 1 at 0.04 s, then settles towards 0.45. Both branches give 1 at
    // the seam, so the cutoff does not jump.
    const double open = t < 0.04 ? t / 0.04 : 0.45 + 0.55 * std::exp(-(t - 0.04) / 0.2);
    // Harder notes are brighter as well as louder. At 440 Hz and fully open, velocity 1 gives 440
    // * 6.5 = 2860 Hz and velocity 0.5 gives 440 * 5.25 = 2310.
    const double cutoff = hz * (1.5 + 5.0 * open * (0.5 + 0.5 * velocity));
    return filter.Process(x, cutoff, 0.9).low * env.At(t, gate) * velocity;
  }));
}

Buffer ChipLead(double hz, double gate, float velocity, std::uint32_t) {
  const Adsr env{0.004, 0.08, 0.65f, 0.06};
  Osc osc(Wave::Square, 0.5);
  OnePole soft;
  return Ended(Render(gate + env.release, [&](double t) {
    const float x = osc.Next(hz * Vibrato(t, 0.18, 6.0, 0.006));
    return soft.Low(x, 6000) * env.At(t, gate) * velocity * 0.7f;
  }));
}

Buffer ChipArp(double hz, double gate, float velocity, std::uint32_t) {
  const Adsr env{0.002, 0.06, 0.3f, 0.04};
  Osc osc(Wave::Square, 0.25);
  OnePole soft;
  return Ended(Render(gate + env.release,
                [&](double t) { return soft.Low(osc.Next(hz), 5000) * env.At(t, gate) * velocity * 0.6f; }));
}

Buffer Bass(double hz, double gate, float velocity, std::uint32_t) {
  const Adsr env{0.005, 0.15, 0.6f, 0.06};
  Osc saw(Wave::Saw), square(Wave::Square);
  Svf filter;
  return Ended(Render(gate + env.release, [&](double t) {
    const float x = saw.Next(hz) + 0.5f * square.Next(hz * 0.5);
    // The extra 600 Hz dies away quickly and gives the note its bite, leaving a cutoff of four
    // times the pitch.
    const double cutoff = hz * 4 + 600 * Decay(t, 0.08);
    return filter.Process(x, cutoff, 1.2).low * env.At(t, gate) * velocity * 0.6f;
  }));
}

Buffer TriangleBass(double hz, double gate, float velocity, std::uint32_t) {
  const Adsr env{0.003, 0.1, 0.8f, 0.04};
  Osc osc(Wave::Triangle);
  return Ended(Render(gate + env.release, [&](double t) { return osc.Next(hz) * env.At(t, gate) * velocity; }));
}

Buffer Pad(double hz, double gate, float velocity, std::uint32_t seed) {
  const Adsr env{0.35, 0.4, 0.8f, 0.6};
  // Turns the seed into a starting phase from 0 to 96/97. It shifts the first saw and the slow
  // filter sweep, so notes of a chord with different seeds do not move in lockstep.
  const double phase = (seed % 97) / 97.0;
  Osc a(Wave::Saw, 0.5, phase), b(Wave::Saw, 0.5, 0.37), c(Wave::Saw, 0.5, 0.71);
  Svf filter;
  return Ended(Render(gate + env.release, [&](double t) {
    const float x = (a.Next(hz * Cents(-8)) + b.Next(hz) + c.Next(hz * Cents(8))) / 3.0f;
    const double cutoff = 900 + 300 * std::sin(2 * kPi * 0.3 * t + phase * 6);
    return filter.Process(x, cutoff, 0.7).low * env.At(t, gate) * velocity;
  }));
}

Buffer Pluck(double hz, double gate, float velocity, std::uint32_t seed) {
  // The averaging in the loop delays the wave by half a sample, which is why 0.5 is taken off: if
  // kRate / hz is 100.2, the line gets 100 samples and the loop lasts 100.5. The floor of 2 gives
  // the averaging two distinct samples. hz must be above zero.
  const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / hz - 0.5)));
  std::vector<float> line(period);
  Noise noise(seed);
  OnePole tone;
  for (float& s : line) s = tone.Low(noise.Next(), 2500 + 4000 * velocity);
  std::size_t pos = 0;
  const Adsr env{0.001, 0.0, 1.0f, 0.15};
  // The string rings for 0.4 s beyond its gate before the release begins, so both the length and
  // the envelope's gate include it.
  return Ended(Render(gate + env.release + 0.4, [&](double t) {
    const float y = line[pos];
    const float next = line[(pos + 1) % period];
    // Averaging neighbours on each pass wears the high tones away faster than the low ones, and
    // 0.996 drains the rest. The old value is read into y first, because this overwrites it.
    line[pos] = 0.996f * 0.5f * (y + next);
    pos = (pos + 1) % period;
    return y * env.At(t, gate + 0.4) * velocity;
  }));
}

Buffer Bell(double hz, double gate, float velocity, std::uint32_t) {
  double carrier = 0, modulator = 0, partial = 0;
  return Ended(Render(std::max(gate, 0.2) + 1.5, [&](double t) {
    // The modulation falls from 3.4 to 0.4, so the strike is rich in overtones and the tail is
    // nearly pure.
    const double index = 3.0 * Decay(t, 0.15) + 0.4;
    const double x = std::sin(2 * kPi * carrier + index * std::sin(2 * kPi * modulator)) +
                     0.2 * std::sin(2 * kPi * partial) * Decay(t, 0.3);
    carrier += hz / kRate;
    modulator += 2.0 * hz / kRate;
    partial += 2.76 * hz / kRate;
    const double attack = Ramp(t, 0, 0.002, 0, 1);
    // Letting go does not stop the bell; it only adds a second, faster decay. The render therefore
    // runs 1.5 s beyond the gate, and at least 1.7 s in all.
    const float release = t < gate ? 1.0f : Decay(t - gate, 0.3);
    return static_cast<float>(x * attack) * Decay(t, 0.9) * release * velocity * 0.6f;
  }));
}

Buffer Kick(double, double, float velocity, std::uint32_t seed) {
  Osc body(Wave::Sine);
  Noise noise(seed);
  OnePole hp;
  return Ended(Render(0.7, [&](double t) {
    const float thump = body.Next(48 + 120 * Decay(t, 0.035)) * Decay(t, 0.22);
    const float click = hp.High(noise.Next(), 2000) * 0.3f * Decay(t, 0.004);
    // tanh holds the sum within 1 before velocity is applied, so a soft kick has the same
    // distortion as a loud one, only at a lower level.
    return std::tanh(1.3f * (thump + click)) * velocity;
  }));
}

Buffer Snare(double, double, float velocity, std::uint32_t seed) {
  Osc tone(Wave::Sine);
  Noise noise(seed);
  Svf filter;
  return Ended(Render(0.45, [&](double t) {
    const float body = tone.Next(180 + 40 * Decay(t, 0.02)) * 0.6f * Decay(t, 0.06);
    const Svf::Out n = filter.Process(noise.Next(), 2000, 0.8);
    const float rattle = (n.band + 0.5f * n.high) * Decay(t, 0.11);
    return (body + rattle) * velocity * 0.8f;
  }));
}

namespace {

// Shared by both hats, which differ in length and tau. The lengths are 6 and 5 times tau, so
// little sound is left when the render stops.
Buffer Hat(double seconds, double tau, float velocity, std::uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  return Ended(Render(seconds, [&](double t) {
    return filter.Process(noise.Next(), 7500, 0.7).high * Decay(t, tau) * velocity * 0.5f;
  }));
}

}  // namespace

Buffer HatClosed(double, double, float velocity, std::uint32_t seed) { return Hat(0.15, 0.025, velocity, seed); }
Buffer HatOpen(double, double, float velocity, std::uint32_t seed) { return Hat(0.8, 0.16, velocity, seed); }

Buffer Crash(double, double, float velocity, std::uint32_t seed) {
  Noise noise(seed);
  Svf high, band;
  return Ended(Render(3.0, [&](double t) {
    const float n = noise.Next();
    const float x = high.Process(n, 4500, 0.7).high + 0.6f * band.Process(n, 6000, 1.5).band;
    return x * static_cast<float>(Ramp(t, 0, 0.002, 0, 1)) * Decay(t, 0.7) * velocity * 0.45f;
  }));
}

Buffer Tom(double hz, double, float velocity, std::uint32_t seed) {
  Osc body(Wave::Sine);
  Noise noise(seed);
  Svf filter;
  return Ended(Render(1.2, [&](double t) {
    // The pitch starts about half as high again and drops to hz within a few hundredths of a
    // second: a drum at 98 Hz begins near 147.
    const float drum = body.Next(hz * (1.0 + 0.5 * Decay(t, 0.04))) * Decay(t, 0.3);
    const float skin = filter.Process(noise.Next(), hz * 3, 1.0).band * Decay(t, 0.02);
    return (drum + 0.5f * skin) * velocity;
  }));
}

}  // namespace synth
