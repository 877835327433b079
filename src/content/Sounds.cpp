/*
 * Synthesises sound effects, music loops and ambience as mono float samples and can pack them into
 * WAV bytes. makeSound hashes the name into a seed and passes both to render, which picks the
 * recipe for that name. A recipe fills a buffer with oscillators and filtered noise, adding
 * separate parts through mixInto. Most recipes then add reverb, cut the buffer back to length,
 * fade its end and normalise last, an order that matters because mixing and reverb both lengthen
 * the buffer. Noise and filters carry state from sample to sample, so their calls must stay in
 * time order, and a given seed repeats the same result.
 */
#include "content/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/Rng.h"

namespace ws::content {
namespace {

using Buf = std::vector<float>;
constexpr float kSr = float(kSampleRate);
constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

// Truncates to whole samples and turns a negative time into 0, so the buffer sizes built from it
// can't wrap round to huge values.
int samplesOf(float sec) { return std::max(0, int(sec * kSr)); }
// Note 69 is 440 Hz and 12 steps double the pitch, so 57 gives 220 Hz. Fractions work too:
// gameOver bends to 62.5.
float midiHz(float m) { return 440.0f * std::pow(2.0f, (m - 69.0f) / 12.0f); }

// Each call advances the generator. Recipes pass one Noise by reference through their helpers,
// because a copy would replay the same noise in the next part.
struct Noise {
  Rng r;
  explicit Noise(uint64_t seed) : r(seed) {}
  float operator()() { return r.uniform() * 2.0f - 1.0f; }
};

// z is both the last output and the filter's memory. Each step moves it the fraction a of the way
// towards the input, and a higher cutoff brings a closer to 1.
struct LowPass {  // one pole
  float a = 1, z = 0;
  explicit LowPass(float hz) { set(hz); }
  void set(float hz) { a = 1.0f - std::exp(-kTau * hz / kSr); }
  float operator()(float x) { return z += a * (x - z); }
};

// Takes away what the low-pass keeps, leaving the part above the cutoff.
struct HighPass {
  LowPass lp;
  explicit HighPass(float hz) : lp(hz) {}
  float operator()(float x) { return x - lp(x); }
};

// RBJ band-pass (constant peak gain).
struct BandPass {
  // The coefficients are already divided by a0, and the middle input coefficient is zero for this
  // filter, so there is no b1. The x and y fields hold the last two inputs and outputs.
  float b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(float hz, float q) { set(hz, q); }
  // Recomputes the coefficients but leaves the history alone, so a sweep can retune the filter in
  // mid-sound without restarting it.
  void set(float hz, float q) {
    // The cap at 45% of the sample rate keeps w below pi, where the sine is still positive and the
    // filter stays stable. q must not be zero.
    const float w = kTau * std::min(hz, kSr * 0.45f) / kSr, al = std::sin(w) / (2.0f * q), a0 = 1.0f + al;
    b0 = al / a0, b2 = -al / a0, a1 = -2.0f * std::cos(w) / a0, a2 = (1.0f - al) / a0;
  }
  float operator()(float x) {
    const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Adds src scaled by gain at sample offset at, growing dst when src runs past its end, so callers
// that need a fixed length must trim afterwards. A negative offset drops the whole sound. src must
// be a different buffer from dst, since the resize would change the loop's bound as well.
void mixInto(Buf& dst, const Buf& src, int at, float gain) {
  if (at < 0) return;
  if (dst.size() < size_t(at) + src.size()) dst.resize(size_t(at) + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[size_t(at) + i] += src[i] * gain;
}

// Scales up or down until the loudest sample reaches peak. A practically silent buffer is left as
// it is, which avoids dividing by zero.
void normalise(Buf& b, float peak) {
  float m = 0;
  for (float v : b) m = std::max(m, std::fabs(v));
  if (m < 1e-9f) return;
  const float k = peak / m;
  for (float& v : b) v = std::clamp(v * k, -1.0f, 1.0f);
}

// Works backwards from the last sample, which becomes exactly 0. With n = 4 the final four samples
// are scaled by 0.75, 0.5, 0.25 and 0. A buffer shorter than sec is faded over its whole length.
void fadeOut(Buf& b, float sec) {
  const int n = std::min(int(b.size()), samplesOf(sec));
  for (int i = 0; i < n; ++i) b[b.size() - 1 - size_t(i)] *= float(i) / float(n);
}

// Small Schroeder reverb: four damped combs and two all-passes; returns the wet signal.
Buf reverb(const Buf& in, float seconds, float damp = 0.3f) {
  // The output is longer than the input by the given time, leaving room for the tail to ring out
  // after the input has ended.
  Buf out(in.size() + size_t(samplesOf(seconds)), 0.0f);
  // Delays in samples. They differ so that the four combs' echoes don't land together and sound
  // like one pitch.
  const int combLen[4] = {1557, 1617, 1491, 1422};
  // Longer reverbs feed back more: 1 second gives 0.72. The limit of 0.9 stays below 1, so the
  // loops die away instead of building up.
  const float fb = std::clamp(0.6f + seconds * 0.12f, 0.6f, 0.9f);
  for (int c = 0; c < 4; ++c) {
    Buf line(size_t(combLen[c]), 0.0f);
    float store = 0;
    size_t pos = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const float x = i < in.size() ? in[i] : 0.0f;
      const float y = line[pos];
      // A low-pass inside the feedback path: each trip round the line loses more treble, and a
      // larger damp dulls it faster.
      store = y * (1.0f - damp) + store * damp;
      line[pos] = x + store * fb;
      pos = (pos + 1) % line.size();
      // Takes the delayed sample, not the input, so the result holds no dry signal. The 0.25
      // averages the four combs.
      out[i] += y * 0.25f;
    }
  }
  // Runs in place and in series, so the second stage works on the first one's output and smears
  // the echoes further.
  for (int len : {225, 556}) {
    Buf line(size_t(len), 0.0f);
    size_t pos = 0;
    for (float& v : out) {
      const float b = line[pos];
      // Must come before v is overwritten, because the line stores the stage's input.
      line[pos] = v + b * 0.5f;
      v = b - v * 0.5f;
      pos = (pos + 1) % line.size();
    }
  }
  return out;
}

// Keeps the dry sound at full level and adds the wet copy on top. b grows by the reverb time,
// which is why recipes with a fixed length resize it again afterwards.
void addReverb(Buf& b, float seconds, float wet, float damp = 0.3f) {
  const Buf w = reverb(b, seconds, damp);
  b.resize(w.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) b[i] += w[i] * wet;
}

// ---- guns --------------------------------------------------------------------------------

struct ShotParams {
  // render fills these by position, so reordering the fields changes every gun. Length, echo and
  // the two tau values are seconds, and crackHp, bodyLp and thumpHz are Hz. drive must not be zero
  // because shot divides by its tanh. Zero for echo or tail skips that stage.
  float length, crack, crackHp, bodyLp, bodyTau, thumpHz, thumpTau, thumpGain, drive, tail, echo;
};

Buf shot(uint64_t seed, const ShotParams& p) {
  Noise n(seed);
  HighPass hp(p.crackHp);
  LowPass lp(p.bodyLp), lp2(p.bodyLp * 0.6f);
  Buf b(size_t(samplesOf(p.length)), 0.0f);
  float phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kSr;
    // One noise sample feeds both the crack and the body, so the two layers are high and low parts
    // of the same burst.
    const float w = n();
    // Fades within a few milliseconds and has no attack ramp, so the shot begins at once.
    const float crack = hp(w) * std::exp(-t / 0.0035f) * p.crack;
    // A ramp of under a millisecond that lets the body and thump start from zero instead of with a
    // step.
    const float attack = 1.0f - std::exp(-t / 0.0008f);
    const float body = lp2(lp(w)) * 2.2f * std::exp(-t / p.bodyTau) * attack;
    // The phase is summed step by step because the pitch moves. It starts at 2.6 times thumpHz and
    // settles quickly: for the pistol, from 429 Hz down towards 165 Hz.
    phase += kTau * p.thumpHz * (1.0f + 1.6f * std::exp(-t / 0.012f)) / kSr;
    const float thump = std::sin(phase) * std::exp(-t / p.thumpTau) * p.thumpGain * attack;
    // Soft clipping, where more drive gives a denser, louder shot. Dividing by tanh(drive) maps an
    // input of 1 back to 1.
    b[i] = std::tanh(p.drive * (crack + body + thump)) / std::tanh(p.drive);
  }
  if (p.echo > 0) {
    // Echoes off the hills: delayed, darker, quieter copies.
    Buf e = b;
    // e was copied before any mixing, so the second echo doesn't contain the first one.
    LowPass d(900);
    for (float& v : e) v = d(v);
    // The sniper's 0.45 puts the echoes at 0.45 and about 0.95 seconds, and mixInto lengthens the
    // buffer to hold them.
    mixInto(b, e, samplesOf(p.echo), 0.35f);
    mixInto(b, e, samplesOf(p.echo * 2.1f), 0.16f);
  }
  // Runs after the echoes so that they reverberate too. A tail of 0.45 gives a 1.5 second reverb
  // mixed in at 0.45.
  if (p.tail > 0) addReverb(b, 0.6f + p.tail * 2.0f, p.tail, 0.45f);
  // Fades the end of the buffer as it is now, with echoes and reverb included. Short shots get a
  // shorter fade: 0.16 seconds for a length of 0.4.
  fadeOut(b, std::min(0.2f, p.length * 0.4f));
  normalise(b, 0.95f);
  return b;
}

// A short mechanical click: resonant noise plus a metallic ping.
void click(Buf& b, float at, float tone, float decay, float gain, Noise& n) {
  BandPass bp(tone, 3.0f);
  // Seven time constants, by which point the envelope is below 0.1% and cutting it off can't be
  // heard.
  const int len = samplesOf(decay * 7.0f);
  Buf c(size_t(len), 0.0f);
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    const float env = std::exp(-t / decay);
    // The sine partials at 1.5 and 2.71 times the tone are not whole multiples of it, which makes
    // the ping sound like metal rather than a musical note.
    c[size_t(i)] = (bp(n()) * 2.5f + 0.35f * std::sin(kTau * tone * 1.5f * t) + 0.2f * std::sin(kTau * tone * 2.71f * t)) * env;
  }
  mixInto(b, c, samplesOf(at), gain);
}

// Metal sliding on metal: band noise sweeping between two pitches.
void slide(Buf& b, float at, float dur, float fromHz, float toHz, float gain, Noise& n) {
  const int len = samplesOf(dur);
  Buf c(size_t(len), 0.0f);
  BandPass bp(fromHz, 2.0f);
  for (int i = 0; i < len; ++i) {
    const float u = float(i) / float(len);
    // Retunes every 32 samples, since set needs a sine and a cosine and the sweep is slow enough
    // for small steps.
    if (i % 32 == 0) bp.set(fromHz + (toHz - fromHz) * u, 2.0f);
    // The half-sine envelope is zero at the start and dies away at the end. u * dur is the elapsed
    // time in seconds, so the flutter stays at 90 Hz whatever the duration.
    c[size_t(i)] = bp(n()) * std::sin(kPi * u) * (0.7f + 0.3f * std::sin(kTau * 90.0f * u * dur));
  }
  mixInto(b, c, samplesOf(at), gain);
}

// Runs a script of timed clicks and slides on an empty buffer. length must cover the last event:
// reloadPistol's final click starts at 1.0 seconds and lasts 7 * 0.02, ending at 1.14, inside the
// 1.2 that render passes.
Buf mechanism(float length, uint64_t seed, void (*script)(Buf&, Noise&)) {
  Noise n(seed);
  Buf b(size_t(samplesOf(length)), 0.0f);
  script(b, n);
  // The script may have grown the buffer through mixInto, so it is cut back before the reverb
  // reads it.
  b.resize(size_t(samplesOf(length)));
  addReverb(b, 0.3f, 0.12f, 0.5f);
  // Cuts off the time the reverb added. The fade must follow this cut, or it would shape samples
  // that are then thrown away.
  b.resize(size_t(samplesOf(length)));
  fadeOut(b, 0.03f);
  normalise(b, 0.85f);
  return b;
}

// Three fixed partials with no noise. The higher ones are quieter and die sooner, with decay times
// of 0.05, 0.038 and 0.026 seconds.
void tink(Buf& b, float at, float gain) {
  const float parts[3] = {3150.0f, 5230.0f, 7810.0f};
  const int len = samplesOf(0.2f);
  Buf c(size_t(len), 0.0f);
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    float v = 0;
    for (int k = 0; k < 3; ++k) v += std::sin(kTau * parts[k] * t) * std::exp(-t / (0.05f - 0.012f * float(k))) / float(k + 1);
    c[size_t(i)] = v;
  }
  mixInto(b, c, samplesOf(at), gain);
}

// ---- voices ------------------------------------------------------------------------------

// A voiced sound: a sawtooth with a pitch contour through two formants.
struct Voice {
  // Filled by position in the calls below. f0From and f0To are the pitch at the start and end in
  // Hz, f1 and f2 the formant centres, breath the noise level against the sawtooth, and
  // vibratoDepth a fraction, so 0.02 means 2% either way.
  float f0From, f0To, f1, f2, breath, vibratoHz, vibratoDepth;
};

void voiced(Buf& b, float at, float dur, const Voice& v, float gain, Noise& n) {
  const int len = samplesOf(dur);
  Buf c(size_t(len), 0.0f);
  BandPass fa(v.f1, 3.0f), fb(v.f2, 4.0f);
  float ph = 0;
  for (int i = 0; i < len; ++i) {
    const float u = float(i) / float(len), t = float(i) / kSr;
    const float f = (v.f0From + (v.f0To - v.f0From) * u) * (1.0f + v.vibratoDepth * std::sin(kTau * v.vibratoHz * t));
    // ph counts cycles and is wrapped into 0..1, so the sawtooth below is simply 2 * ph - 1.
    ph += f / kSr;
    ph -= std::floor(ph);
    const float saw = 2.0f * ph - 1.0f;
    const float src = saw + v.breath * n();
    // Rises over 12 ms, then falls towards zero at the end of dur, so the voice needs no separate
    // fade.
    const float env = std::min(1.0f, t / 0.012f) * std::pow(1.0f - u, 0.6f);
    // The small share of unfiltered sawtooth keeps some of the harmonics the two formants remove.
    c[size_t(i)] = (fa(src) * 1.4f + fb(src) * 0.9f + saw * 0.08f) * env;
  }
  mixInto(b, c, samplesOf(at), gain);
}

Buf duckQuack(uint64_t seed) {
  Noise n(seed);
  Buf b(size_t(samplesOf(0.7f)), 0.0f);
  // Two quacks from one noise stream, the second slightly lower, longer and quieter. It ends at
  // 0.51 seconds, which leaves the rest of the 0.7 for reverb.
  voiced(b, 0.0f, 0.2f, {330, 235, 1150, 2500, 0.25f, 30, 0.02f}, 1.0f, n);
  voiced(b, 0.27f, 0.24f, {315, 220, 1100, 2450, 0.25f, 28, 0.02f}, 0.9f, n);
  addReverb(b, 0.3f, 0.1f);
  b.resize(size_t(samplesOf(0.7f)));
  fadeOut(b, 0.05f);
  normalise(b, 0.9f);
  return b;
}

void screech(Buf& b, float at, float dur, float fStart, float fPeak, float fEnd, float gain, Noise& n) {
  const int len = samplesOf(dur);
  Buf c(size_t(len), 0.0f);
  BandPass rasp(fPeak, 5.0f);
  float ph = 0;
  for (int i = 0; i < len; ++i) {
    const float u = float(i) / float(len), t = float(i) / kSr;
    // The pitch climbs during the first quarter and glides to fEnd over the rest. Both branches
    // give fPeak at u = 0.25, so there is no jump.
    float f = u < 0.25f ? fStart + (fPeak - fStart) * (u / 0.25f) : fPeak + (fEnd - fPeak) * ((u - 0.25f) / 0.75f);
    f *= 1.0f + 0.025f * std::sin(kTau * 24.0f * t);
    ph += kTau * f / kSr;
    const float tone = std::sin(ph) + 0.4f * std::sin(2 * ph) + 0.15f * std::sin(3 * ph);
    // Keeps the noise band centred on the moving pitch, so the rasp follows the tone.
    if (i % 64 == 0) rasp.set(f, 5.0f);
    const float env = std::min(1.0f, t / 0.02f) * std::pow(1.0f - u, 0.8f);
    c[size_t(i)] = (tone * 0.7f + rasp(n()) * 1.2f) * env * (0.8f + 0.2f * std::sin(kTau * 60.0f * t));
  }
  mixInto(b, c, samplesOf(at), gain);
}

Buf eagleCry(uint64_t seed) {
  Noise n(seed);
  Buf b(size_t(samplesOf(1.5f)), 0.0f);
  // Two short calls, then a long one that falls much further. The last ends at 1.22 seconds,
  // within the 1.5 second buffer.
  screech(b, 0.0f, 0.14f, 2400, 2900, 2600, 0.8f, n);
  screech(b, 0.2f, 0.14f, 2400, 2950, 2600, 0.8f, n);
  screech(b, 0.42f, 0.8f, 2500, 3100, 1700, 1.0f, n);
  addReverb(b, 1.2f, 0.3f);
  b.resize(size_t(samplesOf(1.5f)));
  fadeOut(b, 0.1f);
  normalise(b, 0.9f);
  return b;
}

Buf deerCall(uint64_t seed) {
  Noise n(seed);
  Buf b(size_t(samplesOf(1.3f)), 0.0f);
  // A single long falling voice. The breath of 0.5 is twice the duck's, and the vibrato is slow at
  // 6 Hz.
  voiced(b, 0.0f, 0.95f, {540, 330, 750, 1900, 0.5f, 6, 0.03f}, 1.0f, n);
  addReverb(b, 1.0f, 0.25f);
  b.resize(size_t(samplesOf(1.3f)));
  fadeOut(b, 0.1f);
  normalise(b, 0.9f);
  return b;
}

Buf bearRoar(uint64_t seed) {
  Noise n(seed);
  const float dur = 1.8f;
  // The extra 0.3 seconds stay silent until the reverb fills them. The loop below writes straight
  // into b, so it must stop at dur.
  Buf b(size_t(samplesOf(dur + 0.3f)), 0.0f);
  BandPass form(500, 1.5f);
  LowPass lp(1400);
  float ph = 0, sub = 0;
  for (int i = 0; i < samplesOf(dur); ++i) {
    const float u = float(i) / float(samplesOf(dur)), t = float(i) / kSr;
    const float f = 78.0f + 30.0f * std::sin(kPi * u);
    ph += f / kSr;
    ph -= std::floor(ph);
    // An octave below the main pitch, summed separately because ph is wrapped in cycles while this
    // one is in radians.
    sub += kTau * f * 0.5f / kSr;
    const float src = (2.0f * ph - 1.0f) + 0.5f * std::sin(sub) + 0.9f * n();
    // The formant opens from 400 to 1300 Hz and closes again. The factor 1.3 with its cap brings
    // it back to 400 at about 77% of the roar, where it stays.
    if (i % 64 == 0) form.set(400.0f + 900.0f * std::sin(kPi * std::min(1.0f, u * 1.3f)), 1.5f);
    // A growl between 0.1 and 1.0 at 27 Hz. The inner 3 Hz sine shifts its phase, so the pulses
    // are not evenly spaced.
    const float rough = 0.55f + 0.45f * std::sin(kTau * 27.0f * t + 2.0f * std::sin(kTau * 3.0f * t));
    const float env = std::min(1.0f, t / 0.25f) * std::min(1.0f, (1.0f - u) / 0.3f);
    // The envelope is applied outside the tanh, so the swell and fade change the loudness without
    // changing how hard the sound is clipped.
    b[size_t(i)] = std::tanh(2.5f * lp(form(src) * 1.5f + src * 0.25f) * rough) * env;
  }
  addReverb(b, 1.0f, 0.25f);
  b.resize(size_t(samplesOf(dur + 0.3f)));
  fadeOut(b, 0.2f);
  normalise(b, 0.95f);
  return b;
}

// ---- interface ----------------------------------------------------------------------------

// Bell-like tone: partials with faster decay for the higher ones.
void bell(Buf& b, float at, float hz, float dur, float gain) {
  const int len = samplesOf(dur);
  Buf c(size_t(len), 0.0f);
  const float ratio[4] = {1.0f, 2.0f, 3.01f, 4.2f}, amp[4] = {1.0f, 0.4f, 0.18f, 0.1f};
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    float v = 0;
    // Decay is tied to dur: by the end the fundamental is down to e^-3, about 5%, and the fourth
    // partial to e^-18. A longer bell therefore rings more slowly, not just longer.
    for (int k = 0; k < 4; ++k) v += amp[k] * std::sin(kTau * hz * ratio[k] * t) * std::exp(-t * (3.0f + 5.0f * float(k)) / dur);
    c[size_t(i)] = v * std::min(1.0f, t / 0.002f);
  }
  mixInto(b, c, samplesOf(at), gain);
}

