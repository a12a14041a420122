#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/global_type.h"
#include "engine/base/ref.h"

namespace vh {

class AnimationPlayer;
class ClassType;
class ResourceData;
class Skeleton;
class SpineBatch;
struct SkeletonData;

/// A figure with one of its players. It keeps both alive, so it can be a member.
struct AnimatedSkeleton {
    RefPtr<Skeleton> skeleton;
    AnimationPlayer* player = nullptr;
};

/// Reads each skeleton file once, and makes and dresses the figures of the game.
class SkeletonFactory {
public:
    static constexpr const char* kStandAni = "stand";
    static constexpr const char* kPlayAni = "stand";
    static constexpr const char* kAttack1Ani = "attack_1";
    static constexpr const char* kAttack2Ani = "attack_2";
    static constexpr const char* kAttack3Ani = "attack_3";
    static constexpr const char* kAttack4Ani = "attack_4";
    static constexpr const char* kAttackUpAni = "attack_up";
    static constexpr const char* kAttackDownAni = "attack_down";
    static constexpr const char* kWalkAni = "walk";
    static constexpr const char* kLighturtAni = "lighthurt";
    static constexpr const char* kHeavyHurtAni = "heavyhurt";
    static constexpr const char* kDropAni = "droponfloor";
    static constexpr const char* kDie1Ani = "death_1";
    static constexpr const char* kDie2Ani = "death_2";
    static constexpr const char* kDie3Ani = "death_3";
    static constexpr const char* kSpell1Ani = "spell_1";
    static constexpr const char* kSpell2Ani = "spell_2";
    static constexpr const char* kPickedUp = "pickedup";
    static constexpr const char* kDefaultAni = "animation";
    static constexpr const char* kBornAni = "born";
    static constexpr const char* kGoneAni = "gone";
    static constexpr const char* kDispearAni = "dispear";
    static constexpr const char* kClickAni = "click";
    static constexpr const char* kClickOnAni = "clickon";
    static constexpr const char* kStunAni = "stun";
    static constexpr const char* kTouchedAni = "touched";
    static constexpr const char* kActionAni = "action";
    static constexpr const char* kTeleportAni = "teleport";
    static constexpr const char* kOtherPlayerAni = "otherplayer";
    static constexpr const char* kTab1Ani = "tab1";
    static constexpr const char* kTab2Ani = "tab2";
    static constexpr const char* kSunmmon = "sunmmon";
    static constexpr const char* kUnitin = "unitin";
    static constexpr const char* kKnightDashPrepareAni = "dashprepare";
    static constexpr const char* kKnightDashAni = "dashattack";
    static constexpr const char* kKnightStunAttackAni = "stunattack";

    static SkeletonFactory* sharedManager();
    ~SkeletonFactory();

    // Figures. Each is null when its file cannot be read.

    /// `ownDraw` gives it a batch of its own, and `activeAll` switches all of its bones on.
    Skeleton* createSkeleton(SkeletonData& data, bool flipX, bool ownDraw, bool activeAll);
    Skeleton* createSkeleton(const ResourceData& record, bool flipX = false, bool ownDraw = true,
                             bool activeAll = true);

    /// Quietly null when no record has that name.
    Skeleton* createSkeleton(std::string_view name);

    /// With a stopped, non-looping player of `kDefaultAni`, if the file has that animation.
    AnimatedSkeleton createSkeletonAndAnimation(const ResourceData& record, bool ownDraw = true);

    /// The head of a hero race, mirrored unless `unflipped`; null for other kinds.
    Skeleton* createAvatarSkeleton(const GlobalType* heroKind, bool unflipped);

    /// A unit in its class's gear: blue with `flipX`, red without. With no batch it has its own.
    Skeleton* createSkeletonByType(const ClassType* unitClass, bool flipX,
                                   SpineBatch* batch = nullptr);

    /// Swaps each picture named "...level1" for the best one up to `level`.
    static void chanageUnitByLevel(Skeleton* skeleton, int level);

    /// "red" swaps blue pictures for red ones; "yellow", "purple" and "cyan" turn the shadow into
    /// a halo.
    static void changeSkeletonWithSkinKey(Skeleton* skeleton, std::string_view colorKey);

    // Data, which lives as long as the process.

    SkeletonData* getSkeletonData(const ResourceData& record);
    SkeletonData* getSkeletonData(const GlobalType* kind, const ClassType* unitClass);
    void loadSkeleton(const GlobalType* kind);

    // The steps of the loading screens; each does its work once.

    void loadUnit();
    void loadHeroElf();
    void loadHeroOrc();
    void loadHeroUndead();
    void loadOther();
    void initSkeletonCacheFromResouce();
    /// Starts reading the files of all skeletons not loaded yet on other threads, so that the
    /// steps above find them parsed; `dropPrefetched` forgets what they did not use.
    void prefetchAll();
    void dropPrefetched();

    static inline bool s_loadUnit = false;
    static inline bool s_loadHeroElf = false;
    static inline bool s_loadHeroOrc = false;
    static inline bool s_loadHeroUndead = false;
    static inline bool s_loadOther = false;

    /// What `loadOther` runs first, for the tables that are made from skeleton data.
    void setEffectOddsLoader(Callback<void()> loader) { loadEffectOdds_ = std::move(loader); }

private:
    SkeletonFactory();

    void init();
    void loadHero(const GlobalType* race, const char* step, bool& loaded);

    /// By the record's path; null for a file that was rejected.
    std::map<std::string, std::unique_ptr<SkeletonData>> recordCache_;
    EnumMap<GlobalType, SkeletonData*> kindCache_;
    Callback<void()> loadEffectOdds_;
};

}  // namespace vh
