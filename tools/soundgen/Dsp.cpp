/*
 * Makes and shapes mono sound as plain float buffers at kRate samples a second. Oscillators, noise
 * and filters give one sample a call and carry their state to the next, so each voice needs its
 * own object, called once per sample in time order. Envelopes and ramps depend on time alone and
 * can be asked in any order. Whole buffers are then layered with Mix, given space or drive,
 * levelled by Finish and turned into integers by ToPcm16.
 */
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate))); }

double Seconds(const Buffer& b) { return static_cast<double>(b.size()) / kRate; }

Buffer Render(double seconds, const std::function<float(double t)>& f) {
  Buffer out(Frames(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<double>(i) / kRate);
  return out;
}

// A negative start counts as 0, because Frames never goes below it. Nothing is clipped here, so
// sums may pass 1.
void Mix(Buffer& into, const Buffer& sound, double at, float gain) {
  const std::size_t start = Frames(at);
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
  for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += sound[i] * gain;
}

void Scale(Buffer& b, float gain) {
  for (float& x : b) x *= gain;
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float x : b) p = std::max(p, std::abs(x));
  return p;
}

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly. The quotient runs from 0 to just under
  // 2, so the result never reaches 1.
  return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

namespace {

// The step a naive saw or square takes at a wrap, smoothed over one sample.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Osc::Next(double hz) {
  // The cap at half a cycle per sample keeps the phase step below 1, so the single subtraction
  // after it is enough to wrap.
  const double dt = std::clamp(hz / kRate, 0.0, 0.5);
  const double t = phase_;
  double v = 0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(2 * kPi * t);
      break;
    case Wave::Triangle:
      v = 1.0 - 4.0 * std::abs(t - 0.5);
      break;
    case Wave::Saw:
      v = 2.0 * t - 1.0 - Blep(t, dt);
      break;
    case Wave::Square:
      // The square jumps up at the wrap and down at width_. The second correction shifts the phase
      // so the fall sits at 0: with width 0.25, t = 0.25 gives 0.
      v = (t < width_ ? 1.0 : -1.0) + Blep(t, dt) - Blep(std::fmod(t + 1.0 - width_, 1.0), dt);
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

float Adsr::At(double t, double gate) const {
  auto held = [this](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return static_cast<double>(sustain);
  };
  if (t < 0) return 0;
  if (t < gate) return static_cast<float>(held(t));
  // The release starts from the level reached at the gate, so a short note does not jump: attack
  // 0.01 and gate 0.005 fade from 0.5. The next test returns before the division when release is
  // 0.
  const double level = held(gate);
  if (t >= gate + release) return 0;
  return static_cast<float>(level * (1.0 - (t - gate) / release));
}

float Decay(double t, double tau) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

double Ramp(double t, double t0, double t1, double v0, double v1) {
  if (t <= t0) return v0;
  if (t >= t1) return v1;
  return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

// Equal times give equal ratios, as pitch is heard: 200 to 800 passes 400 halfway. Both
// frequencies must be above zero.
double Glide(double t, double seconds, double f0, double f1) {
  const double u = std::clamp(t / seconds, 0.0, 1.0);
  return f0 * std::pow(f1 / f0, u);
}

Svf::Out Svf::Process(float x, double cutoffHz, double q) {
  // The clamp keeps tan well short of its pole at half the sample rate.
  const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, 0.45 * kRate) / kRate);
  const double k = 1.0 / q;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

float OnePole::Low(float x, double cutoffHz) {
  // a is the share of the remaining distance covered in one sample. High calls Low, so using both
  // on one object would advance the state twice.
  const double a = 1.0 - std::exp(-2 * kPi * cutoffHz / kRate);
  z_ += a * (x - z_);
  return static_cast<float>(z_);
}

namespace {

class Comb {
 public:
  explicit Comb(std::size_t length) : line_(length, 0.0f) {}
  float Process(float x, float feedback, float damp) {
    const float y = line_[pos_];
    // The feedback passes through a one-pole low-pass, so high tones die sooner than low ones;
    // feedback must stay below 1 for the sound to fade.
    store_ = y * (1 - damp) + store_ * damp;
    line_[pos_] = x + store_ * feedback;
    pos_ = (pos_ + 1) % line_.size();
    return y;
  }

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t length) : line_(length, 0.0f) {}
  float Process(float x) {
    const float y = line_[pos_];
    line_[pos_] = x + y * 0.5f;
    pos_ = (pos_ + 1) % line_.size();
    return y - x;
  }

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
};

}  // namespace