// Brass-like tone: harmonics 1..6 with a soft attack and a little vibrato.
void brass(Buf& b, float at, float hz, float dur, float gain, float slideTo = 0) {
  const int len = samplesOf(dur);
  Buf c(size_t(len), 0.0f);
  float ph = 0;
  for (int i = 0; i < len; ++i) {
    const float u = float(i) / float(len), t = float(i) / kSr;
    // With slideTo at 0 the pitch is held. Otherwise u * u bends it slowly at first and faster
    // near the end. The vibrato grows in over the first third of a second.
    const float f =
        (slideTo > 0 ? hz + (slideTo - hz) * u * u : hz) * (1.0f + 0.006f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t * 3.0f));
    ph += kTau * f / kSr;
    float v = 0;
    for (int k = 1; k <= 6; ++k) v += std::sin(ph * float(k)) / float(k) * (k > 2 ? 0.7f : 1.0f);
    // (1 - u) * dur is the time left, so the release covers the last 80 ms for notes of different
    // lengths.
    const float env = std::min(1.0f, t / 0.03f) * std::min(1.0f, (1.0f - u) * dur / 0.08f);
    c[size_t(i)] = v * env;
  }
  mixInto(b, c, samplesOf(at), gain);
}

Buf starPop(uint64_t seed) {
  Noise n(seed);
  Buf b(size_t(samplesOf(0.6f)), 0.0f);
  float ph = 0;
  // A chirp rising from 500 to 1700 Hz in 60 ms. It writes into b directly, without mixInto's
  // growth, so its length must stay within the buffer.
  for (int i = 0; i < samplesOf(0.09f); ++i) {
    const float t = float(i) / kSr;
    ph += kTau * (500.0f + 1200.0f * std::min(1.0f, t / 0.06f)) / kSr;
    b[size_t(i)] += std::sin(ph) * std::exp(-t / 0.035f) * 0.9f;
  }
  bell(b, 0.04f, 1318.5f, 0.45f, 0.45f);
  bell(b, 0.07f, 1975.5f, 0.4f, 0.3f);
  HighPass hp(6000);
  for (int i = 0; i < samplesOf(0.25f); ++i) b[size_t(i)] += hp(n()) * 0.15f * std::exp(-float(i) / kSr / 0.06f);
  fadeOut(b, 0.05f);
  normalise(b, 0.9f);
  return b;
}

