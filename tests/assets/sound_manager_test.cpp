/*
 * Runs the sound manager against the real audio engine, with silent samples written under the file
 * names a test needs. An observer on the engine notes the name of each effect, and the music is
 * read back from the engine. Time passes only through `pass`, which updates the scheduler, so
 * delays and fades are exact and need no waiting.
 */
#include "assets/sound/sound_manager.h"

#include "assets/fixtures.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "engine/base/scheduler.h"
#include "engine/services/audio_engine.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

/// One silent sample. The decoder goes by the contents, so it serves for any file name.
const std::string kSilence =
    "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0\0\0"s;

class Sound : public AssetTest {
protected:
    Sound() {
        audio.setEffectObserver([this](const std::string& name, bool) { played.push_back(name); });
    }

    // The audio engine is shared and outlives the fixture. The observer holds `this`, so it must
    // be taken off before `played` goes, and music left on would run into the next test.
    ~Sound() override {
        audio.setEffectObserver({});
        audio.stopMusic();
    }

    void addSounds(std::initializer_list<const char*> names) {
        for (const char* name : names) files.write(name, kSilence);
    }

    // One single update of the whole length, not many small ones.
    static void pass(float seconds) { engine::Scheduler::get().update(seconds); }

    engine::AudioEngine& audio = engine::AudioEngine::instance();
    SoundManager sound;
    std::vector<std::string> played;
};

TEST_F(Sound, PlaysTheFileOfEachEventAndSkipsTheSilentOnes) {
    // The file named just ".mp3" is there to catch a silent event that builds its name from
    // nothing: it would find this file and show up in `played`.
    addSounds({"sound/camp/slots/slots_win.wav", "sound/map/effect/pickCoin.mp3",
               "sound/war/hit/41.mp3", "sound/war/dead/520.mp3", ".mp3"});

    sound.playCampSfx(CampSfx::SlotsWin);
    sound.playMapSfx(MapSfx::PickCoin);
    sound.playUnitAttack(ClassType::mask_timer);
    sound.playUnitDeadSound(GlobalType::hero_elf);

    sound.playMapSfx(MapSfx::None);
    sound.playGoFight(ClassType::boss_orge_lv1);
    sound.playUnitDeadSound(nullptr);
    sound.playDrum();

    EXPECT_THAT(played,
                ElementsAre("sound/camp/slots/slots_win.wav", "sound/map/effect/pickCoin.mp3",
                            "sound/war/hit/41.mp3", "sound/war/dead/520.mp3"));
}

TEST_F(Sound, DelaysASpellAndFallsBackToItsWav) {
    addSounds({"sound/war/spell/7.wav"});
    sound.playSpellSound(7, 0.5f);
    pass(0.25f);
    EXPECT_THAT(played, ElementsAre());

    // The first of these reaches the delay of 0.5 exactly; the second shows that the sound does
    // not come again.
    pass(0.25f);
    pass(0.25f);
    EXPECT_THAT(played, ElementsAre("sound/war/spell/7.wav"));
}

TEST_F(Sound, CrossFadesOnlyFromARememberedTrack) {
    addSounds({"a.wav", "b.wav", "c.wav"});
    sound.musicChange("a.wav");
    pass(1);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.4f);
    pass(2);

    sound.musicChange("b.wav");
    // The old track stays on while it fades out, and gives way between two and three seconds after
    // the change.
    pass(2);
    EXPECT_EQ(audio.getMusicName(), "a.wav");
    pass(1);
    EXPECT_EQ(audio.getMusicName(), "b.wav");
    pass(3);
    EXPECT_EQ(audio.getMusicVolume(), 1);

    sound.musicChange("c.wav");
    // After the cross-fade from a to b, the change to c does not wait for b to fade: c is on at
    // once and rises from 0.
    EXPECT_EQ(audio.getMusicName(), "c.wav");
    EXPECT_EQ(audio.getMusicVolume(), 0);

    sound.musicChange("");
    pass(1);
    EXPECT_EQ(audio.getMusicName(), "");
}

TEST_F(Sound, TheSwitchesSilenceItAndAreRemembered) {
    addSounds({"a.wav"});
    sound.setEnableSfx(false);
    sound.setEnableMusic(false);
    // A new manager reads the switches back, so they are kept outside the object that set them.
    EXPECT_FALSE(SoundManager().getEnableSfx());
    EXPECT_FALSE(SoundManager().getEnableMusic());
    EXPECT_EQ(sound.playEffect("a.wav"), SoundManager::kNoEffect);

    // With music off the track is only noted. Coming back to the foreground must not start it, but
    // switching music on does.
    sound.musicChange("a.wav");
    sound.appEnterBackground();
    sound.appEnterForeground();
    EXPECT_FALSE(audio.isMusicPlaying());

    sound.setEnableMusic(true);
    EXPECT_TRUE(audio.isMusicPlaying());
    sound.appEnterBackground();
    EXPECT_FALSE(audio.isMusicPlaying());
    sound.appEnterForeground();
    EXPECT_TRUE(audio.isMusicPlaying());
}

}  // namespace
}  // namespace vh::test
