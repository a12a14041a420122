/*
 * Turns picture records into sprites and finds the records for items, unit classes and story
 * characters. A sprite is filled from the frame cache by the record's name or, failing that, from
 * the record's own file, so loadPlistData has to add a sheet before its pictures are asked for.
 * Portraits come from a table that init() fills, or else the first lookup. Most item and portrait
 * records are found by building their name from a prefix and a number or type name.
 */
#include "assets/sprites/resource_data_helper.h"

#include <map>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/sequen_sprite.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {
namespace {

using engine::Sprite;

/// How far an overlay reaches beyond its icon on every side.
constexpr float kOverlayMargin = 3;

constexpr int32_t kPreloadedSpells[] = {1200, 1203, 1000, 1101, 1102, 1103, 1201};

// The story characters that double as the portraits of the first-level bosses.
constexpr int32_t kStoryBlacksmith = 5;
constexpr int32_t kStoryOgre = 7;
constexpr int32_t kStoryOneEye = 12;
constexpr int32_t kStoryMedusa = 14;

// An empty map means that the portraits have not been loaded yet, which getUnitClassImageData
// relies on.
EnumMap<ClassType, const ImageData*> s_unitClassImages;
// Item numbers and the ids of GlobalType kinds share these keys, and the first entry for a key
// stays. A value is null when no picture was found.
std::map<int32_t, const ResourceData*> s_itemUIImage;

void showPicture(Sprite& sprite, const ImageData& record) {
    if (engine::SpriteFrame* frame = ResourceDataHelper::getSpriteFrame(record)) {
        sprite.setSpriteFrame(frame);
        return;
    }

    if (record.path.empty()) logError("Missing picture \"%s\"", record.name.c_str());

    // For a picture that is cut from a sheet this shows the whole sheet.
    if (record.filePath().empty() || !sprite.init(record.filePath())) sprite.init();
}

/// Scales a sprite whose picture has the size `from`, unless either size is empty.
void stretch(Sprite& sprite, engine::Size from, engine::Size to) {
    // An empty source size would mean dividing by zero, and a zero in the target leaves the scale
    // alone. The axes are scaled separately, so proportions can change: 50 by 40 stretched to 100
    // by 20 gives 2 and 0.5.
    if (from.width == 0 || from.height == 0 || to.width == 0 || to.height == 0) return;

    sprite.setScaleX(to.width / from.width);
    sprite.setScaleY(to.height / from.height);
}

// A 60 by 60 icon gets a 66 by 66 overlay, centred on it. The overlay's record goes through
// createSpirte too and may have an overlay of its own, but the chain must not lead back to an
// earlier record, or the calls would not end.
void addOverlay(Sprite& sprite, const ImageData& record) {
    Sprite* overlay = ResourceDataHelper::createSpirte(record);
    sprite.addChild(overlay, 0, ResourceDataHelper::kOverlayTag);

    const engine::Size size = sprite.getContentSize();
    stretch(*overlay, overlay->getContentSize(),
            {size.width + 2 * kOverlayMargin, size.height + 2 * kOverlayMargin});
    overlay->setPosition(size.center());
}

void addPortraitsByName(const std::vector<const ClassType*>& classes) {
    for (const ClassType* unitClass : classes) {
        const ImageData* portrait = ImageData::find("ui_button_" + unitClass->name());
        s_unitClassImages.emplace(unitClass, portrait ? portrait : &image_ui_button_mask_none);
    }
}

}  // namespace

void ResourceDataHelper::init() {
    loadUnitClassImage();
}

Sprite* ResourceDataHelper::createSpirte(const ImageData& record, Sprite* sprite, float width,
                                         float height) {
    if (!sprite) sprite = engine::create<Sprite>();
    // A reused sprite may still carry the overlay of its last picture, which must not cover the
    // new one.
    sprite->removeChildByTag(kOverlayTag);

    showPicture(*sprite, record);
    stretch(*sprite, sprite->getTextureRect().size, {width, height});
    if (record.overlay) addOverlay(*sprite, *record.overlay);
    return sprite;
}

Sprite* ResourceDataHelper::createSpirte(const ImageData* record, Sprite* sprite, float width,
                                         float height) {
    if (record) return createSpirte(*record, sprite, width, height);

    logError("Missing picture: a sprite was asked for without a record");
    // Even without a record the caller gets a sprite back, and a reused one is cleared rather than
    // left showing its old overlay.
    if (!sprite) return engine::create<Sprite>();

    sprite->removeChildByTag(kOverlayTag);
    sprite->init();
    return sprite;
}

SequenSprite* ResourceDataHelper::createSequenSprite(const SequenceImageData& record,
                                                     SequenSprite* sprite) {
    if (!sprite) sprite = engine::create<SequenSprite>();
    sprite->setImageData(record);
    return sprite;
}

engine::SpriteFrame* ResourceDataHelper::getSpriteFrame(const ImageData& record) {
    return engine::SpriteFrameCache::instance().find(record.name);
}

engine::Texture* ResourceDataHelper::getTexture2D(const ImageData& record) {
    return engine::TextureCache::instance().addImage(record.filePath());
}

void ResourceDataHelper::activeTextureAntiAlias(const ImageData& record, bool on) {
    using engine::TextureFilter;

    // The filter belongs to the texture, so for a picture cut from a sheet it changes the others
    // on that sheet as well.
    if (engine::Texture* texture = getTexture2D(record)) {
        texture->setFilter(on ? TextureFilter::Linear : TextureFilter::Nearest);
    }
}