Buf coinShower(uint64_t seed) {
  Rng r(seed);
  Buf b(size_t(samplesOf(1.8f)), 0.0f);
  // Ratios of a unison, a whole tone and a major third, so coins at random pitches still sound in
  // tune together.
  const float pitches[3] = {1.0f, 1.1225f, 1.2599f};
  for (int k = 0; k < 18; ++k) {
    // The power of 1.3 spreads the coins out as they go: before the random shift, the gap grows
    // from about 0.03 to 0.09 seconds.
    const float at = 1.25f * std::pow(float(k) / 18.0f, 1.3f) + r.range(0.0f, 0.03f);
    const float p = pitches[r.below(3)] * r.range(0.995f, 1.005f);
    const float g = 0.5f * (1.0f - 0.4f * float(k) / 18.0f);
    // Each coin is two notes, the second a fourth higher and 55 ms later.
    bell(b, at, 1318.5f * p, 0.18f, g * 0.7f);
    bell(b, at + 0.055f, 1760.0f * p, 0.3f, g);
  }
  addReverb(b, 0.6f, 0.15f);
  b.resize(size_t(samplesOf(1.8f)));
  fadeOut(b, 0.1f);
  normalise(b, 0.85f);
  return b;
}

Buf victory() {
  Buf b(size_t(samplesOf(2.6f)), 0.0f);
  const float notes[4] = {72, 76, 79, 84};
  // Three short notes climb the chord 0.13 seconds apart. The fourth lasts 0.45 seconds and so
  // overlaps the full chord that enters at 0.66.
  for (int i = 0; i < 4; ++i) brass(b, 0.13f * float(i), midiHz(notes[i]), i == 3 ? 0.45f : 0.14f, 0.5f);
  for (float m : {72.0f, 76.0f, 79.0f, 84.0f}) brass(b, 0.66f, midiHz(m), 1.5f, 0.3f);
  brass(b, 0.66f, midiHz(48), 1.5f, 0.35f);
  // Bells an octave above the brass, staggered by 0.09 seconds to roll over the held chord.
  for (int i = 0; i < 4; ++i) bell(b, 0.66f + 0.09f * float(i), midiHz(notes[i] + 12), 0.8f, 0.12f);
  addReverb(b, 1.2f, 0.22f);
  b.resize(size_t(samplesOf(2.6f)));
  fadeOut(b, 0.3f);
  normalise(b, 0.85f);
  return b;
}

