/*
 * Plays one music track and up to 32 overlapping effects through SDL_mixer, and keeps names, flags
 * and ids going when there is no device. Effects are decoded into a cache keyed by full path,
 * which the mutex guards because `preloadEffect` may fill it from a loader thread. `voices_` links
 * each mixer channel to the id of the effect last started on it, which is how `stopEffect` finds
 * its target.
 */
#include "engine/services/audio_engine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/services/file_utils.h"
#include "util/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAllVoices = -1;
constexpr int kAnyFreeVoice = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    // Expects 0..1, since the mixer takes a negative volume as a query. 0.5 becomes 64 of 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

bool soundExists(const std::string& name) {
    const bool exists = FileUtils::instance().isFileExist(name);
    if (!exists) vh::logError("missing sound %s", name.c_str());
    return exists;
}

// The mixer, asked to close the file itself, forgets to when it does not know the format.
Mix_Chunk* decodeEffect(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;

    Mix_Chunk* effect = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return effect;
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    // Never destroyed: a detached loader thread may still be decoding when the process ends.
    static auto* audio = new AudioEngine;
    return *audio;
}

AudioEngine::AudioEngine() : voices_(kVoices) {
    hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (hasDevice_) {
        // Channel numbers now run from 0 to 31 and serve as indices into `voices_`.
        Mix_AllocateChannels(kVoices);
    } else {
        vh::logInfo("no sound device, playing in silence: %s", SDL_GetError());
    }
}

void AudioEngine::playMusic(const std::string& name, bool loop) {
    // Comes before the file check, so a missing or unreadable track leaves silence and an empty
    // name, not the previous music.
    stopMusic();
    if (!soundExists(name)) return;

    if (hasDevice_) {
        music_ = Mix_LoadMUS(FileUtils::instance().fullPathForFilename(name).c_str());
        if (!music_) return vh::logError("unreadable music %s: %s", name.c_str(), Mix_GetError());
        // For music the mixer counts plays, so 1 is once; for effects it counts repeats, so
        // `playEffect` passes 0 for once.
        Mix_PlayMusic(music_, loop ? kForever : 1);
    }
    musicName_ = name;
}

void AudioEngine::stopMusic() {
    // Freeing a track that is playing halts it first.
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicName_.clear();
    musicPaused_ = false;
}

void AudioEngine::pauseMusic() {
    // Set even when no track is loaded; `playMusic` resets it through `stopMusic`.
    musicPaused_ = true;
    if (music_) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    musicPaused_ = false;
    if (music_) Mix_ResumeMusic();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (hasDevice_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Channels keep their volume between sounds, so effects started later get it too.
    if (hasDevice_) Mix_Volume(kAllVoices, mixerVolume(effectsVolume_));
}

void AudioEngine::preloadEffect(const std::string& name) {
    if (soundExists(name)) loadEffect(name);
}

void AudioEngine::unloadEffect(const std::string& name) {
    std::lock_guard lock(mutex_);
    const auto effect = effects_.extract(FileUtils::instance().fullPathForFilename(name));
    // The mixer halts channels that still play the chunk. A remembered failure holds null, which
    // is ignored here, and the next load tries the file again.
    if (effect) Mix_FreeChunk(effect.mapped());
}

EffectId AudioEngine::playEffect(const std::string& name, bool loop) {
    if (!soundExists(name)) return 0;

    if (hasDevice_) {
        Mix_Chunk* effect = loadEffect(name);
        const int voice = effect ? Mix_PlayChannel(kAnyFreeVoice, effect, loop ? kForever : 0) : -1;
        // With all 32 voices busy or an unreadable file, no id is used up and the observer hears
        // nothing.
        if (voice < 0) return 0;
        // Replaces the id of the sound that had this voice before, so a late `stopEffect` for that
        // one cannot cut off the new sound.
        voices_[voice] = lastEffectId_ + 1;
    }
    if (observer_) observer_(name, loop);
    return ++lastEffectId_;
}

void AudioEngine::stopEffect(EffectId id) {
    // Voices that have not played yet hold 0, so a search for 0 would match one of them.
    if (!hasDevice_ || id == 0) return;

    const auto voice = std::ranges::find(voices_, id);
    if (voice != voices_.end()) Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
}

void AudioEngine::stopAllEffects() {
    if (hasDevice_) Mix_HaltChannel(kAllVoices);
}

void AudioEngine::pauseAllEffects() {
    if (hasDevice_) Mix_Pause(kAllVoices);
}

void AudioEngine::resumeAllEffects() {
    if (hasDevice_) Mix_Resume(kAllVoices);
}

void AudioEngine::end() {
    stopMusic();

    // Waits for a decode in progress on a loader thread. The chunks must be freed before the mixer
    // closes, and once the flag is off `loadEffect` decodes nothing more.
    std::lock_guard lock(mutex_);
    if (!hasDevice_) return;

    for (const auto& [path, effect] : effects_) Mix_FreeChunk(effect);
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    hasDevice_ = false;
}

Mix_Chunk* AudioEngine::loadEffect(const std::string& name) {
    const std::string path = FileUtils::instance().fullPathForFilename(name);

    // Held while decoding, so a second thread that wants the same file waits for the result
    // instead of decoding it again.
    std::lock_guard lock(mutex_);
    if (!hasDevice_) return nullptr;

    // A failure is remembered too, so that a bad file is decoded and reported once.
    const auto [entry, isNew] = effects_.try_emplace(path, nullptr);
    if (isNew) {
        entry->second = decodeEffect(path);
        if (!entry->second) vh::logError("unreadable sound %s: %s", name.c_str(), Mix_GetError());
    }
    return entry->second;
}

}  // namespace engine
