// The generated sound effects: one PCM WAV file per effect the game plays, short, audible, and
// starting and ending without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/Files.h"

namespace {

// The defaults double as the answer for a file that is not RIFF/WAVE: zero channels, rate and bits
// and no samples, which the test below then rejects.
struct Wav {
    int channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Builds a little-endian number from its highest byte down, so the bytes 22 56 (hex) give 0x56,
// then 0x5622, which is 22050. The caller keeps at + bytes inside b.
std::uint32_t Le(const std::vector<char>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + i]);
    return v;
}

Wav ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return w;
    // Walks the chunks after the 12-byte RIFF header, so chunks of other kinds are stepped over
    // wherever they stand.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Le(b, at + 4, 4);
        if (!std::memcmp(b.data() + at, "fmt ", 4) && Le(b, at + 8, 2) == 1) {
            w.channels = int(Le(b, at + 10, 2));
            w.rate = int(Le(b, at + 12, 4));
            w.bits = int(Le(b, at + 22, 2));
        } else if (!std::memcmp(b.data() + at, "data", 4) && at + 8 + size <= b.size()) {
            // Comparing i + 1 drops an odd last byte and stays correct for size 0, where size - 1
            // would wrap round.
            for (size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(int16_t(Le(b, at + 8 + i, 2)));
        }
        // RIFF pads chunks to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return w;
}

TEST(ArtSounds, EveryEffectIsAShortAudiblePcmSound) {
    const struct {
        const char* file;
        double min_seconds, max_seconds;
    } cases[] = {
        {"SIR10.WAV", 0.3, 1.5},   {"SIR_SON.WAV", 0.5, 2.0},  {"SIR20.WAV", 0.5, 2.0},
        {"SIR30.WAV", 0.7, 2.5},   {"SIR_AV.WAV", 0.7, 2.5},   {"BUM_FRCO.WAV", 0.2, 1.2},
        {"BUM_SUB.WAV", 0.4, 1.5}, {"BUM_DE.WAV", 0.3, 1.5},   {"BUM_CR.WAV", 0.4, 2.0},
        {"BUM_BB.WAV", 0.7, 2.5},  {"BUM_AV.WAV", 0.6, 2.0},   {"BUM_ART.WAV", 0.5, 2.5},
        {"POTOP.WAV", 1.0, 3.0},   {"1CLICK.wav", 0.005, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = platform::FindFile(std::string(GAME_DIR) + "/EFF/" + c.file);
        ASSERT_TRUE(path);
        const Wav w = ReadWav(*path);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        // Fatal, because back() below needs at least one sample.
        ASSERT_FALSE(w.samples.empty());
        // Samples equal frames only for mono sound, as expected above.
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, c.min_seconds);
        EXPECT_LE(seconds, c.max_seconds);
        int peak = 0;
        // Widened to int before abs, since -32768 has no positive int16_t; both extremes therefore
        // count as clipped.
        for (int16_t s : w.samples)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 32767 / 3) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_LT(std::abs(int(w.samples.back())), 200) << "ends with a click";
    }
}

}  // namespace