Buf gameOver() {
  Buf b(size_t(samplesOf(2.6f)), 0.0f);
  const float notes[3] = {67, 66, 65};
  // Three notes falling by a semitone each. The next line continues to 64 and lets that last note
  // sag by one and a half semitones.
  for (int i = 0; i < 3; ++i) brass(b, 0.4f * float(i), midiHz(notes[i]), 0.36f, 0.5f);
  brass(b, 1.2f, midiHz(64), 1.1f, 0.55f, midiHz(62.5f));
  brass(b, 1.2f, midiHz(40), 1.1f, 0.3f);
  // Darkens the brass before the reverb is added, so the tail is dull as well.
  LowPass lp(2200);
  for (float& v : b) v = lp(v);
  addReverb(b, 1.0f, 0.2f);
  b.resize(size_t(samplesOf(2.6f)));
  fadeOut(b, 0.25f);
  normalise(b, 0.85f);
  return b;
}

Buf buttonClick(uint64_t seed) {
  Noise n(seed);
  HighPass hp(3000);
  Buf b(size_t(samplesOf(0.08f)), 0.0f);
  float ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kSr;
    ph += kTau * (1500.0f - 3000.0f * t) / kSr;
    b[i] = std::sin(ph) * std::exp(-t / 0.018f) + hp(n()) * 0.4f * std::exp(-t / 0.003f);
  }
  fadeOut(b, 0.01f);
  normalise(b, 0.8f);
  return b;
}

// ---- music -------------------------------------------------------------------------------

struct Note {
  // beat and len count in beats from the start of the loop, not in seconds. midi is the pitch and
  // vel scales the loudness.
  float beat, len, midi, vel;
};

