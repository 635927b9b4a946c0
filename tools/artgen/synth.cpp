/*
 * Generates, shapes and stores mono sound buffers. Tone and NoiseBurst fill a new Sound, the
 * filters, envelopes and Reverb rewrite it in place without changing its length, and Mix adds it
 * into another buffer. Blast shows the whole chain, with three layers shaped apart and then
 * summed. Samples may go beyond -1..1 along the way, so Normalise should run before WriteWav,
 * which clamps.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace artgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

void Sound::Mix(const Sound& other, double at, double gain) {
    // A negative time counts as 0, and a fraction of a sample is dropped: 0.13 s is 2866.5
    // samples, so mixing starts at 2866.
    const auto start = static_cast<size_t>(std::max(0.0, at) * kSampleRate);
    for (size_t i = 0; i < other.size() && start + i < size(); ++i) {
        samples[start + i] += static_cast<float>(other.samples[i] * gain);
    }
}

void Sound::Normalise(double peak) {
    float top = 0.0f;
    for (float v : samples)
        top = std::max(top, std::fabs(v));
    // A silent or empty buffer has no peak to scale from; returning here avoids dividing by zero.
    if (top <= 0.0f) return;
    const auto k = static_cast<float>(peak / top);
    for (float& v : samples)
        v *= k;
}

void Sound::Fade(double in_seconds, double out_seconds) {
    const auto n_in = static_cast<size_t>(in_seconds * kSampleRate);
    const auto n_out = static_cast<size_t>(out_seconds * kSampleRate);
    for (size_t i = 0; i < n_in && i < size(); ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(n_in);
    for (size_t i = 0; i < n_out && i < size(); ++i)
        samples[size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n_out);
}

float Noise::Next() {
    // These steps never turn a non-zero state into zero, and zero would stay zero for good, which
    // is why the constructor replaces a zero seed. The division maps 1..4294967295 onto about
    // -1..1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

void LowPass(Sound& s, double cutoff_hz) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff_hz / kSampleRate);
    double y = 0.0;
    for (float& v : s.samples) {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

void HighPass(Sound& s, double cutoff_hz) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff_hz / kSampleRate);
    double low = 0.0;
    for (float& v : s.samples) {
        // The low-passed signal is tracked as in LowPass and subtracted, which leaves what changes
        // faster than the cutoff.
        low += a * (v - low);
        v = static_cast<float>(v - low);
    }
}

void Reverb(Sound& s, double mix, double decay_seconds) {
    // Four combs with mutually prime delays, fed from the dry signal.
    const int delays[4] = {1117, 1307, 1571, 1811};
    std::vector<float> wet(s.size(), 0.0f);
    for (int d : delays) {
        // The loop gain is chosen so that an echo falls to a thousandth after decay_seconds. For a
        // delay of 1117 samples and 1 s that is 0.001^(1117/22050), about 0.70 per pass. The decay
        // must be above zero.
        const double g = std::pow(0.001, static_cast<double>(d) / (decay_seconds * kSampleRate));
        std::vector<float> line(s.size(), 0.0f);
        for (size_t i = 0; i < s.size(); ++i) {
            const float back = i >= static_cast<size_t>(d) ? line[i - d] : 0.0f;
            line[i] = s.samples[i] + static_cast<float>(g * back);
            // Only the delayed signal goes into wet, so the first echo comes after about 51 ms and
            // the dry sound is not doubled.
            wet[i] += back * 0.25f;
        }
    }
    for (size_t i = 0; i < s.size(); ++i)
        s.samples[i] += static_cast<float>(mix * wet[i]);
}

void ExpDecay(Sound& s, double start, double attack, double half_life) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate - start;
        double g = 0.0;
        // An attack of 0 skips the ramp and so never divides by zero. The gain is back at one half
        // at start + attack + half_life.
        if (t >= 0.0) g = (t < attack ? t / attack : std::exp2(-(t - attack) / half_life));
        s.samples[i] *= static_cast<float>(g);
    }
}

void Envelope(Sound& s, double attack, double sustain_end, double release) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double g = 1.0;
        if (t < attack) {
            g = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        } else if (t > sustain_end) {
            // The release is a squared ramp: halfway through it the gain is 0.25, and after it the
            // sound is silent.
            g = std::max(0.0, 1.0 - (t - sustain_end) / release);
            g *= g;
        }
        s.samples[i] *= static_cast<float>(g);
    }
}

Sound Tone(double seconds, double (*freq)(double t, const void* ctx), const void* ctx, int harmonics,
           double rolloff) {
    Sound s(seconds);
    double phase = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = freq(t, ctx);
        // Phase is summed step by step, in turns, because sin(2 pi f t) would jump when f changes.
        // Dropping whole turns keeps the number small and is inaudible, since k is a whole number.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        double v = 0.0;
        for (int k = 1; k <= harmonics; ++k) {
            if (f * k > kSampleRate * 0.45) break;  // keep the partials below the Nyquist limit
            v += std::sin(kTwoPi * phase * k) / std::pow(k, rolloff);
        }
        s.samples[i] = static_cast<float>(v);
    }
    return s;
}

Sound ToneGlide(double seconds, double f0, double f1, int harmonics, double rolloff) {
    struct Glide {
        double f0, f1, len;
    } g{f0, f1, seconds};
    return Tone(
        seconds,
        [](double t, const void* c) {
            const auto* p = static_cast<const Glide*>(c);
            // The pitch moves by equal ratios in equal times: from 70 to 34 Hz it passes about 49
            // Hz halfway. Both frequencies must be above zero.
            return p->f0 * std::pow(p->f1 / p->f0, t / p->len);
        },
        &g, harmonics, rolloff);
}

Sound NoiseBurst(double seconds, uint32_t seed) {
    Sound s(seconds);
    Noise n(seed);
    for (float& v : s.samples)
        v = n.Next();
    return s;
}

Sound Blast(double weight, uint32_t seed) {
    const double length = 0.25 + 0.9 * weight;
    Sound crack = NoiseBurst(length, seed);
    LowPass(crack, 5200.0 - 3800.0 * weight);
    ExpDecay(crack, 0.0, 0.002, 0.03 + 0.12 * weight);

    Sound thump = ToneGlide(length, 95.0 - 45.0 * weight, 38.0 - 10.0 * weight, 3, 1.6);
    ExpDecay(thump, 0.0, 0.004, 0.06 + 0.18 * weight);

    // A seed derived from the first one gives the rumble its own noise, so it does not merely
    // double the crack.
    Sound rumble = NoiseBurst(length, seed * 31u + 7u);
    LowPass(rumble, 180.0 + 200.0 * (1.0 - weight));
    LowPass(rumble, 260.0);
    ExpDecay(rumble, 0.01, 0.03, 0.08 + 0.3 * weight);

    Sound out(length);
    out.Mix(crack, 0.0, 0.9 - 0.4 * weight);
    out.Mix(thump, 0.0, 0.5 + 0.6 * weight);
    out.Mix(rumble, 0.0, 2.0 + 4.0 * weight);
    return out;
}

void WriteWav(const std::string& path, const Sound& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const auto data_bytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The size field leaves out itself and the 4 bytes before it, hence 36 header bytes plus the
    // data.
    Put32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, data_bytes);
    for (float v : s.samples) {
        // Without the clamp, a sample beyond full scale would not fit 16 bits and could flip sign,
        // which is heard as a loud crackle.
        const double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0))));
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
