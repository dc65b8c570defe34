/*
 * Checks how clips are read from WAV bytes, mixed to one channel and rendered.
 */
#include "platform/audio/AudioClip.h"

#include "support/WavFile.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(AudioClip, ReadsWavFilesAndMixesTheirChannels)
{
    EXPECT_EQ(AudioClip::fromWav(wavFile({1, -2, 3}, 8000)), (AudioClip{8000, {1, -2, 3}}));
    // Each stereo pair is averaged: (10 + 20) / 2 = 15 and (-4 + 0) / 2 = -2.
    EXPECT_EQ(AudioClip::fromWav(wavFile({10, 20, -4, 0}, 8000, 2)), (AudioClip{8000, {15, -2}}));
}

TEST(AudioClip, DamagedFilesAreRefusedOrCutShort)
{
    const QByteArray whole = wavFile({1, 2, 3}, 8000);
    // Three of the six sample bytes remain, which hold one whole 16-bit sample.
    EXPECT_EQ(AudioClip::fromWav(whole.chopped(3)), (AudioClip{8000, {1}}));
    for (const QByteArray& file : {QByteArray("no sound"), whole.first(30), wavFile({1}, 0), wavFile({1}, 8000, 0)})
        EXPECT_FALSE(AudioClip::fromWav(file));
}

TEST(AudioClip, RendersAtAnotherRateVolumeAndPitch)
{
    const AudioClip clip{100, {0, 100, 200, 300}};
    // Doubling the rate adds midpoints, and the last sample repeats because none follows it.
    EXPECT_THAT(clip.render(200, 1, 1), ElementsAre(0, 50, 100, 150, 200, 250, 300, 300));
    // Pitch 2 keeps samples 0 and 200, and half volume makes them 0 and 100.
    EXPECT_THAT(clip.render(100, 0.5, 2), ElementsAre(0, 100));
}