void pluck(Buf& b, float at, float dur, float hz, float vel) {
  // Leaves 0.6 seconds for the release after dur, five of its time constants, so the note is below
  // 1% when it is cut.
  const int len = samplesOf(dur + 0.6f);
  Buf c(size_t(len), 0.0f);
  const float ratio[4] = {1.0f, 2.0f, 3.0f, 4.02f}, amp[4] = {1.0f, 0.32f, 0.12f, 0.06f};
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    const float rel = t > dur ? std::exp(-(t - dur) / 0.12f) : 1.0f;
    float v = 0;
    // Decay is in absolute time here, unlike in bell, so a long note rings at the same rate as a
    // short one.
    for (int k = 0; k < 4; ++k) v += amp[k] * std::sin(kTau * hz * ratio[k] * t) * std::exp(-t * (2.2f + 3.0f * float(k)));
    c[size_t(i)] = v * std::min(1.0f, t / 0.004f) * rel;
  }
  mixInto(b, c, samplesOf(at), vel);
}

void pad(Buf& b, float at, float dur, float hz, float vel) {
  const int len = samplesOf(dur + 0.5f);
  Buf c(size_t(len), 0.0f);
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    const float env = std::min(1.0f, t / 0.25f) * (t > dur ? std::exp(-(t - dur) / 0.2f) : 1.0f);
    // The second sine is 0.4% sharp and beats slowly against the first: at 262 Hz, about once a
    // second.
    c[size_t(i)] = (std::sin(kTau * hz * t) + std::sin(kTau * hz * 1.004f * t) + 0.3f * std::sin(kTau * hz * 2.0f * t)) * env;
  }
  mixInto(b, c, samplesOf(at), vel);
}

void bass(Buf& b, float at, float dur, float hz, float vel) {
  const int len = samplesOf(dur + 0.05f);
  Buf c(size_t(len), 0.0f);
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    // Three stages: a 6 ms attack, a slow decay while held, and a quick release after dur that
    // keeps repeated notes apart.
    const float env = std::min(1.0f, t / 0.006f) * std::exp(-t / 0.5f) * (t > dur ? std::exp(-(t - dur) / 0.015f) : 1.0f);
    c[size_t(i)] = (std::sin(kTau * hz * t) + 0.35f * std::sin(kTau * hz * 2 * t) + 0.12f * std::sin(kTau * hz * 3 * t)) * env;
  }
  mixInto(b, c, samplesOf(at), vel);
}

void kick(Buf& b, float at, float vel) {
  const int len = samplesOf(0.3f);
  Buf c(size_t(len), 0.0f);
  float ph = 0;
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    // The pitch drops from 135 Hz towards 45 Hz in a few hundredths of a second, which gives the
    // hit its punch.
    ph += kTau * (45.0f + 90.0f * std::exp(-t / 0.03f)) / kSr;
    c[size_t(i)] = std::sin(ph) * std::exp(-t / 0.12f);
  }
  mixInto(b, c, samplesOf(at), vel);
}

void snare(Buf& b, float at, float vel, Noise& n) {
  const int len = samplesOf(0.25f);
  Buf c(size_t(len), 0.0f);
  BandPass bp(1900, 0.8f);
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    c[size_t(i)] = bp(n()) * 1.6f * std::exp(-t / 0.07f) + std::sin(kTau * 190.0f * t) * 0.5f * std::exp(-t / 0.04f);
  }
  mixInto(b, c, samplesOf(at), vel);
}

void hat(Buf& b, float at, float vel, Noise& n) {
  const int len = samplesOf(0.08f);
  Buf c(size_t(len), 0.0f);
  HighPass hp(7000);
  for (int i = 0; i < len; ++i) c[size_t(i)] = hp(n()) * std::exp(-float(i) / kSr / 0.02f);
  mixInto(b, c, samplesOf(at), vel);
}

// Renders a 16-beat pattern twice and keeps the second pass, so the tails
// of the end ring into the start and the loop has no seam.
template <typename F>
Buf loopMusic(float bpm, int beats, F&& render) {
  const float beat = 60.0f / bpm;
  // 100 bpm and 16 beats make 0.6 * 16 = 9.6 seconds of loop.
  const int loopLen = samplesOf(beat * float(beats));
  Buf b(size_t(loopLen) * 2 + size_t(samplesOf(2.0f)), 0.0f);
  // render must place its notes relative to the start time it is given. The second pass starts
  // exactly at loopLen, because both come from the same product.
  for (int pass = 0; pass < 2; ++pass) render(b, float(pass) * beat * float(beats), beat);
  // Applied before the cut, so the kept pass also holds the reverb left over from the first one.
  addReverb(b, 1.4f, 0.18f, 0.4f);
  Buf out(b.begin() + loopLen, b.begin() + 2 * loopLen);
  normalise(out, 0.7f);
  return out;
}

Buf menuMusic(uint64_t seed) {
  Noise n(seed);
  // C - G - Am - F, a calm pluck melody over pads, bass and a soft shaker.
  const float chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
  const float roots[4] = {48, 43, 45, 41};
  const Note melody[] = {{0, 1, 76, 1},        {1, .5f, 79, .8f}, {1.5f, .5f, 81, .8f}, {2, 1, 79, 1},         {3, .5f, 76, .8f},
                         {3.5f, .5f, 74, .8f}, {4, 1, 74, 1},     {5, .5f, 71, .8f},    {5.5f, .5f, 74, .8f},  {6, 1.5f, 79, 1},
                         {7.5f, .5f, 81, .7f}, {8, 1, 84, 1},     {9, .5f, 83, .8f},    {9.5f, .5f, 81, .8f},  {10, 1, 76, 1},
                         {11, 1, 81, .9f},     {12, 1, 81, 1},    {13, .5f, 79, .8f},   {13.5f, .5f, 77, .8f}, {14, 1, 76, 1},
                         {15, 1, 74, .9f}};
  return loopMusic(100, 16, [&](Buf& b, float t0, float beat) {
    // Four bars of four beats, matching the 16 passed to loopMusic. Change one and the other must
    // follow, or the passes will overlap or leave a gap.
    for (int bar = 0; bar < 4; ++bar) {
      const float bt = t0 + float(bar) * 4 * beat;
      for (float m : chords[bar]) pad(b, bt, 4 * beat - 0.1f, midiHz(m), 0.05f);
      bass(b, bt, 1.8f * beat, midiHz(roots[bar]), 0.45f);
      bass(b, bt + 2 * beat, 1.3f * beat, midiHz(roots[bar]), 0.38f);
      // The fifth above the root on the bar's last eighth, as a pickup into the next bar.
      bass(b, bt + 3.5f * beat, 0.45f * beat, midiHz(roots[bar] + 7), 0.3f);
      // Arpeggio of the chord in eighths, an octave below the tune.
      for (int e = 0; e < 8; ++e)
        pluck(b, bt + float(e) * 0.5f * beat, 0.4f * beat, midiHz(chords[bar][e % 3] - (e % 4 == 3 ? 0 : 12) + 12), 0.1f);
      for (int e = 0; e < 8; ++e) hat(b, bt + float(e) * 0.5f * beat, e % 2 ? 0.05f : 0.08f, n);
    }
    // Notes are held for 90% of their written length, so repeated pitches are heard separately.
    for (const Note& nt : melody) pluck(b, t0 + nt.beat * beat, nt.len * beat * 0.9f, midiHz(nt.midi), 0.32f * nt.vel);
  });
}

