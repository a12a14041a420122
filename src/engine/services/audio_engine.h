#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// Names one playing of an effect. Never 0, which stands for "nothing was played".
using EffectId = unsigned;

/// One music channel and many effect voices, for MP3 and WAV files found through the search paths.
/// Without a sound device everything behaves the same, in silence. A missing or unreadable file is
/// logged. Effects may be preloaded on any thread; the rest belongs to the GL thread.
class AudioEngine {
public:
    static AudioEngine& instance();

    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// The track that was started and not stopped, or "".
    const std::string& getMusicName() const { return musicName_; }
    bool isMusicPlaying() const { return !musicName_.empty() && !musicPaused_; }

    /// Volumes are clamped to 0..1.
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);

    EffectId playEffect(const std::string& name, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Told of each effect that starts, device or no device.
    using EffectObserver = std::function<void(const std::string& name, bool loop)>;
    void setEffectObserver(EffectObserver observer) { observer_ = std::move(observer); }

    /// Stops everything and gives the device back; the engine is silent from then on.
    void end();

private:
    AudioEngine();

    Mix_Chunk* loadEffect(const std::string& name);

    /// Guards the device's existence and the decoded effects against the loader threads.
    std::mutex mutex_;
    bool hasDevice_ = false;
    std::map<std::string, Mix_Chunk*> effects_;

    std::vector<EffectId> voices_;
    EffectId lastEffectId_ = 0;
    float effectsVolume_ = 1;
    EffectObserver observer_;

    _Mix_Music* music_ = nullptr;
    std::string musicName_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
};

}  // namespace engine