void ResourceDataHelper::setTextureParams(const ImageData& record,
                                          const engine::TextureParams& params) {
    if (engine::Texture* texture = getTexture2D(record)) texture->setParams(params);
}

// The rectangle comes straight from the record, so neither the texture nor its sheet has to be
// loaded.
engine::Rect ResourceDataHelper::getTextureRect(const ImageData& record) {
    return {record.x, record.y, record.width, record.height};
}

void ResourceDataHelper::loadPlistData(const ResourceData& sheet) {
    engine::SpriteFrameCache::instance().addSheet(sheet.filePath());
}

const ImageData* ResourceDataHelper::getItemUIImageData(const GlobalType* kind) {
    return kind ? ImageData::find("ui_item_" + kind->name()) : nullptr;
}

const ImageData* ResourceDataHelper::getItemUIImageData(int32_t number) {
    return ImageData::find(HString::format("ui_item_%d", number));
}

const ImageData* ResourceDataHelper::getItemUIImageDataForScrollSpell(int32_t number) {
    return ImageData::find(HString::format("ui_item_j_%d", number));
}

// The flag picks between two names: 1200 gives ui_item_1200 or, for a scroll, ui_item_j_1200.
// Unlike createSpirte this returns null when there is no record, so the caller has to check.
Sprite* ResourceDataHelper::getItemUISprite(int32_t number, bool scroll) {
    const ImageData* icon =
        scroll ? getItemUIImageDataForScrollSpell(number) : getItemUIImageData(number);
    return icon ? createSpirte(*icon) : nullptr;
}

const ImageData* ResourceDataHelper::getUnitClassImageData(const ClassType* unitClass) {
    if (s_unitClassImages.empty()) loadUnitClassImage();

    const auto found = s_unitClassImages.find(unitClass);
    return found == s_unitClassImages.end() ? &image_ui_button_xboy : found->second;
}

Sprite* ResourceDataHelper::createUnitClassSprite(const ClassType* unitClass) {
    return createSpirte(getUnitClassImageData(unitClass));
}

Sprite* ResourceDataHelper::createHerobigSprite(const ClassType* heroClass) {
    if (heroClass == ClassType::hero_orc_none) return createSpirte(image_ui_enemyhead_orc_big);
    if (heroClass == ClassType::hero_elf_none) return createSpirte(image_ui_enemyhead_elf_big);
    if (heroClass == ClassType::hero_undead_none) {
        return createSpirte(image_ui_enemyhead_undead_big);
    }
    return nullptr;
}

const ImageData* ResourceDataHelper::getStoryUnitImageData(int32_t number) {
    static std::map<int32_t, ImageData> s_storyNPCImages;

    const std::string name = HString::format("ui_button_%d", number);
    // A record is built only the first time its number is asked for; 5 is named ui_button_5. The
    // portrait table keeps these pointers, which works because entries of a std::map stay in place
    // as others are added.
    return &s_storyNPCImages.try_emplace(number, name, &image_ui_war).first->second;
}

void ResourceDataHelper::loadUnitClassImage() {
    // This record carries the name of its base class's picture, so a search would miss it.
    s_unitClassImages.emplace(ClassType::anubis_lv1, &image_ui_button_anubis_lv1);

    // The entry above has to come before these calls, because the name search does not replace
    // what is already in the table.
    addPortraitsByName(ClassType::getUnitClassTypeArray());
    addPortraitsByName(ClassType::getHeroClassTypeArray());

    s_unitClassImages.insert({
        {ClassType::boss_blacksmith_lv1, getStoryUnitImageData(kStoryBlacksmith)},
        {ClassType::boss_blacksmith_lv2, &image_ui_enemyhead_boss_big_blacksmitch_lv2},
        {ClassType::boss_orge_lv1, getStoryUnitImageData(kStoryOgre)},
        {ClassType::boss_orge_lv2, &image_ui_enemyhead_boss_big_orge_lv2},
        {ClassType::boss_oneeye_lv1, getStoryUnitImageData(kStoryOneEye)},
        {ClassType::boss_oneeye_lv2, &image_ui_enemyhead_boss_big_oneeye_lv2},
        {ClassType::boss_medusa_lv1, getStoryUnitImageData(kStoryMedusa)},
        {ClassType::boss_medusa_lv2, &image_ui_enemyhead_boss_big_medusa_lv2},
        {ClassType::boss_deathknight_lv1, &image_ui_enemyhead_boss_big_deathknight},
    });
}

void ResourceDataHelper::loadImageByID(int32_t id) {
    s_itemUIImage.emplace(id, getItemUIImageData(id));
}

void ResourceDataHelper::loadSpellImage() {
    for (const int32_t id : kPreloadedSpells) loadImageByID(id);
}

void ResourceDataHelper::loadImageForResource(const GlobalType* kind) {
    // The key is the kind's own id, but the picture is found by its name, so the kind must not be
    // null.
    s_itemUIImage.emplace(kind->id(), ImageData::find("ui_resources_" + kind->name()));
}

void ResourceDataHelper::loadRewardImage() {
    for (const GlobalType* kind : {GlobalType::coin, GlobalType::zeus, GlobalType::time}) {
        loadImageForResource(kind);
    }
}

}  // namespace vh
