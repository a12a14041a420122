#pragma once

#include <string>
#include <vector>

#include "assets/sound/sound_files.h"
#include "util/weak_ptr.h"

namespace vh {

/// Plays all music and effects, cross-fades the scenes' tracks and keeps the player's two switches.
class SoundManager : public Trackable {
public:
    using CampSfx = vh::CampSfx;
    using MapSfx = vh::MapSfx;
    using EffectId = unsigned;

    static constexpr EffectId kNoEffect = 0;

    static SoundManager* sharedManager();

    /// Reads the switches and starts ticking.
    SoundManager();

    bool getEnableMusic() const { return enableMusic_; }
    void setEnableMusic(bool on);
    bool getEnableSfx() const { return enableSfx_; }
    void setEnableSfx(bool on);

    // Music

    /// Fades the remembered track out and `name` in; an empty name fades to silence.
    void musicChange(const std::string& name);

    /// Starts a track at once; tracks always loop.
    void playBackgroundMusic(const std::string& name);
    void stopBackgroundMusic();
    void setMusicPlay(bool play);

    void playCampBgMusic();
    void playLoginBackGroud();
    void playCreateHeroBackGroud();
    void playFightBeginBK();
    void playFightStartBK();

    /// `mapKind` is the "kind" of the current map's entry in "maps/map.conf".
    void playMapBackGroud(int mapKind);

    // Effects. One whose file does not exist is skipped.

    EffectId playEffect(const std::string& name, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffect();

    void playCampSfx(CampSfx sound);

    /// An ambience, of which only one plays at a time.
    void playCampBgEffect(CampSfx sound);
    void stopCampBgEffect();

    void playMapSfx(MapSfx sound);
    void playMapSfxForwav(MapSfx sound);

    void playUnitDeadSound(const GlobalType* kind);
    void playUnitAttack(const ClassType* unitClass);
    void playGoFight(const ClassType* unitClass);
    void playSpellSound(int spellNumber, float delaySeconds = 0);
    void playPickItem(int itemNumber);
    void playVictorOrLose(bool victory);

    void playLoginLog();
    void playUnitDeadByGoblin();
    void playPickRBBall();
    void playUseHPMP();
    void playSpellLight();
    void playWallUp();
    void playDrum();

    // Life

    void appEnterBackground();
    void appEnterForeground();
    void update(float dt);

private:
    enum class FadeState { None, Out, In };

    struct DelayedEffect {
        float secondsLeft;
        std::string file;
    };

    void playDueEffects(float dt);
    void beginFadeIn(const std::string& track);
    void fadeOut(float step);
    void fadeIn(float step);

    bool enableMusic_;
    bool enableSfx_;
    bool musicPaused_ = false;

    /// The track that was started directly, or the one that waits for a fade-out to end.
    std::string musicName_;
    float musicVolume_ = 1;
    FadeState fadeState_ = FadeState::None;

    EffectId campBgEffect_ = kNoEffect;
    std::vector<DelayedEffect> delayedEffects_;
};

}  // namespace vh