Buf levelMusic(uint64_t seed) {
  Noise n(seed);
  // Am - F - C - G at a brisk pace: driving bass, drums and a bright tune.
  const float chords[4][3] = {{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}};
  const float roots[4] = {45, 41, 48, 43};
  const Note melody[] = {{0, .5f, 69, 1},      {.5f, .5f, 72, .8f}, {1, 1, 76, 1},         {2, .5f, 74, .8f},
                         {2.5f, .5f, 72, .8f}, {3, 1, 76, 1},       {4, 1, 77, 1},         {5, .5f, 76, .8f},
                         {5.5f, .5f, 74, .8f}, {6, 1, 72, 1},       {7, 1, 69, .9f},       {8, .5f, 67, .9f},
                         {8.5f, .5f, 72, .8f}, {9, 1, 76, 1},       {10, 1, 79, 1},        {11, 1, 76, .9f},
                         {12, 1, 74, 1},       {13, .5f, 71, .8f},  {13.5f, .5f, 74, .8f}, {14, 1.5f, 79, 1},
                         {15.5f, .5f, 76, .8f}};
  return loopMusic(124, 16, [&](Buf& b, float t0, float beat) {
    for (int bar = 0; bar < 4; ++bar) {
      const float bt = t0 + float(bar) * 4 * beat;
      // The pad is let go 0.1 seconds before the bar ends, and its release rings on under the next
      // chord.
      for (float m : chords[bar]) pad(b, bt, 4 * beat - 0.1f, midiHz(m), 0.035f);
      for (int e = 0; e < 8; ++e) {
        // Leaps an octave on the third and seventh eighths of the bar.
        const float m = roots[bar] + (e % 4 == 2 ? 12.0f : 0.0f);
        bass(b, bt + float(e) * 0.5f * beat, 0.42f * beat, midiHz(m), 0.4f);
        // The off-beats are the louder ones here, the reverse of menuMusic.
        hat(b, bt + float(e) * 0.5f * beat, e % 2 ? 0.12f : 0.07f, n);
      }
      // Kicks fall on each beat, harder on the first and third, while the snares take the second
      // and fourth.
      for (int q = 0; q < 4; ++q) kick(b, bt + float(q) * beat, q % 2 ? 0.5f : 0.7f);
      snare(b, bt + beat, 0.3f, n);
      snare(b, bt + 3 * beat, 0.3f, n);
    }
    for (const Note& nt : melody) pluck(b, t0 + nt.beat * beat, nt.len * beat * 0.9f, midiHz(nt.midi), 0.3f * nt.vel);
  });
}

// ---- ambience ----------------------------------------------------------------------------

// Makes a seamless loop of `len` samples from a longer render: the extra
// second fades into the start.
Buf crossfadeLoop(const Buf& src, int len) {
  // src must hold at least len samples. The samples beyond len set the fade's length.
  const int fade = int(src.size()) - len;
  Buf out(src.begin(), src.begin() + len);
  for (int i = 0; i < fade && i < len; ++i) {
    const float u = float(i) / float(fade);
    // At i = 0 the output is src[len], the sample that follows the loop's last one, so the wrap is
    // continuous. The square roots keep the loudness of unrelated noise even: halfway through,
    // both weights are 0.71.
    out[size_t(i)] = src[size_t(i)] * std::sqrt(u) + src[size_t(len + i)] * std::sqrt(1.0f - u);
  }
  return out;
}

Buf wind(uint64_t seed, float seconds, float lowHz, float howlLo, float howlHi, float howlQ, float howlGain) {
  Noise n(seed);
  Rng r(seed + 1);
  // One second more than asked, which crossfadeLoop uses up as its fade.
  const int len = samplesOf(seconds + 1.0f);
  Buf b(size_t(len), 0.0f);
  LowPass lp(lowHz), lp2(lowHz);
  BandPass howl(howlLo, howlQ);
  const float g1 = r.range(0, kTau), g2 = r.range(0, kTau);
  for (int i = 0; i < len; ++i) {
    const float t = float(i) / kSr;
    // Two slow waves with random phases keep the level between 0.1 and 1. Their periods don't
    // divide the 8 second loops, so the crossfade has to hide the mismatch.
    const float gust = 0.55f + 0.3f * std::sin(kTau * t / 4.7f + g1) + 0.15f * std::sin(kTau * t / 1.9f + g2);
    if (i % 64 == 0) howl.set(howlLo + (howlHi - howlLo) * (0.5f + 0.5f * std::sin(kTau * t / 3.3f + g2)), howlQ);
    const float w = n();
    b[size_t(i)] = (lp2(lp(w)) * 3.0f + howl(w) * howlGain) * gust;
  }
  return b;
}

Buf ambienceJungle(uint64_t seed) {
  const float seconds = 8.0f;
  Buf b = wind(seed, seconds, 350, 600, 900, 2.0f, 0.15f);
  // wind already uses seed and seed + 1, so these offsets give the insects and birds their own
  // streams.
  Noise n(seed + 7);
  Rng r(seed + 8);
  BandPass insects(4600, 8.0f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = float(i) / kSr;
    const float buzz = 0.5f + 0.5f * std::sin(kTau * 38.0f * t);
    // The buzz and the swell both make whole numbers of cycles in 8 seconds, 304 and 3, so they
    // are in phase where the crossfade overlaps them.
    b[i] += insects(n()) * 0.25f * buzz * buzz * (0.6f + 0.4f * std::sin(kTau * t / 8.0f * 3.0f));
  }
  // Bird chirps: short rising whistles in little groups.
  for (int k = 0; k < 7; ++k) {
    // The latest start is 7.4 seconds and the most repeats is four, so the last chirp ends by
    // 7.85, before the extra second that gets folded into the start.
    const float at = r.range(0.2f, seconds - 0.6f);
    const float base = r.range(2200, 3400);
    const int reps = 2 + r.below(3);
    for (int j = 0; j < reps; ++j) {
      Buf c(size_t(samplesOf(0.09f)), 0.0f);
      float ph = 0;
      for (size_t i = 0; i < c.size(); ++i) {
        const float u = float(i) / float(c.size());
        ph += kTau * base * (1.0f + 0.35f * u) / kSr;
        c[i] = std::sin(ph) * std::sin(kPi * u);
      }
      mixInto(b, c, samplesOf(at + 0.12f * float(j)), 0.18f);
    }
  }
  b.resize(size_t(samplesOf(seconds + 1.0f)));
  Buf out = crossfadeLoop(b, samplesOf(seconds));
  normalise(out, 0.5f);
  return out;
}

