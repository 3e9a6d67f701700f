// The rampage city's sounds as a phone plays them: its speaker gives next to nothing below
// about 300 Hz, so what the player hears of a clip is its part above that. The wrecking's big
// moments and the music must come through there, not only as a boom or a bass line that the
// speaker drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sounds/SoundSynth.h"

namespace {

/// The clip through a two-pole high-pass at 300 Hz: roughly what a phone's speaker plays.
std::vector<float> onAPhone(const std::vector<float>& x) {
    const double w = 2.0 * M_PI * 300.0 / ws::AudioClip::kSampleRate, c = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * 0.7071);
    const double a0 = 1.0 + alpha, b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, a1 = -2.0 * c / a0;
    const double a2 = (1.0 - alpha) / a0;
    std::vector<float> y(x.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double v = b0 * x[i] + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x[i];
        y2 = y1;
        y1 = v;
        y[i] = float(v);
    }
    return y;
}

/// The level of its loudest 0.4 s, dB of full scale.
double loudest(const std::vector<float>& y) {
    const size_t w = size_t(0.4 * ws::AudioClip::kSampleRate);
    double e = 0.0, best = 0.0;
    for (size_t i = 0; i < y.size(); ++i) {
        e += double(y[i]) * y[i];
        if (i >= w) e -= double(y[i - w]) * y[i - w];
        if (i + 1 >= w) best = std::max(best, e / double(w));
    }
    return 10.0 * std::log10(best + 1e-12);
}

TEST(CitySounds, TheWreckingAndTheMusicAreHeardOnAPhonesSpeaker) {
    // The loudest moments of the city should be the loudest there; the music plays under
    // everything (at a fifth of full volume) but must still be there.
    const struct {
        const char* clip;
        double atLeast;  // dB
    } cases[] = {
        {"building_collapse_rumble", -15.0}, {"car_explosion", -15.0}, {"gas_cylinder_blast", -16.0},
        {"brick_wall_crumble", -18.0},       {"tree_fall", -18.0},     {"rampage_music", -22.0},
    };
    for (const auto& c : cases) {
        const ws::AudioClipPtr clip = SoundSynth::make(c.clip);
        ASSERT_TRUE(clip) << c.clip;
        EXPECT_GE(loudest(onAPhone(clip->samples())), c.atLeast) << c.clip;
    }
}

TEST(CitySounds, ABlastIsLouderOnAPhoneThanAMailboxClang) {
    const double mailbox = loudest(onAPhone(SoundSynth::make("mailbox_clang")->samples()));
    for (const char* blast : {"building_collapse_rumble", "car_explosion", "gas_cylinder_blast"})
        EXPECT_GT(loudest(onAPhone(SoundSynth::make(blast)->samples())), mailbox) << blast;
}

}  // namespace
