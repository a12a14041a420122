/*
 * Plays sounds through the one shared AudioEngine and asks SDL_mixer itself what is playing, or
 * the engine where there is no device. The tests with a device call end() last, so that their
 * voices are not counted in a later test.
 */
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/services/audio_engine.h"
#include "support/expected_error.h"
#include "support/writable_directory.h"

namespace engine {
namespace {

using namespace vh::test;

/// 256 samples of 8-bit mono at 8 kHz.
std::string shortWave() {
    constexpr char kHeader[] =
        "RIFF\x24\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"
        "data\0\x01\0\0";
    // The explicit length keeps the zero bytes inside the header, and the - 1 drops the one that
    // ends the literal.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(256, '\x80');
}

TEST(Audio, AnIdStopsItsOwnVoiceAndNoLaterOne) {
    const WritableDirectory files;
    files.write("drum.wav", shortWave());
    files.write("noise.wav", "not a sound");
    AudioEngine& audio = AudioEngine::instance();

    const EffectId first = audio.playEffect("drum.wav", true);
    audio.playEffect("drum.wav", true);
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);

    // This voice may take over the channel that the first one left, so stopping the old id once
    // more must leave both running voices alone.
    audio.playEffect("drum.wav", true);
    audio.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 2);

    const ExpectedError unreadable("unreadable sound");
    EXPECT_EQ(audio.playEffect("noise.wav"), 0u);
    audio.end();
}

TEST(Audio, PlaysAnMp3OfThePackageAsMusicAndAsEffect) {
    const std::string file = packageDir() + "/sound/ogre_death.mp3";
    AudioEngine& audio = AudioEngine::instance();

    audio.playMusic(file);
    audio.playEffect(file, true);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Music does not use a mixing channel, so only the effect is counted here.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.end();
}

TEST(Audio, NoDeviceMeansSilenceNotFailure) {
    // No SDL driver has this name, so opening the device fails. The variable must be set before
    // the engine tries.
    setenv("SDL_AUDIODRIVER", "none", true);
    const WritableDirectory files;
    files.write("drum.wav", shortWave());
    AudioEngine& audio = AudioEngine::instance();

    audio.preloadEffect("drum.wav");
    audio.stopEffect(audio.playEffect("drum.wav"));
    audio.playMusic("drum.wav");
    audio.setMusicVolume(0.5f);
    EXPECT_TRUE(audio.isMusicPlaying());

    const ExpectedError missing("missing sound");
    audio.playMusic("absent.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
}  // namespace engine
