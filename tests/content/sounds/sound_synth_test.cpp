/*
 * Checks the synthesised clips as a set: audible without clipping, distinct from one another,
 * seamless where they loop, and the same each time they are made. One library is filled before the
 * suite's first test and deleted after its last, so the fixture's tests share its clips and must
 * not change them. Clip names come from the synthesiser's own list, so a newly listed clip is
 * covered without editing the tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/SoundSynth.h"

namespace {

using ws::AudioClipPtr;
using ws::SoundLibrary;

class SynthesisedClips : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        library_ = new SoundLibrary;
        SoundSynth::addAll(*library_);
    }
    static void TearDownTestSuite() { delete library_; }
    static SoundLibrary* library_;
};
SoundLibrary* SynthesisedClips::library_ = nullptr;

TEST_F(SynthesisedClips, EveryNameIsMadeAudibleAndWithinFullScale) {
    const auto names = SoundSynth::clipNames();
    ASSERT_EQ(library_->size(), names.size());
    for (const std::string& name : names) {
        AudioClipPtr clip = library_->find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02) << name;
        EXPECT_LT(clip->length(), 30.0) << name;
        // Gathered over the whole clip and checked once, so a bad clip gives one failure and not
        // one per sample.
        bool finite = true;
        double energy = 0;
        for (float s : clip->samples()) {
            finite = finite && std::isfinite(s);
            energy += double(s) * s;
        }
        EXPECT_TRUE(finite) << name;
        EXPECT_LE(clip->peak(), 0.95f) << name << " would clip";
        EXPECT_GE(clip->peak(), 0.3f) << name << " is too quiet";
        // The root mean square catches what the peak misses: a lone 0.5 sample among 44100 silent
        // ones has peak 0.5 but a level of only about 0.002.
        EXPECT_GT(std::sqrt(energy / clip->sampleCount()), 0.01) << name << " is nearly silent";
    }
}

TEST_F(SynthesisedClips, NoTwoClipsSoundTheSame) {
    const auto names = SoundSynth::clipNames();
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            const auto& x = library_->find(names[a])->samples();
            const auto& y = library_->find(names[b])->samples();
            // Clips of different lengths already differ; only equal lengths need comparing sample
            // by sample.
            if (x.size() != y.size()) continue;
            double diff = 0;
            for (std::size_t i = 0; i < x.size(); ++i) diff += std::fabs(x[i] - y[i]);
            EXPECT_GT(diff / x.size(), 0.01) << names[a] << " and " << names[b];
        }
}

TEST_F(SynthesisedClips, LoopsJoinWithoutAClick) {
    for (const std::string& name : SoundSynth::clipNames()) {
        if (!SoundSynth::isLoop(name)) continue;
        const auto& s = library_->find(name)->samples();
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        // The step from last sample back to first may be no larger than the largest step inside
        // the clip.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << name << " jumps at its seam";
    }
    // Fixed answers for two names: were isLoop false for everything, the loop above would check
    // nothing and pass.
    EXPECT_TRUE(SoundSynth::isLoop("menu_music"));
    EXPECT_FALSE(SoundSynth::isLoop("rifle_shot"));
}

TEST_F(SynthesisedClips, SameNameGivesTheSameSamples) {
    for (const char* name : {"rifle_shot", "wolf_howl", "crowd_scream"})
        EXPECT_EQ(SoundSynth::make(name)->samples(), library_->find(name)->samples()) << name;
}

TEST(SoundSynth, UnknownNameGivesNoClip) {
    EXPECT_FALSE(SoundSynth::make("kazoo"));
}

}  // namespace
