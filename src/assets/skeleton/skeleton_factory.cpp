/*
 * Loads skeleton files once and makes figures from them, dressed for a unit's class. Data is
 * cached by record path, and a second cache leads from a kind to the same data; the load steps
 * fill both early, and the create calls load what is still absent. createSkeletonByType finds the
 * data, builds a bare figure, sets its image folder, shows or skins its bones and recolours it
 * last.
 */
#include "assets/skeleton/skeleton_factory.h"

#include <algorithm>
#include <span>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_reader.h"
#include "config/class_type.h"
#include "config/configs_manager.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "util/running_test_guard.h"

namespace vh {
namespace {

constexpr std::string_view kRedKey = "red";

constexpr std::pair<std::string_view, std::string_view> kHaloByColorKey[] = {
    {"yellow", "sp_haloyellow"},
    {"purple", "sp_haloperpul"},
    {"cyan", "sp_halogreen"},
};

/// The troops whose skeletons `loadUnit` loads.
std::span<const GlobalType* const> unitKinds() {
    static const GlobalType* const kinds[] = {
        GlobalType::pikeman,   GlobalType::orge,   GlobalType::shooter,
        GlobalType::knight,    GlobalType::mask,   GlobalType::goblin,
        GlobalType::nightmare, GlobalType::viking, GlobalType::kirin};
    return kinds;
}

/// The skeleton of a troop or a hero.
const ResourceData* findKindRecord(const GlobalType* kind) {
    // For a name x, a unit gives "war_unit_x" and any other kind "war_x". The kind is read at
    // once, so it must not be null.
    const bool isUnit = kind->category() == GlobalType::Category::unit;
    return ResourceData::GetResourceDataByNameAndType(
        (isUnit ? "war_unit_" : "war_") + kind->name(), "spine");
}

// The blacksmith boss borrows the camp's figure, whose second look is the smithy's top level.
constexpr int32_t kBlacksmithShadowBone = 1;
constexpr int kBlacksmithSecondLook = 6;

// Ties a test on the unit's class to the boss's skeleton and pictures. The first entry whose test
// holds wins.
struct BossLook {
    bool (ClassType::*matches)() const;
    const ResourceData* record;
    /// Empty for a boss whose pictures lie in a sheet.
    const char* imageFolder;
};

const BossLook kBossLooks[] = {
    {&ClassType::isBossBlacksmith, &spine_camp_blacksmith, ""},
    {&ClassType::isBossOrge, &spine_war_boss_orge, "image/war_boss_orge/"},
    {&ClassType::isBossOneeye, &spine_war_boss_oneeye, "image/war_boss_oneeye/"},
    {&ClassType::isBossMedusa, &spine_war_boss_medusa, "image/war_boss_medusa/"},
    {&ClassType::isBossDeathknight, &spine_war_boss_deathknight, "image/war_boss_deathknight/"},
};

const BossLook* findBossLook(const ClassType* unitClass) {
    for (const BossLook& look : kBossLooks) {
        if (unitClass && (unitClass->*look.matches)()) return &look;
    }
    return nullptr;
}

// What a hero's race decides: the skeleton of the avatar head, and the folder with the pictures
// for the whole figure.
struct RaceLook {
    const ResourceData* head;
    const char* imageFolder;
};

const RaceLook* findRaceLook(const GlobalType* kind) {
    static const EnumMap<GlobalType, RaceLook> kLooks = {
        {GlobalType::hero_orc, {&spine_ui_head_orc, "image/war_hero_orc/"}},
        {GlobalType::hero_undead, {&spine_ui_head_undead, "image/war_hero_undead/"}},
        {GlobalType::hero_elf, {&spine_ui_head_elf, "image/war_hero_elf/"}},
    };

    const auto found = kLooks.find(kind);
    return found == kLooks.end() ? nullptr : &found->second;
}

const ResourceData* findMonsterRecord(const GlobalType* kind) {
    static const EnumMap<GlobalType, const ResourceData*> kRecords = {
        {GlobalType::anubis, &spine_war_unit_anubis},
        {GlobalType::bear, &spine_war_unit_bear},
        {GlobalType::spider, &spine_war_unit_spider},
        {GlobalType::snowman, &spine_war_unit_snowman},
        {GlobalType::skull, &spine_war_unit_skull},
        {GlobalType::zombie, &spine_war_unit_zombie},
        {GlobalType::conjure1, &spine_war_unit_conjre1},
        {GlobalType::conjure2, &spine_war_unit_conjre2},
    };

    const auto found = kRecords.find(kind);
    return found == kRecords.end() ? nullptr : found->second;
}

bool isFrameLoaded(std::string_view name) {
    return engine::SpriteFrameCache::instance().find(name) != nullptr;
}

/// Shows every bone, and leaves the special ones to the animations.
void showWholeFigure(Skeleton& skeleton) {
    skeleton.activeAllBones(true);
    // activeAllBones sets this flag as well, so it can only be cleared afterwards. Left set, it
    // would keep animations from switching the special bones.
    skeleton.setActiveAll(false);
}

void dressBoss(Skeleton& skeleton, const ClassType& boss, const BossLook& look) {
    // The folder must be known before the bones choose their pictures. The blacksmith's empty
    // folder keeps him on sheet frames.
    skeleton.setHeroImagePath(look.imageFolder);
    showWholeFigure(skeleton);

    const bool isBlacksmith = boss.isBossBlacksmith();
    // Goes into the shared data, so it also holds for other figures made from the camp's file.
    if (isBlacksmith) skeleton.getData().shadowBoneIndex = kBlacksmithShadowBone;

    if (boss.getBossLeve() > 1) {
        // Level 1 keeps the first pictures. At boss level 3 the blacksmith asks for pictures of
        // level 6, the others for level 3.
        const int level = isBlacksmith ? kBlacksmithSecondLook : boss.getBossLeve();
        SkeletonFactory::chanageUnitByLevel(&skeleton, level);
    }
}

void dressUnit(Skeleton& skeleton, const ClassType& unitClass) {
    if (const RaceLook* race = findRaceLook(unitClass.toUnitType())) {
        skeleton.setHeroImagePath(race->imageFolder);
    }

    // Monsters wear no skin. The other units come here with their bones disabled and rely on the
    // skin to show them.
    if (unitClass.isMonster()) return showWholeFigure(skeleton);

    if (const SkinData* skin = ConfigsManager::sharedInstance().getSkinDataByClass(&unitClass)) {
        skeleton.attachSkin(*skin);
    }
}

/// "helm_level" for "helm_level1"; empty for a picture that has no levels.
std::string levelStem(std::string_view picture) {
    constexpr std::string_view kLevel = "level";

    if (picture.size() <= kLevel.size() + 1) return {};

    // Takes off one character, so a level has a single digit: "helm_level10" becomes
    // "helm_level1", which does not end in "level", and the stem is empty.
    picture.remove_suffix(1);
    return picture.ends_with(kLevel) ? std::string(picture) : std::string();
}

void showLevel(Bone& bone, int level) {
    const bool fromFolder = bone.getSkeleton().usesImageFolder();
    const std::vector<AttachmentData>& attachments = bone.getData().attachments;
    if (fromFolder && attachments.empty()) return;

    // Figures with a folder go by the name of the first attachment, whatever they show now. Sheet
    // figures go by the shown picture, so a bone that shows nothing is left alone.
    const std::string stem = levelStem(fromFolder ? attachments[0].name : bone.getAttachName());
    if (stem.empty()) return;

    // Falls back to the next lower level whose frame is loaded: asked for 5 with only 1 and 3
    // loaded, it shows 3. Folder pictures are not tested, so the level asked for is taken at once.
    // If no frame fits, the bone keeps its picture.
    for (; level >= 1; --level) {
        const std::string picture = stem + std::to_string(level);
        if (fromFolder || isFrameLoaded(picture)) return bone.setAttachName(picture);
    }
}

void paintRed(Bone& bone) {
    constexpr std::string_view kBlue = "blue";

    const std::string& shown = bone.getAttachName();
    // Something must stand before the ending: "helm_blue" goes on to "helm_red", a bare "blue"
    // does not. Without a loaded red frame the blue one stays.
    if (shown.size() <= kBlue.size() || !shown.ends_with(kBlue)) return;

    const std::string red = shown.substr(0, shown.size() - kBlue.size()) + "red";
    if (isFrameLoaded(red)) bone.setAttachName(red);
}

void showHalo(Bone& shadow, std::string_view colorKey) {
    // Must come first, since a bone that shows nothing needs a place for the halo. A key outside
    // the table sets no halo.
    shadow.checkAttachData_shadowBone();
    for (const auto& [key, halo] : kHaloByColorKey) {
        if (key == colorKey) shadow.setAttachName(halo);
    }
}

}  // namespace

SkeletonFactory* SkeletonFactory::sharedManager() {
    // Never destroyed: figures that die at exit still refer to its data.
    static SkeletonFactory* const factory = new SkeletonFactory;
    return factory;
}

SkeletonFactory::SkeletonFactory() {
    init();
}

SkeletonFactory::~SkeletonFactory() = default;

void SkeletonFactory::init() {
    const RunningTestGuard timing("init");
}

Skeleton* SkeletonFactory::createSkeleton(SkeletonData& data, bool flipX, bool ownDraw,
                                          bool activeAll) {
    auto* skeleton = engine::create<Skeleton>(data, flipX);
    if (!skeleton) return nullptr;

    if (ownDraw) skeleton->setOwnDraw();
    if (activeAll) skeleton->activeAllBones(true);
    return skeleton;
}

Skeleton* SkeletonFactory::createSkeleton(const ResourceData& record, bool flipX, bool ownDraw,
                                          bool activeAll) {
    SkeletonData* data = getSkeletonData(record);
    return data ? createSkeleton(*data, flipX, ownDraw, activeAll) : nullptr;
}

Skeleton* SkeletonFactory::createSkeleton(std::string_view name) {
    const ResourceData* record = ResourceData::GetResourceDataByNameAndType(name, "spine");
    return record ? createSkeleton(*record) : nullptr;
}

AnimatedSkeleton SkeletonFactory::createSkeletonAndAnimation(const ResourceData& record,
                                                             bool ownDraw) {
    Skeleton* skeleton = createSkeleton(record, false, ownDraw, true);
    if (!skeleton) return {};

    return {skeleton, skeleton->tryCreateAnimationPlayer(kDefaultAni)};
}

Skeleton* SkeletonFactory::createAvatarSkeleton(const GlobalType* heroKind, bool unflipped) {
    const RaceLook* race = findRaceLook(heroKind);
    // Heads are mirrored unless the caller asks for an unflipped one.
    return race ? createSkeleton(*race->head, !unflipped) : nullptr;
}

Skeleton* SkeletonFactory::createSkeletonByType(const ClassType* unitClass, bool flipX,
                                                SpineBatch* batch) {
    SkeletonData* data = unitClass ? getSkeletonData(unitClass->toUnitType(), unitClass) : nullptr;
    if (!data) return nullptr;

    // No bones are switched on yet, because the dressing below decides which to show. The figure
    // gets its own batch only if the caller brings none.
    Skeleton* skeleton = createSkeleton(*data, flipX, !batch, false);
    if (batch) skeleton->setSpineBatch(batch);

    if (const BossLook* look = findBossLook(unitClass)) {
        dressBoss(*skeleton, *unitClass, *look);
    } else {
        dressUnit(*skeleton, *unitClass);
    }

    // Comes last because it swaps the pictures that the dressing has chosen.
    if (!flipX) changeSkeletonWithSkinKey(skeleton, kRedKey);
    return skeleton;
}

void SkeletonFactory::chanageUnitByLevel(Skeleton* skeleton, int level) {
    if (!skeleton) return;

    for (Bone& bone : skeleton->getBones()) showLevel(bone, level);
}

void SkeletonFactory::changeSkeletonWithSkinKey(Skeleton* skeleton, std::string_view colorKey) {
    if (!skeleton) return;

    // Red changes the bones' own pictures, while other keys change the shadow's halo. Figures with
    // an image folder ignore the red key.
    if (colorKey != kRedKey) {
        if (Bone* shadow = skeleton->getShadowBone()) showHalo(*shadow, colorKey);
    } else if (!skeleton->usesImageFolder()) {
        for (Bone& bone : skeleton->getBones()) paintRed(bone);
    }
}

SkeletonData* SkeletonFactory::getSkeletonData(const ResourceData& record) {
    // The entry is made before the load, so a file that fails leaves a null behind and is not read
    // again. Records with the same path share one entry.
    const auto [entry, isNew] = recordCache_.try_emplace(record.path);
    if (isNew) entry->second = SkeletonReader::load(record.filePath());
    return entry->second.get();
}

SkeletonData* SkeletonFactory::getSkeletonData(const GlobalType* kind, const ClassType* unitClass) {
    // Monsters and bosses have fixed records and are tried first. The rest go through the kind
    // cache, which has no entry for a null kind or one without a record; the answer is then null.
    if (const ResourceData* record = findMonsterRecord(kind)) return getSkeletonData(*record);
    if (const BossLook* look = findBossLook(unitClass)) return getSkeletonData(*look->record);

    loadSkeleton(kind);
    const auto found = kindCache_.find(kind);
    return found == kindCache_.end() ? nullptr : found->second;
}

void SkeletonFactory::loadSkeleton(const GlobalType* kind) {
    // A kind whose file failed is cached as null and counts as done; one without a record is
    // looked up again at each call.
    if (!kind || kindCache_.contains(kind)) return;

    if (const ResourceData* record = findKindRecord(kind))
        kindCache_[kind] = getSkeletonData(*record);
}

void SkeletonFactory::loadUnit() {
    if (std::exchange(s_loadUnit, true)) return;

    for (const GlobalType* kind : unitKinds()) loadSkeleton(kind);
}

void SkeletonFactory::loadHeroElf() {
    loadHero(GlobalType::hero_elf, "loadHeroElf", s_loadHeroElf);
}

void SkeletonFactory::loadHeroOrc() {
    loadHero(GlobalType::hero_orc, "loadHeroOrc", s_loadHeroOrc);
}

void SkeletonFactory::loadHeroUndead() {
    loadHero(GlobalType::hero_undead, "loadHeroUndead", s_loadHeroUndead);
}

void SkeletonFactory::loadHero(const GlobalType* race, const char* step, bool& loaded) {
    if (loaded) return;

    const RunningTestGuard timing(step);
    loadSkeleton(race);
    loaded = true;
}

void SkeletonFactory::loadOther() {
    if (s_loadOther) return;

    const RunningTestGuard timing("loadOther");
    loadEffectOdds_();
    initSkeletonCacheFromResouce();
    s_loadOther = true;
}

void SkeletonFactory::prefetchAll() {
    // The troops and the heroes come first, in the order of the loading screens' steps.
    std::vector<const ResourceData*> records;
    for (const GlobalType* kind : unitKinds()) records.push_back(findKindRecord(kind));
    for (const GlobalType* hero :
         {GlobalType::hero_undead, GlobalType::hero_elf, GlobalType::hero_orc}) {
        records.push_back(findKindRecord(hero));
    }
    // A kind without a record has added a null, which the loops below would read through.
    std::erase(records, nullptr);
    for (const ResourceData* record :
         ResourceData::GetResourceDataByType(ResourceData::ResourceType::Spine)) {
        if (std::ranges::find(records, record) == records.end()) records.push_back(record);
    }

    std::vector<std::string> paths;
    for (const ResourceData* record : records) {
        // Files already in the cache will not be loaded again, so reading them ahead would be
        // wasted.
        if (!recordCache_.contains(record->path)) paths.push_back(record->filePath());
    }
    SkeletonReader::prefetch(std::move(paths));
}

void SkeletonFactory::dropPrefetched() {
    SkeletonReader::dropPrefetched();
}

void SkeletonFactory::initSkeletonCacheFromResouce() {
    const auto records = ResourceData::GetResourceDataByType(ResourceData::ResourceType::Spine);
    // Records loaded by earlier steps come straight from the cache, so only the remaining files
    // are read.
    for (const ResourceData* record : records) getSkeletonData(*record);
}

}  // namespace vh
