// The synthesiser's building blocks: buffers, oscillators, envelopes, noise,
// filters, space, and the finishing pass every sound goes through.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

std::size_t Frames(double seconds);
double Seconds(const Buffer& b);
// A sound of `seconds` whose sample at time t is f(t), in order of t.
Buffer Render(double seconds, const std::function<float(double t)>& f);
// Adds `sound` into `into` from `at` seconds on, growing `into` as needed.
void Mix(Buffer& into, const Buffer& sound, double at, float gain = 1.0f);
void Scale(Buffer& b, float gain);
float Peak(const Buffer& b);

double MidiHz(double note);  // 69 is A4, 440 Hz

// White noise in [-1, 1), the same for the same seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float Next();

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// An oscillator whose frequency may change every sample. Saw and square are
// band-limited (polyBLEP), so high notes do not alias into hiss.
class Osc {
 public:
  explicit Osc(Wave wave, double pulseWidth = 0.5, double phase = 0) : wave_(wave), width_(pulseWidth), phase_(phase) {}
  float Next(double hz);

 private:
  Wave wave_;
  double width_;
  double phase_;
};

// Attack, decay, sustain level and release; the gate is how long the note is held.
struct Adsr {
  double attack = 0.01, decay = 0.1;
  float sustain = 0.7f;
  double release = 0.1;
  float At(double t, double gate) const;
};

float Decay(double t, double tau);
// Linear from v0 at t0 to v1 at t1, held outside.
double Ramp(double t, double t0, double t1, double v0, double v1);
// Exponential glide from f0 to f1 over `seconds`, held after.
double Glide(double t, double seconds, double f0, double f1);

// Zero-delay-feedback state variable filter: low, band and high pass at once.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  // q about 0.7 is flat; higher rings at the cutoff.
  Out Process(float x, double cutoffHz, double q);

 private:
  double ic1_ = 0, ic2_ = 0;
};

class OnePole {
 public:
  float Low(float x, double cutoffHz);
  float High(float x, double cutoffHz) { return x - Low(x, cutoffHz); }

 private:
  double z_ = 0;
};

// A small room: parallel damped combs into allpasses; only the room's sound,
// `tail` seconds longer than what went in.
Buffer ReverbWet(const Buffer& dry, float size = 0.8f, double tail = 1.2);
// The sound with `mix` of its room added.
Buffer Reverb(const Buffer& dry, float mix, float size = 0.8f, double tail = 1.2);
Buffer Echo(const Buffer& dry, double delay, float feedback, float mix, int repeats = 4);
void Saturate(Buffer& b, float drive);
// The last few milliseconds faded to silence: a part cut short never clicks.
Buffer Ended(Buffer b);

// Every sound ends here: no DC, silence trimmed, short fades at both ends so
// nothing clicks, and the peak set to about -1 dBFS.
void Finish(Buffer& b, double fadeIn = 0.003, double fadeOut = 0.02);
std::vector<std::int16_t> ToPcm16(const Buffer& b);

constexpr float kPeak = 0.891f;  // -1 dBFS

}  // namespace synth