Buf ambienceDesert(uint64_t seed) {
  const float seconds = 8.0f;
  // A lower, slower-sounding wind whose howl uses a narrower band than the jungle's. ambienceSnow
  // goes higher and narrower still, so it whistles.
  Buf b = wind(seed, seconds, 280, 420, 780, 6.0f, 0.6f);
  Buf out = crossfadeLoop(b, samplesOf(seconds));
  normalise(out, 0.5f);
  return out;
}

Buf ambienceSnow(uint64_t seed) {
  const float seconds = 8.0f;
  Buf b = wind(seed, seconds, 500, 1100, 1650, 12.0f, 0.5f);
  Buf out = crossfadeLoop(b, samplesOf(seconds));
  normalise(out, 0.5f);
  return out;
}

// ---- the mechanisms' scripts (times in seconds) ----------------------------------------------

void reloadPistol(Buf& b, Noise& n) {
  // Events draw noise from n in turn, so inserting or removing one changes the grain of those
  // after it.
  click(b, 0.05f, 2600, 0.008f, 0.7f, n);
  slide(b, 0.08f, 0.18f, 900, 500, 0.5f, n);
  click(b, 0.3f, 700, 0.02f, 0.4f, n);
  slide(b, 0.6f, 0.16f, 500, 900, 0.5f, n);
  click(b, 0.78f, 1500, 0.015f, 1.0f, n);
  click(b, 0.98f, 3000, 0.008f, 0.8f, n);
  click(b, 1.0f, 1200, 0.02f, 0.7f, n);
}
void reloadRifle(Buf& b, Noise& n) {
  click(b, 0.05f, 2400, 0.008f, 0.7f, n);
  slide(b, 0.1f, 0.25f, 800, 450, 0.55f, n);
  click(b, 0.42f, 600, 0.03f, 0.45f, n);
  slide(b, 0.8f, 0.2f, 450, 850, 0.55f, n);
  click(b, 1.03f, 1300, 0.018f, 1.0f, n);
  slide(b, 1.28f, 0.12f, 1200, 700, 0.5f, n);
  click(b, 1.4f, 2200, 0.01f, 0.7f, n);
  click(b, 1.52f, 1500, 0.02f, 0.9f, n);
}
void reloadShotgun(Buf& b, Noise& n) {
  // Four rounds, 0.4 seconds apart. The last click starts at 1.45 and ends at 1.59, just before
  // the closing slide at 1.6.
  for (int i = 0; i < 4; ++i) {
    const float t = 0.15f + 0.4f * float(i);
    slide(b, t, 0.09f, 700, 1100, 0.4f, n);
    click(b, t + 0.1f, 1100, 0.02f, 0.8f, n);
  }
  slide(b, 1.6f, 0.1f, 900, 500, 0.6f, n);
  click(b, 1.7f, 1600, 0.015f, 0.9f, n);
}
void reloadSniper(Buf& b, Noise& n) {
  click(b, 0.1f, 2000, 0.01f, 0.7f, n);
  slide(b, 0.2f, 0.15f, 1300, 800, 0.5f, n);
  click(b, 0.37f, 2500, 0.01f, 0.7f, n);
  slide(b, 0.6f, 0.22f, 700, 450, 0.5f, n);
  slide(b, 1.05f, 0.18f, 450, 800, 0.5f, n);
  click(b, 1.25f, 1300, 0.018f, 1.0f, n);
  slide(b, 1.5f, 0.15f, 800, 1300, 0.5f, n);
  click(b, 1.67f, 2400, 0.01f, 0.8f, n);
  click(b, 1.8f, 1500, 0.015f, 0.9f, n);
}
void reloadHeavy(Buf& b, Noise& n) {
  click(b, 0.1f, 1800, 0.02f, 0.8f, n);
  slide(b, 0.3f, 0.3f, 600, 350, 0.55f, n);
  click(b, 0.7f, 500, 0.04f, 0.6f, n);
  slide(b, 1.1f, 0.3f, 350, 650, 0.55f, n);
  click(b, 1.45f, 1100, 0.02f, 1.0f, n);
  // A rattle of five clicks 40 ms apart. Each lasts 35 ms, so they stay separate.
  for (int i = 0; i < 5; ++i) click(b, 1.6f + 0.04f * float(i), 3000, 0.005f, 0.35f, n);
  click(b, 1.95f, 1300, 0.025f, 1.0f, n);
  slide(b, 2.12f, 0.15f, 1100, 650, 0.5f, n);
  click(b, 2.3f, 1700, 0.015f, 0.9f, n);
}
void readyPistol(Buf& b, Noise& n) {
  slide(b, 0.02f, 0.1f, 1400, 900, 0.6f, n);
  click(b, 0.12f, 2500, 0.008f, 0.7f, n);
  click(b, 0.25f, 1500, 0.015f, 1.0f, n);
}
void readyRifle(Buf& b, Noise& n) {
  slide(b, 0.05f, 0.15f, 1200, 700, 0.6f, n);
  click(b, 0.22f, 2200, 0.01f, 0.7f, n);
  click(b, 0.4f, 1400, 0.018f, 1.0f, n);
}
void readyShotgun(Buf& b, Noise& n) {
  slide(b, 0.02f, 0.13f, 700, 400, 0.7f, n);
  click(b, 0.16f, 1200, 0.015f, 0.9f, n);
  slide(b, 0.25f, 0.1f, 400, 750, 0.7f, n);
  click(b, 0.37f, 1600, 0.015f, 1.0f, n);
}
void readyBolt(Buf& b, Noise& n) {
  // The same falling and rising slide pair as in reloadSniper, 1300 to 800 Hz and back, in quicker
  // succession.
  click(b, 0.05f, 2000, 0.01f, 0.7f, n);
  slide(b, 0.12f, 0.13f, 1300, 800, 0.5f, n);
  click(b, 0.27f, 2500, 0.01f, 0.7f, n);
  slide(b, 0.4f, 0.12f, 800, 1300, 0.5f, n);
  click(b, 0.54f, 2400, 0.01f, 0.8f, n);
  click(b, 0.68f, 1500, 0.015f, 0.9f, n);
}
void emptyClick(Buf& b, Noise& n) {
  click(b, 0.005f, 3400, 0.005f, 1.0f, n);
  click(b, 0.014f, 1500, 0.01f, 0.5f, n);
}
void shellDrop(Buf& b, Noise&) {
  // The gaps shrink from 0.11 to 0.08 to 0.05 seconds while the level roughly halves, like a small
  // object bouncing to rest.
  tink(b, 0.0f, 1.0f);
  tink(b, 0.11f, 0.5f);
  tink(b, 0.19f, 0.28f);
  tink(b, 0.24f, 0.14f);
}

struct Entry {
  const char* name;
  bool loop;
};