Buffer ReverbWet(const Buffer& dry, float size, double tail) {
  // The lengths are all prime, so the repeats seldom coincide. The shortest comb holds back the
  // first wet sound by 1327 samples, about 30 ms.
  std::array<Comb, 4> combs = {Comb(1327), Comb(1451), Comb(1559), Comb(1693)};
  std::array<Allpass, 2> allpasses = {Allpass(389), Allpass(137)};
  Buffer out(dry.size() + Frames(tail), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float x = i < dry.size() ? dry[i] : 0.0f;
    float wet = 0;
    for (Comb& c : combs) wet += c.Process(x, size, 0.3f);
    for (Allpass& a : allpasses) wet = a.Process(wet);
    out[i] = 0.25f * wet;
  }
  return out;
}

Buffer Reverb(const Buffer& dry, float mix, float size, double tail) {
  Buffer out = ReverbWet(dry, size, tail);
  Scale(out, mix);
  Mix(out, dry, 0);
  return out;
}

Buffer Echo(const Buffer& dry, double delay, float feedback, float mix, int repeats) {
  Buffer out = dry;
  float gain = mix;
  // Each repeat is a copy of dry, not of the growing mix: mix 0.5 and feedback 0.5 give 0.5, 0.25,
  // 0.125.
  for (int k = 1; k <= repeats; ++k, gain *= feedback) Mix(out, dry, delay * k, gain);
  return out;
}

void Saturate(Buffer& b, float drive) {
  // Dividing by tanh(drive) keeps an input of 1 at 1; drive must not be 0.
  const float norm = std::tanh(drive);
  for (float& x : b) x = std::tanh(drive * x) / norm;
}

Buffer Ended(Buffer b) {
  const std::size_t n = std::min(b.size(), Frames(0.015));
  for (std::size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
  return b;
}

void Finish(Buffer& b, double fadeIn, double fadeOut) {
  if (b.empty()) return;
  // DC blocker, then whatever offset is left.
  float prevIn = 0, prevOut = 0;
  for (float& x : b) {
    const float y = x - prevIn + 0.9972f * prevOut;
    prevIn = x;
    prevOut = y;
    x = y;
  }
  double sum = 0;
  for (float x : b) sum += x;
  const auto mean = static_cast<float>(sum / static_cast<double>(b.size()));
  for (float& x : b) x -= mean;

  // Cut the tail where it falls 60 dB under the peak.
  const float floor = Peak(b) * 0.001f;
  // For pure silence the floor is 0 and nothing is below it, so the length stays.
  std::size_t last = b.size();
  while (last > 0 && std::abs(b[last - 1]) < floor) --last;
  b.resize(std::min(b.size(), last + Frames(fadeOut)));

  const std::size_t in = std::min(Frames(fadeIn), b.size());
  const std::size_t out = std::min(Frames(fadeOut), b.size());
  for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (std::size_t i = 0; i < out; ++i) {
    b[b.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
  }
  // Levelling comes last because the steps above can change the peak; silence is left alone to
  // avoid dividing by zero.
  if (const float p = Peak(b); p > 0) Scale(b, kPeak / p);
}

std::vector<std::int16_t> ToPcm16(const Buffer& b) {
  std::vector<std::int16_t> out(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Clamping first keeps the rounded value within 16 bits; -1 becomes -32767.
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
  }
  return out;
}

}  // namespace synth
