/*
 * Builds usable items, either fresh from a type id or from a bag object. The factories first
 * establish the type id and the stack or slot, then derive limits, prices, boss data, icon and
 * texts from it. The derived values come from the shared item tables and the spell texts, so
 * reversing that order would look up the wrong entry.
 */
#include "game/items/kinds/usable_items.h"

#include "assets/sprites/resource_data_helper.h"
#include "config/table_util.h"
#include "game/items/spell_texts.h"
#include "game/items/tables/item_configs.h"
#include "util/hstring.h"

namespace vh {

std::shared_ptr<ItemUsed> ItemUsed::createItemUsedByTypeID(int typeId) {
    auto used = std::make_shared<ItemUsed>();
    used->typeId = typeId;
    used->posIndex = 0;
    used->initFromType();
    return used;
}

std::shared_ptr<ItemUsed> ItemUsed::createItemUsedFromJson(const Json::Value& item) {
    auto used = std::make_shared<ItemUsed>();
    used->clientId = JsonUtil::getString(item, "item_id");
    // This is the only step before initFromType that can fill in the type id the price lookup
    // needs.
    used->readStack(item);
    used->initFromType();
    return used;
}

void ItemUsed::initFromType() {
    maxCount = kStackLimit;
    sellPrice = ItemConfigs::sharedConfigs().getUsedItemPrice(typeId);
    initIconAndTexts();
}

std::shared_ptr<ItemSummonBoss> ItemSummonBoss::createItemSummonBossByTypeID(int typeId) {
    auto token = std::make_shared<ItemSummonBoss>();
    token->typeId = typeId;
    token->posIndex = 0;
    token->initFromType();
    return token;
}

std::shared_ptr<ItemSummonBoss> ItemSummonBoss::createItemmSummonBossFromJson(
    const Json::Value& item) {
    auto token = std::make_shared<ItemSummonBoss>();
    token->clientId = JsonUtil::getString(item, "item_id");
    token->readStack(item);
    token->initFromType();
    return token;
}

void ItemSummonBoss::initFromType() {
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    maxCount = ItemUsed::kStackLimit;
    sellPrice = configs.getUsedItemPrice(typeId);
    // The boss and its cooldown are keyed by the token's type id, so neither is read from the bag
    // object.
    bossId = entryOr(configs.summonBossIds, typeId);
    cd = entryOr(configs.summonBossCooldowns, typeId);
    initIconAndTexts();
}

std::shared_ptr<ItemLevelBox> ItemLevelBox::createItemLevelBoxFromJson(const Json::Value& item) {
    auto box = std::make_shared<ItemLevelBox>();
    box->typeId = JsonUtil::getInt(item, "item_type");
    // Without "pos_index" the box gets slot -1, while items made by type id start at 0.
    box->posIndex = JsonUtil::getInt(item, "pos_index", -1);
    box->boxLevel = entryOr(ItemConfigs::sharedConfigs().levelBoxUnlockLevels, box->typeId);
    box->level = box->boxLevel;
    box->initIconAndTexts();
    return box;
}

void ItemLevelBox::initTxtresource() {
    // All boxes share the texts of the first box type, and boxLevel fills their placeholder. It
    // must therefore be set before initIconAndTexts: a box for level 10 passes 10 to the same
    // pattern as one for level 20.
    name = HString::format(numberedText("%d_name", item_id::kFirstLevelBox), boxLevel);
    desc = HString::format(numberedText("%d_dis", item_id::kFirstLevelBox), boxLevel);
}

std::shared_ptr<ItemSkill> ItemSkill::createItemSkillByTypeID(int spellId) {
    auto scroll = std::make_shared<ItemSkill>();
    scroll->typeId = spellId;
    scroll->extraFlag = true;
    scroll->posIndex = 0;
    scroll->maxCount = ItemUsed::kStackLimit;
    scroll->initIconAndTexts();
    return scroll;
}

void ItemSkill::initTxtresource() {
    // A spell id without a config gives an empty name and description.
    const SpellTexts texts(typeId);
    name = texts.getName();
    desc = texts.getDescription();
}

void ItemSkill::initIconImage(const ClassType*, bool) {
    iconImage = ResourceDataHelper::getItemUIImageDataForScrollSpell(typeId);
}

}  // namespace vh
