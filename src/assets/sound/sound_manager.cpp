/*
 * Drives the audio engine for the whole game through one shared manager. musicChange sets the fade
 * state, and update() then moves the volume a little each tick until fadeOut or fadeIn ends the
 * fade. Effects pass through playEffect, which checks the switch and the file; those with a delay
 * wait in a queue that the same update() counts down. Switching music off pauses the track rather
 * than stopping it, so it can be resumed later.
 */
#include "assets/sound/sound_manager.h"

#include <utility>

#include "engine/base/scheduler.h"
#include "engine/services/audio_engine.h"
#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "util/hstring.h"

namespace vh {
namespace {

constexpr const char* kMusicSwitch = "music";
constexpr const char* kSfxSwitch = "sfx";
// Volume runs from 0 to 1, so a full fade takes 1 / 0.4 = 2.5 seconds, and fading one track out
// and the next one in takes about 5.
constexpr float kFadePerSecond = 0.4f;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

bool soundExists(const std::string& file) {
    return !file.empty() && engine::FileUtils::instance().isFileExist(file);
}

bool isAmbience(CampSfx sound) {
    return sound == CampSfx::RecruitEnter || sound == CampSfx::PumpkinEnter ||
           sound == CampSfx::CampfireEnter || sound == CampSfx::BlacksmithEnter;
}

}  // namespace

SoundManager* SoundManager::sharedManager() {
    static SoundManager manager;
    return &manager;
}

// Both switches count as on until a choice has been saved.
SoundManager::SoundManager()
    : enableMusic_(engine::UserDefaults::instance().getBool(kMusicSwitch, true)),
      enableSfx_(engine::UserDefaults::instance().getBool(kSfxSwitch, true)) {
    engine::Scheduler::get().scheduleUpdate(this);
}

void SoundManager::setEnableMusic(bool on) {
    // The exchange stores the new value and hands back the old one, so an unchanged switch ends
    // here without another write or another pause or resume.
    if (std::exchange(enableMusic_, on) == on) return;

    engine::UserDefaults::instance().setBool(kMusicSwitch, on);
    setMusicPlay(on);
}

void SoundManager::setEnableSfx(bool on) {
    if (std::exchange(enableSfx_, on) == on) return;

    engine::UserDefaults::instance().setBool(kSfxSwitch, on);
    if (!on) stopAllEffect();
}

// Music

void SoundManager::musicChange(const std::string& name) {
    // A remembered name means that a track has to fade out first; the new name then waits in
    // musicName_ until fadeOut takes it. With nothing remembered the new track starts at once,
    // from volume 0.
    if (!musicName_.empty()) {
        fadeState_ = FadeState::Out;
    } else if (!name.empty()) {
        beginFadeIn(name);
    } else {
        fadeState_ = FadeState::None;
    }
    musicName_ = name;
}

void SoundManager::beginFadeIn(const std::string& track) {
    musicVolume_ = 0;
    fadeState_ = FadeState::In;
    // The volume drops before the track starts, or its first moment would sound at the old level.
    audio().setMusicVolume(0);
    playBackgroundMusic(track);
}

void SoundManager::fadeOut(float step) {
    musicVolume_ -= step;
    if (musicVolume_ > 0) return;

    if (musicName_.empty()) {
        fadeState_ = FadeState::None;
        stopBackgroundMusic();
    } else {
        beginFadeIn(std::exchange(musicName_, {}));
    }
}

void SoundManager::fadeIn(float step) {
    musicVolume_ += step;
    if (musicVolume_ < 1) return;

    musicVolume_ = 1;
    fadeState_ = FadeState::None;
}

void SoundManager::playBackgroundMusic(const std::string& name) {
    audio().playMusic(name);
    if (enableMusic_) return;

    // With music switched off the track is still started and then paused, so that
    // setEnableMusic(true) has something to resume.
    audio().pauseMusic();
    musicPaused_ = true;
}

void SoundManager::stopBackgroundMusic() {
    musicPaused_ = false;
    audio().stopMusic();
}

void SoundManager::setMusicPlay(bool play) {
    if (play) {
        audio().resumeMusic();
    } else {
        audio().pauseMusic();
    }
}

void SoundManager::playCampBgMusic() {
    musicChange("sound/camp/camp.mp3");
}

void SoundManager::playLoginBackGroud() {
    playCampBgMusic();
}

void SoundManager::playCreateHeroBackGroud() {
    musicChange("sound/start/camp.mp3");
}

void SoundManager::playFightBeginBK() {
    musicChange("sound/war/fightPre.mp3");
}

void SoundManager::playFightStartBK() {
    playBackgroundMusic("sound/war/fight.mp3");
}

void SoundManager::playMapBackGroud(int mapKind) {
    // Kinds 2 and 3 have their own track and all others share the first: 3 gives 3.mp3, while 7
    // gives 1.mp3.
    const bool hasOwnTrack = mapKind == 2 || mapKind == 3;
    musicChange(HString::format("sound/map/backgroud/%d.mp3", hasOwnTrack ? mapKind : 1));
}

// Effects

SoundManager::EffectId SoundManager::playEffect(const std::string& name, bool loop) {
    // A skipped effect returns kNoEffect, which stopCampBgEffect takes to mean that there is
    // nothing to stop.
    return enableSfx_ && soundExists(name) ? audio().playEffect(name, loop) : kNoEffect;
}

void SoundManager::stopEffect(EffectId id) {
    audio().stopEffect(id);
}

void SoundManager::stopAllEffect() {
    audio().stopAllEffects();
}

void SoundManager::playCampSfx(CampSfx sound) {
    if (isAmbience(sound)) return playCampBgEffect(sound);

    playEffect(campSoundFile(sound));
}

void SoundManager::playCampBgEffect(CampSfx sound) {
    // The old ambience has to stop first, since its id is overwritten next and could not be used
    // afterwards.
    stopCampBgEffect();
    campBgEffect_ = playEffect(campSoundFile(sound));
}

void SoundManager::stopCampBgEffect() {
    if (campBgEffect_ != kNoEffect) stopEffect(std::exchange(campBgEffect_, kNoEffect));
}

void SoundManager::playMapSfx(MapSfx sound) {
    playEffect(mapSoundFile(sound, ".mp3"));
}

void SoundManager::playMapSfxForwav(MapSfx sound) {
    playEffect(mapSoundFile(sound, ".wav"));
}

void SoundManager::playUnitDeadSound(const GlobalType* kind) {
    playEffect(deathSoundFile(kind));
}

void SoundManager::playUnitAttack(const ClassType* unitClass) {
    playEffect(attackSoundFile(unitClass));
}

void SoundManager::playGoFight(const ClassType* unitClass) {
    playEffect(enterSoundFile(unitClass));
}

void SoundManager::playSpellSound(int spellNumber, float delaySeconds) {
    std::string file = HString::format("sound/war/spell/%d.mp3", spellNumber);
    // A spell's sound may be an .mp3 or a .wav. If neither exists, the .wav name goes on and
    // playEffect skips it.
    if (!soundExists(file)) file = HString::format("sound/war/spell/%d.wav", spellNumber);

    if (delaySeconds == 0) {
        playEffect(file);
    } else {
        // The effects switch is tested when the delay ends, not here, so an effect queued before
        // the switch went off stays silent.
        delayedEffects_.push_back({delaySeconds, std::move(file)});
    }
}

void SoundManager::playPickItem(int itemNumber) {
    playEffect(HString::format("sound/war/useItem/%d.mp3", itemNumber));
}

void SoundManager::playVictorOrLose(bool victory) {
    playEffect(victory ? "sound/war/victor.mp3" : "sound/war/lose.mp3");
}

void SoundManager::playLoginLog() {
    playEffect("sound/start/loglo.mp3");
}

void SoundManager::playUnitDeadByGoblin() {
    playEffect("sound/war/goblinHitDead.mp3");
}

void SoundManager::playPickRBBall() {
    playEffect("sound/war/useItem/usepickhpmp.mp3");
}

void SoundManager::playUseHPMP() {
    playEffect("sound/war/useItem/usehpmp.mp3");
}

void SoundManager::playSpellLight() {
    playEffect("sound/war/spell/spellstart.mp3");
}

void SoundManager::playWallUp() {
    playEffect("sound/war/wallup.mp3");
}

void SoundManager::playDrum() {
    playEffect("sound/war/beginDrum.mp3");
}

// Life

void SoundManager::appEnterBackground() {
    musicPaused_ = true;
    stopAllEffect();
    audio().pauseMusic();
}

void SoundManager::appEnterForeground() {
    // With the music switch off the track stays paused on return. Effects were stopped rather than
    // paused, so they do not come back.
    if (enableMusic_ && musicPaused_) audio().resumeMusic();
}

void SoundManager::update(float dt) {
    // This comes before the early return because delays must run down even when no fade is under
    // way.
    playDueEffects(dt);
    if (fadeState_ == FadeState::None) return;

    if (fadeState_ == FadeState::Out) {
        fadeOut(kFadePerSecond * dt);
    } else {
        fadeIn(kFadePerSecond * dt);
    }
    audio().setMusicVolume(musicVolume_);
}

void SoundManager::playDueEffects(float dt) {
    for (DelayedEffect& effect : delayedEffects_) {
        effect.secondsLeft -= dt;
        // A delay of 0.5 with ticks of 0.2 leaves 0.3, 0.1 and then -0.1, so the effect plays on
        // the third tick. Removal waits until after the loop, as erasing inside it would
        // invalidate its iterators, and it tests the same condition so that nothing plays twice.
        if (effect.secondsLeft <= 0) playEffect(effect.file);
    }
    std::erase_if(delayedEffects_, [](const auto& effect) { return effect.secondsLeft <= 0; });
}

}  // namespace vh
