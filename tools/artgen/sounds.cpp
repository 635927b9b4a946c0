/*
 * Builds a fixed set of sound effects from calculated tones and noise and saves them as WAV files.
 * Recipe functions shape layers in place and mix them into a buffer whose length is settled at the
 * start, so that length must leave room for tails. Effects() ties a recipe to a file name and a
 * target peak, and WriteSounds() runs the recipes, sets the level and saves. Gains inside a recipe
 * therefore matter only relative to each other.
 */
#include "sounds.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "synth.h"

namespace artgen {

namespace {

// A ship's horn: two slightly detuned reedy voices with a little vibrato, darkened by size.
Sound Horn(double fundamental, double seconds, double vibrato_depth, double cutoff) {
    // Tone takes a plain function pointer, so the lambda cannot capture; its parameters travel
    // through the void pointer and need to live only until Tone returns.
    struct Voice {
        double f, depth;
    };
    // The extra 0.35 s is silence for the reverb to ring into, since Reverb does not lengthen a
    // buffer.
    Sound out(seconds + 0.35);
    for (double detune : {1.0, 1.006, 0.497}) {
        Voice v{fundamental * detune, vibrato_depth};
        Sound voice = Tone(
            seconds,
            [](double t, const void* c) {
                const auto* p = static_cast<const Voice*>(c);
                const double onset = 1.0 - 0.03 * std::exp(-t * 12.0);  // the pitch settles as air builds up
                return p->f * onset * (1.0 + p->depth * std::sin(2.0 * std::numbers::pi * 5.2 * t));
            },
            &v, 14, 0.9);
        out.Mix(voice, 0.0, detune < 0.6 ? 0.35 : 0.5);
    }
    LowPass(out, cutoff);
    LowPass(out, cutoff * 1.5);
    Envelope(out, 0.07, seconds - 0.12, 0.18);
    Reverb(out, 0.35, 0.9);
    return out;
}

Sound SmallShipHorn() {
    // Two short toots of a small ship's whistle.
    Sound out(0.75);
    Sound toot = Horn(460.0, 0.26, 0.004, 2600.0);
    out.Mix(toot, 0.0, 1.0);
    // A toot lasts 0.26 + 0.35 = 0.61 s, so this one would end at 0.95 s; Mix drops what passes
    // 0.75 s, which is reverb tail.
    out.Mix(toot, 0.34, 0.9);
    return out;
}

Sound SonarPing() {
    Sound out(1.1);
    for (auto [at, gain] : {std::pair{0.0, 1.0}, std::pair{0.42, 0.32}}) {
        Sound ping = ToneGlide(0.6, 1480.0, 1440.0, 2, 3.0);
        ExpDecay(ping, 0.0, 0.004, 0.09);
        out.Mix(ping, at, gain);
    }
    Reverb(out, 0.8, 1.2);
    return out;
}

Sound AircraftFlyBy() {
    const double len = 1.2;
    struct Doppler {
        double len;
    } d{len};
    Sound engine = Tone(
        len,
        [](double t, const void* c) {
            const double x = t / static_cast<const Doppler*>(c)->len - 0.5;
            // x runs from -0.5 to 0.5, so tanh goes from about -0.995 to 0.995 and the pitch falls
            // from 118 to 74 Hz, fastest in the middle.
            return 96.0 - 22.0 * std::tanh(x * 6.0);  // higher while approaching, lower going away
        },
        &d, 30, 0.75);
    // The propeller chops the engine note.
    for (size_t i = 0; i < engine.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        engine.samples[i] *= static_cast<float>(0.7 + 0.3 * std::sin(2.0 * std::numbers::pi * 31.0 * t));
    }
    Sound air = NoiseBurst(len, 811);
    LowPass(air, 900.0);
    Sound out(len);
    out.Mix(engine, 0.0, 0.6);
    out.Mix(air, 0.0, 0.8);
    LowPass(out, 3000.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size()) - 0.5;
        out.samples[i] *= static_cast<float>(std::exp(-x * x * 14.0));  // swells as it passes overhead
    }
    return out;
}

// Mixes one Blast per entry of times. The list must not be empty and its last entry must be the
// latest, because the length is worked out from it: {0.0, 0.12} at weight 0.55 gives 1.08 s, and
// the last blast ends at 0.865 s.
Sound Salvo(const std::vector<double>& times, double weight, uint32_t seed, double echo) {
    const double len = times.back() + 0.3 + 1.2 * weight + echo;
    Sound out(len);
    uint32_t s = seed;
    for (double at : times) {
        out.Mix(Blast(weight, s), at, 1.0);
        s = s * 1664525u + 1013904223u;
    }
    if (echo > 0.0) {
        // The echo is made from a copy, so it repeats the shots but not itself.
        Sound copy = out;
        LowPass(copy, 700.0);
        out.Mix(copy, echo, 0.35);
    }
    Reverb(out, 0.25 + 0.3 * weight, 0.5 + weight);
    return out;
}

Sound TorpedoHit() {
    Sound out(0.9);
    Sound thud = ToneGlide(0.7, 70.0, 34.0, 4, 1.5);
    ExpDecay(thud, 0.0, 0.006, 0.12);
    Sound muffled = NoiseBurst(0.9, 4242);
    LowPass(muffled, 320.0);
    LowPass(muffled, 320.0);
    ExpDecay(muffled, 0.0, 0.01, 0.16);
    // Water thrown up falls back: a softer hiss after the blast.
    Sound spray = NoiseBurst(0.9, 977);
    HighPass(spray, 1500.0);
    LowPass(spray, 5000.0);
    Envelope(spray, 0.25, 0.45, 0.4);
    out.Mix(thud, 0.0, 1.0);
    out.Mix(muffled, 0.0, 3.0);
    out.Mix(spray, 0.08, 0.12);
    return out;
}

Sound AirAttack() {
    Sound out(1.35);
    Sound whine = ToneGlide(0.55, 1250.0, 520.0, 3, 1.2);
    Envelope(whine, 0.08, 0.5, 0.05);
    out.Mix(whine, 0.0, 0.25);
    out.Mix(Blast(0.7, 5151), 0.52, 1.0);
    out.Mix(Blast(0.55, 6161), 0.7, 0.8);
    Reverb(out, 0.35, 1.0);
    return out;
}

Sound Sinking() {
    const double len = 2.2;
    Sound out(len);
    out.Mix(Blast(1.0, 9001), 0.0, 1.0);
    // The hull groans as it goes under.
    Sound groan = ToneGlide(1.5, 62.0, 41.0, 8, 1.1);
    Envelope(groan, 0.3, 1.1, 0.4);
    LowPass(groan, 400.0);
    out.Mix(groan, 0.45, 0.35);
    // Bubbles: short rising blips at random times.
    Noise n(123);
    // The three draws per bubble come from one generator in this order, so adding or moving a draw
    // changes the bubbles after it. The latest start is 2.05 s, and a 0.06 s blip still fits in
    // 2.2 s.
    for (int i = 0; i < 38; ++i) {
        const double at = 0.55 + 1.5 * n.Uniform();
        const double f = 280.0 + 500.0 * n.Uniform();
        Sound bubble = ToneGlide(0.06, f, f * 1.7, 1, 1.0);
        ExpDecay(bubble, 0.0, 0.003, 0.015);
        out.Mix(bubble, at, 0.12 + 0.1 * n.Uniform());
    }
    Sound rush = NoiseBurst(len, 31337);
    LowPass(rush, 600.0);
    // The release ends at 2.0 s, which with the 0.2 s offset is where the buffer stops, so Mix
    // cuts only silence.
    Envelope(rush, 0.6, 1.4, 0.6);
    out.Mix(rush, 0.2, 0.7);
    return out;
}

Sound Click() {
    Sound out(0.03);
    Sound tick = ToneGlide(0.03, 2100.0, 1500.0, 2, 1.0);
    ExpDecay(tick, 0.0, 0.0005, 0.003);
    Sound snap = NoiseBurst(0.03, 77);
    HighPass(snap, 2000.0);
    ExpDecay(snap, 0.0, 0.0003, 0.0015);
    out.Mix(tick, 0.0, 0.8);
    out.Mix(snap, 0.0, 0.5);
    return out;
}

struct Effect {
    const char* file;
    std::function<Sound()> make;
    double peak;
};

const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"SIR10.WAV", SmallShipHorn, 0.6},
        {"SIR_SON.WAV", SonarPing, 0.55},
        {"SIR20.WAV", [] { return Horn(233.0, 0.75, 0.006, 1700.0); }, 0.65},
        {"SIR30.WAV", [] { return Horn(118.0, 1.05, 0.009, 1100.0); }, 0.7},
        {"SIR_AV.WAV", AircraftFlyBy, 0.6},
        {"BUM_FRCO.WAV",
         [] {
             return Salvo({0.0, 0.13}, 0.1, 11, 0.0);
         },
         0.7},
        {"BUM_SUB.WAV", TorpedoHit, 0.75},
        {"BUM_DE.WAV",
         [] {
             return Salvo({0.0, 0.09, 0.2}, 0.3, 21, 0.0);
         },
         0.75},
        {"BUM_CR.WAV",
         [] {
             return Salvo({0.0, 0.12}, 0.55, 31, 0.0);
         },
         0.8},
        {"BUM_BB.WAV", [] { return Salvo({0.0}, 1.0, 41, 0.0); }, 0.85},
        {"BUM_AV.WAV", AirAttack, 0.8},
        {"BUM_ART.WAV", [] { return Salvo({0.0}, 0.8, 51, 0.28); }, 0.8},
        {"POTOP.WAV", Sinking, 0.85},
        {"1CLICK.wav", Click, 0.5},
    };
    return effects;
}

}  // namespace

const std::vector<std::string>& SoundFileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Effect& e : Effects())
            v.emplace_back(e.file);
        return v;
    }();
    return names;
}

// The folder must already exist, as nothing here creates it. WriteWav throws when a file cannot be
// opened, which leaves the later effects unwritten.
void WriteSounds(const std::string& eff_dir) {
    for (const Effect& e : Effects()) {
        Sound s = e.make();
        // Recipes mix with gains well above 1 and WriteWav clamps, so the level is set before
        // saving. Fade follows and can only lower samples; on the 0.03 s click its 0.02 s tail
        // covers the last two thirds.
        s.Normalise(e.peak);
        s.Fade(0.001, 0.02);
        WriteWav(eff_dir + "/" + e.file, s);
    }
}

}  // namespace artgen
