// A small deterministic synthesiser for the game's sound effects: mono float buffers at one sample rate,
// oscillators, filtered noise, envelopes and a 16-bit PCM WAV writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 22050;

// A mono sound being built; samples are nominally in -1..1 until Normalise.
struct Sound {
    std::vector<float> samples;

    explicit Sound(double seconds) : samples(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}
    size_t size() const { return samples.size(); }
    // Adds `other` starting at time `at` (seconds), scaled by `gain`; what runs past the end is cut.
    void Mix(const Sound& other, double at, double gain = 1.0);
    // Scales so that the loudest sample reaches `peak` (0..1).
    void Normalise(double peak);
    // Short linear fades at both ends so the sound starts and stops without a click.
    void Fade(double in_seconds, double out_seconds);
};

// xorshift noise with a fixed seed: the same sound every build.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next();  // uniform in -1..1
    double Uniform() { return (Next() + 1.0) * 0.5; }

  private:
    uint32_t state_;
};

// One-pole filters, applied in place.
void LowPass(Sound& s, double cutoff_hz);
void HighPass(Sound& s, double cutoff_hz);
// A few feedback delays: a cheap room or a sea-surface echo.
void Reverb(Sound& s, double mix, double decay_seconds);

// Envelope shapes over a sound's whole length or from a start time.
void ExpDecay(Sound& s, double start, double attack, double half_life);
void Envelope(Sound& s, double attack, double sustain_end, double release);

// A tone whose frequency follows freq(t) (Hz), with `harmonics` partials of amplitude 1/k^rolloff.
Sound Tone(double seconds, double (*freq)(double t, const void* ctx), const void* ctx, int harmonics,
           double rolloff);
Sound ToneGlide(double seconds, double f0, double f1, int harmonics, double rolloff);
Sound NoiseBurst(double seconds, uint32_t seed);

// One shot of a gun or a blast: a noise crack over a falling thump. `weight` 0..1 from a light gun to a
// battleship's main battery.
Sound Blast(double weight, uint32_t seed);

void WriteWav(const std::string& path, const Sound& s);

}  // namespace artgen