// Decides which sounds makeSounds builds, in which order, and which ones loop. Each name needs a
// matching branch in render, or its sound comes out empty.
const Entry kEntries[] = {
    {"shot_pistol", false},    {"shot_magnum", false},   {"shot_pdr", false},     {"shot_carbine", false},
    {"shot_qk", false},        {"shot_shotgun", false},  {"shot_cq", false},      {"shot_sniper", false},
    {"shot_heavy", false},     {"reload_pistol", false}, {"reload_rifle", false}, {"reload_shotgun", false},
    {"reload_sniper", false},  {"reload_heavy", false},  {"ready_pistol", false}, {"ready_rifle", false},
    {"ready_shotgun", false},  {"ready_bolt", false},    {"empty_click", false},  {"shell_drop", false},
    {"duck_quack", false},     {"eagle_cry", false},     {"deer_call", false},    {"bear_roar", false},
    {"star_pop", false},       {"coin_shower", false},   {"victory", false},      {"game_over", false},
    {"button_click", false},   {"music_menu", true},     {"music_level", true},   {"ambience_jungle", true},
    {"ambience_desert", true}, {"ambience_snow", true},
};

// The shot rows follow the column order given below, and the number passed to mechanism is the
// length in seconds. An unknown name gives an empty buffer.
Buf render(std::string_view n, uint64_t s) {
  // length, crack, crackHp, bodyLp, bodyTau, thumpHz, thumpTau, thumpGain, drive, tail, echo
  if (n == "shot_pistol") return shot(s, {0.4f, 1.0f, 2500, 3600, 0.045f, 165, 0.03f, 0.6f, 2.5f, 0.15f, 0});
  if (n == "shot_magnum") return shot(s, {0.7f, 1.0f, 2200, 2600, 0.08f, 110, 0.06f, 0.9f, 3.0f, 0.25f, 0});
  if (n == "shot_pdr") return shot(s, {0.3f, 0.9f, 3000, 4500, 0.03f, 190, 0.02f, 0.4f, 2.0f, 0.1f, 0});
  if (n == "shot_carbine") return shot(s, {0.55f, 1.0f, 2500, 3000, 0.06f, 120, 0.05f, 0.7f, 3.0f, 0.2f, 0});
  if (n == "shot_qk") return shot(s, {0.9f, 1.0f, 2200, 2200, 0.09f, 95, 0.07f, 0.9f, 3.5f, 0.3f, 0});
  if (n == "shot_shotgun") return shot(s, {1.0f, 0.7f, 1800, 1600, 0.13f, 70, 0.1f, 1.0f, 4.0f, 0.3f, 0});
  if (n == "shot_cq") return shot(s, {0.55f, 1.0f, 2600, 2800, 0.055f, 130, 0.045f, 0.7f, 3.0f, 0.2f, 0});
  // The one gun with an echo, so its buffer ends up well past the 2.2 seconds given here.
  if (n == "shot_sniper") return shot(s, {2.2f, 1.0f, 2000, 2000, 0.12f, 80, 0.09f, 1.0f, 4.0f, 0.45f, 0.45f});
  if (n == "shot_heavy") return shot(s, {0.6f, 1.0f, 2200, 2400, 0.07f, 100, 0.06f, 0.9f, 3.5f, 0.2f, 0});
  if (n == "reload_pistol") return mechanism(1.2f, s, reloadPistol);
  if (n == "reload_rifle") return mechanism(1.7f, s, reloadRifle);
  if (n == "reload_shotgun") return mechanism(1.85f, s, reloadShotgun);
  if (n == "reload_sniper") return mechanism(2.0f, s, reloadSniper);
  if (n == "reload_heavy") return mechanism(2.45f, s, reloadHeavy);
  if (n == "ready_pistol") return mechanism(0.45f, s, readyPistol);
  if (n == "ready_rifle") return mechanism(0.6f, s, readyRifle);
  if (n == "ready_shotgun") return mechanism(0.55f, s, readyShotgun);
  if (n == "ready_bolt") return mechanism(0.8f, s, readyBolt);
  if (n == "empty_click") return mechanism(0.15f, s, emptyClick);
  if (n == "shell_drop") return mechanism(0.45f, s, shellDrop);
  if (n == "duck_quack") return duckQuack(s);
  if (n == "eagle_cry") return eagleCry(s);
  if (n == "deer_call") return deerCall(s);
  if (n == "bear_roar") return bearRoar(s);
  if (n == "star_pop") return starPop(s);
  if (n == "coin_shower") return coinShower(s);
  if (n == "victory") return victory();
  if (n == "game_over") return gameOver();
  if (n == "button_click") return buttonClick(s);
  if (n == "music_menu") return menuMusic(s);
  if (n == "music_level") return levelMusic(s);
  if (n == "ambience_jungle") return ambienceJungle(s);
  if (n == "ambience_desert") return ambienceDesert(s);
  if (n == "ambience_snow") return ambienceSnow(s);
  return {};
}

}  // namespace

const std::vector<std::string>& soundNames() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Entry& e : kEntries) v.push_back(e.name);
    return v;
  }();
  return names;
}

SoundData makeSound(std::string_view name, uint32_t seed) {
  SoundData s;
  s.name = std::string(name);
  // Mixes the name into the seed so that different sounds don't share the same noise. Changing the
  // constants changes how the seeded sounds come out.
  uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ uint8_t(c)) * 1099511628211ull;
  // The caller's seed goes into the upper 32 bits, and 0 leaves the name's hash unchanged.
  s.samples = render(name, h ^ (uint64_t(seed) << 32));
  for (const Entry& e : kEntries)
    if (name == e.name) s.loop = e.loop;
  // Loops skip the trimming, since changing their length or fading their end would break the seam.
  if (!s.loop) {
    // Drop the inaudible end of reverb tails (-60 dB), with a short fade.
    size_t end = s.samples.size();
    while (end > 0 && std::fabs(s.samples[end - 1]) < 0.001f) --end;
    // Keeps 10 ms past the last audible sample for the fade below to use. The min stops the buffer
    // from growing, and an empty one stays empty.
    s.samples.resize(std::min(s.samples.size(), end + size_t(samplesOf(0.01f))));
    fadeOut(s.samples, 0.01f);
  }
  return s;
}

std::vector<SoundData> makeSounds(uint32_t seed) {
  std::vector<SoundData> out;
  for (const auto& n : soundNames()) out.push_back(makeSound(n, seed));
  return out;
}

std::vector<uint8_t> encodeWav(const SoundData& s) {
  // Two bytes per sample, as the output is 16-bit mono.
  const uint32_t dataBytes = uint32_t(s.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  // Writes the low byte first by shifting, so the result is little-endian whatever the machine's
  // own byte order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
  };
  tag("RIFF");
  // The size of what follows this field: the 44-byte header minus its first 8 bytes, plus the
  // samples.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  // The length of the format block: the six fields from the next line up to the data tag. They
  // mark plain PCM with one channel.
  u32(16);
  u16(1);
  u16(1);
  u32(uint32_t(s.sampleRate));
  // Bytes per second. This and the block size of 2 below must change together if the channels or
  // bit depth ever do.
  u32(uint32_t(s.sampleRate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  // Clamping first keeps a sample beyond full scale from wrapping to the opposite sign. Scaling by
  // 32767 maps -1 to -32767 and 1 to 32767.
  for (float v : s.samples) u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
  return out;
}

}  // namespace ws::content
