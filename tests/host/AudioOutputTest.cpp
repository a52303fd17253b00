/*
 * Plays a generated tone through a loopback output and judges by the peak of the mix what would be
 * heard. The fixture steps the app, updates the output and listens for a tenth of a second at a
 * time, so the tests count in tenths.
 */
#include "host/AudioOutput.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/App.h"

namespace fairgrove {
namespace {

class AudioOutputTest : public testing::Test {
protected:
    AudioOutputTest() {
        source.output = {&mixer, "Music"};
        source.clip = std::make_shared<AudioClip>([] {
            // Half a second of a sine that repeats every 100 samples and peaks at 0.5.
            std::vector<float> tone(AudioClip::kSampleRate / 2);
            for (std::size_t i = 0; i < tone.size(); ++i)
                tone[i] = 0.5f * std::sin(2 * kPi * (i % 100) / 100);
            return tone;
        });
    }

    /// Lets tenths of a second pass, and returns the peak of the last one.
    float LoudnessAfter(int tenths) {
        std::vector<float> mix;
        for (int i = 0; i < tenths; ++i) {
            app.Step(0.1);
            output.Update();
            mix = output.Listen(0.1f);
        }
        // Needs at least one tenth, since an empty mix has no maximum.
        return std::ranges::max(mix);
    }

    // Comes first because the references below point into its scene, and so outlives the output,
    // which is destroyed before it.
    App app;
    AudioMixer& mixer = app.Scene().AddChild("Mixer").Add<AudioMixer>();
    AudioSource& source = app.Scene().AddChild("Source").Add<AudioSource>();
    AudioOutput output{AudioOutput::Device::Loopback};
};

TEST_F(AudioOutputTest, AShotIsHeardOnceAndToItsEnd) {
    source.PlayOneShot(source.clip);
    // Five tenths are the whole clip, so its last tenth must still sound and the two after it must
    // not.
    EXPECT_GT(LoudnessAfter(5), 0.2f);
    EXPECT_LT(LoudnessAfter(2), 0.001f);
}

TEST_F(AudioOutputTest, ALoopFollowsItsMixerAndItsSource) {
    source.loop = true;
    source.Play();
    // At 1.2 seconds the clip has run out twice, so only a loop can still be heard.
    const float full = LoudnessAfter(12);
    ASSERT_GT(full, 0.2f);

    // In decibels: 10^(-6/20) is about 0.5, hence half the peak.
    mixer.SetFloat("Music", -6);
    EXPECT_NEAR(LoudnessAfter(2), full / 2, 0.01f);
    source.Pause();
    EXPECT_LT(LoudnessAfter(2), 0.001f);
    source.Play();
    EXPECT_NEAR(LoudnessAfter(2), full / 2, 0.01f);
    source.GetNode().Destroy();
    EXPECT_LT(LoudnessAfter(2), 0.001f);
}

}  // namespace
}  // namespace fairgrove
