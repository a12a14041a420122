/*
 * Shows what raising a gem, a piece of equipment, a spell or a pet skill brings and costs, takes
 * the payment and applies the raise. What it compares comes from copies at the current, next and
 * top level, and the level numbers beside them; param_ leads to the real item. buildCopies makes
 * the copies, then the fill and set methods draw from them. OK leads through the purchase helper
 * to confirmToUpgradeCallback, which sets off the raise, tells listeners and, except for a gem,
 * rebuilds the copies with freshList and plays a flourish.
 */
#include "game/heroes/blacksmith/item_update_dlg.h"

#include <cmath>
#include <optional>
#include <set>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/battle_configs.h"
#include "config/spell_config.h"
#include "config/table_util.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/sources/fodder_info_message_box.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/pets_spell_item.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/items/equipment/equip_data.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/spell_texts.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/packs/pack_ops.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/badges/circle_counter.h"
#include "ui/effects/anim_item.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kDialogZ = 999;
constexpr float kEntryGap = 20;
constexpr float kHeldScale = 0.7f;
constexpr float kLevelUpScale = 0.8f;
constexpr Color3 kShort{255, 0, 0};

BackPackData& bag() {
    return *player().getBackpackData();
}

ItemEquip* asEquip(const ItemPtr& item) {
    return dynamic_cast<ItemEquip*>(item.get());
}

std::string numberText(float value) {
    // Within 0.05 of a whole number one decimal would show as .0, so 12.04 is written 12 and 11.97
    // also 12, while 12.3 stays 12.3.
    const bool whole = std::abs(value - std::round(value)) < 0.05f;
    return whole ? HString::format("%d", static_cast<int>(std::round(value)))
                 : HString::format("%0.1f", value);
}

/// A changing number as a row shows it.
std::string shownValue(const CanChangedValue& value) {
    // A negative intValue means the value is held in floatValue: -1 with 12.5 and percent gives
    // 12.5%.
    const std::string number =
        value.intValue >= 0 ? std::to_string(value.intValue) : numberText(value.floatValue);
    return value.percent ? number + "%" : number;
}

/// One row for each value that changes from now to next, or for every value when nothing is left
/// to gain.
std::vector<LegendUpdateData> changingRows(const std::vector<CanChangedValue>& now,
                                           const std::vector<CanChangedValue>& next,
                                           const std::vector<CanChangedValue>& top,
                                           bool nothingToGain) {
    std::vector<LegendUpdateData> rows;
    // The lists are matched by position, so the shortest one limits the number of rows.
    for (size_t index = 0; index < now.size() && index < next.size() && index < top.size();
         ++index) {
        const std::string nowText = shownValue(now[index]);
        const std::string nextText = shownValue(next[index]);
        // Compares the written texts, not the numbers: a rise from 12.01 to 12.03 reads 12 both
        // times and gets no row.
        if (nowText == nextText && !nothingToGain) continue;
        rows.push_back({now[index].name, nowText, nextText, shownValue(top[index])});
    }
    return rows;
}

/// A copy of a piece at another level, with the attributes of that level.
ItemPtr pieceAt(const ItemEquip& piece, int level) {
    // The real type is tested first, since copying a legend as a plain ItemEquip would cut off its
    // own part. The piece passed in is not changed, so the dialog can show levels the player has
    // not paid for.
    std::shared_ptr<ItemEquip> copy;
    if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(&piece)) {
        copy = std::make_shared<ItemLengendEquip>(*legend);
    } else {
        copy = std::make_shared<ItemEquip>(piece);
    }
    copy->setLevel(level);
    copy->initLevelAttr();
    return copy;
}

/// The gem type that composing a stack reaches now.
int topGemType(const ItemBase& gem) {
    // The lookup takes the next type up and the stack's count. For type 302, a result of 5 gives
    // 305; a negative result means nothing can be composed and 302 itself is the top.
    const int top = IdentifyManager::getComposeTopLvlByCount(gem.typeId + 1, gem.count);
    return top < 0 ? gem.typeId : gem.typeId / 100 * 100 + top;
}

/// A row of pictures with numbers, left to right, centred in its holder.
Node* entryRow(Node* holder) {
    Node* row = engine::create<Node>();
    row->setContentSize(holder->getContentSize());
    holder->addChild(row);
    return row;
}

void layOut(Node* row) {
    // Starting one gap below zero leaves n entries with n - 1 gaps. Entries 60 and 40 wide in a
    // row of 300 make 120, so x starts at 90 and their centres fall at 120 and 190.
    float width = -kEntryGap;
    for (const RefPtr<Node>& entry : row->getChildren()) {
        width += entry->getBoundingBox().size.width + kEntryGap;
    }
    float x = (row->getWidth() - width) / 2;
    for (const RefPtr<Node>& entry : row->getChildren()) {
        const float entryWidth = entry->getBoundingBox().size.width;
        entry->setAnchorPoint(Anchor::kCenter);
        entry->setPosition(x + entryWidth / 2, row->getHeight() / 2);
        x += entryWidth + kEntryGap;
    }
}

}  // namespace

ItemUpdateDlg* ItemUpdateDlg::showMessage(ItemsUpdateParam param) {
    return open<ItemUpdateDlg>(std::move(param));
}

ItemUpdateDlg::~ItemUpdateDlg() {
    // What was raised while the dialog was open goes out now, even in the camp.
    AsynchManager::Instance()->flush();
    EventUtil::removeListener(this, MyProtocal::kCloseItemUpdateDilog);
}

bool ItemUpdateDlg::init(ItemsUpdateParam param) {
    // Moved in before the check, as learntPetSkill reads param_.
    param_ = std::move(param);
    const bool hasItem = param_.kind == Kind::Spell
                             ? player().getSpellData()->findSpellByID(param_.spellId) != nullptr
                         : param_.kind == Kind::PetSkill ? learntPetSkill() != nullptr
                                                         : param_.item != nullptr;
    // init fails without an item. The build methods dereference the spell, pet skill or item
    // unchecked and rely on this.
    if (!hasItem) return false;
    if (!MessageBoxBase::init(param_.title, "", param_.onClosed)) return false;
    setZOrder(kDialogZ);

    addLabel("title", param_.title, 40);
    name_ = addLabel("name", "", 20);
    UIHelper::setBackground(widget("attribute_title"), image_ui_boarddown, {10, 10, 1, 1});
    addLabel("attr_name", tr("_attribute"), 20, Anchor::kLeft);
    for (int index = 0; index < 3; ++index) {
        static const char* kHolders[] = {"lvfrom", "lvto", "lvtop"};
        levels_[index] = addLabel(kHolders[index], "", 20);
    }
    place("toArrow", Sprite::createWithFrameName("ui_unitarrowgreen"))->setRotation(-90);
    attributes_ = LegendUpdateList::create(widget("list_view")->getContentSize());
    attributes_->getListView()->attachTo(*this, widget("list_view"));

    auto* ok =
        RectButton::createWithImage(image_ui_button_confirm2, RectButton::ButtonType::Middle);
    setButtonOk(ok);
    addButton("confirm", ok, {this, &ItemUpdateDlg::bnOkCallBack});
    UIHelper::setUIBoardDown(widget("bottom"));
    getCloseBtn()->setCallback({this, &ItemUpdateDlg::close});

    // buildCopies goes first: the calls after it read the three levels and the copies it sets.
    buildCopies();
    fillCells();
    fillLevels();
    setListData();
    setBottomAndValues2();

    EventUtil::addListener(this, &ItemUpdateDlg::close, MyProtocal::kCloseItemUpdateDilog);
    scheduleUpdate();
    return true;
}

// The three copies

void ItemUpdateDlg::buildCopies() {
    if (param_.kind == Kind::Spell) return buildSpellCopies();
    if (param_.kind == Kind::PetSkill) return buildPetSkillCopies();
    const ItemPtr& item = param_.item;
    if (param_.kind == Kind::Gem) {
        // The last two digits of a gem's type are its level: with 302 and a top of 305, next is
        // 303, or 305 with toTop. If nothing can be composed, top is 302 and all three are the
        // same.
        const int top = topGemType(*item);
        const int next = param_.toTop ? top : std::min(item->typeId + 1, top);
        current_ = ItemGem::createItemGemByTypeID(item->typeId);
        next_ = ItemGem::createItemGemByTypeID(next);
        top_ = ItemGem::createItemGemByTypeID(top);
        level_ = item->typeId % 100;
        nextLevel_ = next % 100;
        topLevel_ = top % 100;
        return;
    }

    // Legends and plain equipment land here, so item has to be an ItemEquip.
    const ItemEquip& piece = *asEquip(item);
    // The player's level is the ceiling, unless the piece is already above it. With the player at
    // 30 and the piece at 12, next is 13 and top 30; with the piece at 30 all three are 30 and
    // there is nothing to gain.
    topLevel_ = std::max(player().getLevel(), piece.level);
    level_ = piece.level;
    nextLevel_ = param_.toTop ? topLevel_ : std::min(piece.level + 1, topLevel_);
    current_ = pieceAt(piece, level_);
    next_ = pieceAt(piece, nextLevel_);
    top_ = pieceAt(piece, topLevel_);
}

void ItemUpdateDlg::fillCells() {
    int index = 0;
    // The tuples carry pointers to fromCell_ and toCell_, so the loop sets the members themselves,
    // while index picks the current copy at 0 and the next at 1.
    for (auto [where, shown, cell] : {std::tuple{"from_equip", current_, &fromCell_},
                                      std::tuple{"to_equip", next_, &toCell_}}) {
        // Cells are made anew on each call, so the earlier one has to leave its holder first.
        if (*cell) (*cell)->removeFromParent();
        if (param_.kind == Kind::Spell) {
            BaseSpellItem* spell = BaseSpellItem::create();
            spell->setData(&spells_[index]);
            // The cell's own caption says what a tap on it would do, which here is nothing.
            if (Node* title = spell->findWidget("title")) title->setVisible(false);
            *cell = spell;
        } else if (param_.kind == Kind::PetSkill) {
            const PlayerPet& pet = *param_.petSkill.pet;
            PetsSpellItem* skill = PetsSpellItem::create();
            skill->setData(pet.getBasePet(), petSkills_[0].getBasePetSkill());
            skill->setLevel(petSkills_[index].level);
            if (Node* title = skill->findWidget("title")) title->setVisible(false);
            *cell = skill;
        } else if (param_.kind == Kind::Gem) {
            UnidentifyedItem* gem = UnidentifyedItem::create();
            gem->setData(shown);
            gem->getCircleCounter()->setVisible(false);
            *cell = gem;
        } else {
            BaseItemGrid* piece = BaseItemGrid::create();
            piece->setData(shown);
            *cell = piece;
        }
        place(where, cell->get());
        UIHelper::setScaleAsWidaget(widget(where), cell->get());
        ++index;
    }
}

void ItemUpdateDlg::fillLevels() {
    const std::string pattern = tr("_lvl");
    for (auto [label, level] : {std::pair{0, level_}, {1, nextLevel_}, {2, topLevel_}}) {
        levels_[label]->setString(HString::format(pattern, level));
    }
}

// The attributes

void ItemUpdateDlg::setListData() {
    if (param_.kind == Kind::Spell) return setSpellListData();
    if (param_.kind == Kind::PetSkill) return setPetSkillListData();
    if (param_.kind == Kind::Gem) {
        // What each gem gives, named and rounded as its description has them.
        const auto values = [](const ItemPtr& gem) {
            return dynamic_cast<const ItemGem&>(*gem).getCanChangedValue();
        };
        // With next and current at one level no text would differ, so the flag keeps every row.
        attributes_->setData(
            changingRows(values(current_), values(next_), values(top_), nextLevel_ == level_));
        return;
    }
    std::vector<LegendUpdateData> rows;

    const auto& now = asEquip(current_)->equipData.equipEffects;
    const auto& next = asEquip(next_)->equipData.equipEffects;
    const auto& top = asEquip(top_)->equipData.equipEffects;
    // Effects are taken from the top level and, as a set, listed by rising id.
    std::set<int> ids;
    for (const auto& [id, _] : top) ids.insert(id);
    // At the player's level or above, next equals now, and rows without a change are kept.
    const bool atTop = level_ >= player().getLevel();
    for (const int id : ids) {
        const float values[] = {entryOr(now, id), entryOr(next, id), entryOr(top, id)};
        // A row needs a name and a positive value at all three levels, so an effect that is still
        // 0 at the present level is left out.
        if (EquipData::getEffectName(id).empty() || values[0] <= 0 || values[1] <= 0 ||
            values[2] <= 0) {
            continue;
        }

        // Named and written as the hero's details write them, the unit beside the number.
        LegendUpdateData row;
        HeroDetailItem::getNameValue({id, values[0]}, row.name, row.now);
        HeroDetailItem::getNameValue({id, values[1]}, row.name, row.next);
        HeroDetailItem::getNameValue({id, values[2]}, row.name, row.top);
        if (row.now == row.next && !atTop) continue;
        rows.push_back(std::move(row));
    }
    attributes_->setData(std::move(rows));
}

// What it costs

ItemUpdateDlg::Cost ItemUpdateDlg::cost() const {
    // Worked out from param_ and the current levels on each call, so it has to be asked again
    // after a raise.
    if (param_.kind == Kind::Spell) return spellCost();
    if (param_.kind == Kind::PetSkill) return petSkillCost();
    if (param_.kind == Kind::Gem) {
        // Gems cost by the type to be made, not by the type held: from 302 the price of 303 is
        // asked.
        const int next = param_.item->typeId + 1;
        return {param_.toTop ? IdentifyManager::getComposeGemCoinToTopLvl(next, param_.item->count)
                             : IdentifyManager::getComposeGemCoin(next)};
    }

    const ItemEquip& piece = *asEquip(param_.item);
    // At the player's level there is no next step, and an empty cost is returned before the tables
    // are read.
    if (piece.level >= player().getLevel()) return {};
    LengendUpgradeConfig step;
    if (piece.isLengend()) {
        const ItemLengendConfig& legends = ItemLengendConfig::Instance();
        // For a single step the table is asked with the level being left: 12 for the step from 12
        // to 13.
        step = param_.toTop ? legends.calcuCostFromLvToLv(piece.level, player().getLevel())
                            : legends.getLengendUpgradeConfig(piece.level);
    } else {
        const ItemEquipUpdateConfig& steps = ItemEquipUpdateConfig::Instance();
        step = param_.toTop
                   ? steps.calcuCostFromLvToLv(piece.color, piece.level, player().getLevel())
                   : steps.getLengendUpgradeConfig(piece.color, piece.level);
    }
    return {step.silver, step.zeus, step.chip, step.adv_chip};
}

bool ItemUpdateDlg::showsCost() const {
    // True only with a row that is visible and has at least one cost in it; a free raise counts as
    // no cost shown.
    return costRow_ && costRow_->isVisible() && !costRow_->getChildren().empty();
}

void ItemUpdateDlg::setBottomAndValues2() {
    // Both rows are built from scratch, as the amounts held and the costs change with a raise.
    if (costRow_) costRow_->removeFromParent();
    if (heldRow_) heldRow_->removeFromParent();
    costRow_ = entryRow(widget("bottom"));
    heldRow_ = entryRow(widget("res_panel"));

    const Cost price = cost();
    const int material = bag().getSpecialUsedCount(item_id::kMaterialNormal);
    const int core = bag().getSpecialUsedCount(item_id::kMaterialCore);
    const int souls = bag().getSpecialUsedCount(item_id::kSkillSoul);
    const int petSouls = bag().getSpecialUsedCount(item_id::kPetSkillSoul);
    // The pair is scaled before it is wrapped, because whereToFind measures the entry to size its
    // wrapper.
    const auto hold = [this](const ImageData& picture, int held, FodderKind kind) {
        ImageNumberPair* pair = ImageNumberPair::create(&picture, std::to_string(held), 28);
        pair->setScale(kHeldScale);
        heldRow_->addChild(whereToFind(pair, kind));
    };
    if (param_.kind == Kind::Spell) {
        hold(image_ui_item_skill_soul_big, souls, FodderKind::SkillSouls);
    } else if (param_.kind == Kind::PetSkill) {
        hold(image_ui_pet_food_big, petSouls, FodderKind::PetFood);
    } else if (param_.kind != Kind::Gem) {
        hold(image_material_big, material, FodderKind::Material);
        hold(image_material_adv_big, core, FodderKind::CoreMaterial);
    }
    layOut(heldRow_);

    // The held materials show beside the costs, so the line names the item instead.
    const PetSkill* petSkill = petSkills_[0].getBasePetSkill();
    name_->setString(param_.kind == Kind::Gem        ? tr("update_gem_tips")
                     : param_.kind == Kind::Spell    ? SpellTexts(param_.spellId).getName()
                     : param_.kind == Kind::PetSkill ? (petSkill ? petSkill->name : "")
                                                     : param_.item->name);

    // shortOf turns the pair red. A source makes it tappable; coin and zeus are added without one.
    const auto add = [this](const ImageData& picture, const std::string& text, bool shortOf,
                            std::optional<FodderKind> source = std::nullopt) {
        ImageNumberPair* pair = ImageNumberPair::create(&picture, text, 20);
        if (shortOf) pair->setColor(kShort);
        costRow_->addChild(source ? whereToFind(pair, *source) : pair);
    };
    if (price.spellSoul > 0) {
        // Held before needed: 3/10 in red when 3 souls meet a cost of 10.
        add(image_ui_item_skill_soul, HString::format("%d/%d", souls, price.spellSoul),
            souls < price.spellSoul, FodderKind::SkillSouls);
    }
    if (price.coin > 0)
        add(image_ui_item_coin, std::to_string(price.coin), price.coin > player().getCoin());
    if (price.zeus > 0)
        add(image_ui_item_zeus, std::to_string(price.zeus), price.zeus > player().getZeus());
    if (price.material > 0) {
        add(image_material_little, HString::format("%d/%d", material, price.material),
            material < price.material, FodderKind::Material);
    }
    if (price.coreMaterial > 0) {
        add(image_material_adv_little, HString::format("%d/%d", core, price.coreMaterial),
            core < price.coreMaterial, FodderKind::CoreMaterial);
    }
    if (price.petSoul > 0) {
        add(image_ui_pet_food, HString::format("%d/%d", petSouls, price.petSoul),
            petSouls < price.petSoul, FodderKind::PetFood);
    }
    layOut(costRow_);
    // Hidden when there is no level to gain, which also makes showsCost false.
    costRow_->setVisible(nextLevel_ > level_);
}

Node* ItemUpdateDlg::whereToFind(Node* entry, FodderKind kind) {
    // A tap on a material or a soul says where more of it is found.
    auto* source = engine::create<MyWidgetLayer>();
    // The wrapper's own touch is off; it is added to the dialog's pop item group below instead.
    source->enableTouch(false);
    // The bounding box takes the entry's scale in, so a held pair 100 wide at 0.7 gets a wrapper
    // of 70.
    const Size size = entry->getBoundingBox().size;
    source->setContentSize(size);
    // layOut places entries by their centre, which needs the anchor point to count.
    source->setIgnoreAnchorPointForPosition(false);
    entry->setAnchorPoint(Anchor::kCenter);
    entry->setPosition(size.width / 2, size.height / 2);
    source->addChild(entry);
    source->setTargetSelector({this, [kind] { FodderInfoMessageBox::showMessage(kind); }});
    getMyPopItemGroup()->addPopItem(source);
    return source;
}

// Raising

void ItemUpdateDlg::bnOkCallBack() {
    const ItemEquip* piece = asEquip(param_.item);
    const SpellInfo* spell = player().getSpellData()->findSpellByID(param_.spellId);
    const bool stuck =
        param_.kind == Kind::Spell ? !spell || !spell->canLevelUp() : piece && !piece->canLevelUp();
    // At the top OK simply closes the dialog and no payment is asked.
    if (stuck || nextLevel_ <= level_) return close();

    // Nothing is raised here. The purchase helper gets the cost and the callback, and the raising
    // waits for an Ok there.
    const Cost price = cost();
    if (param_.kind == Kind::PetSkill) {
        return purchases().upgradePetSkill(price.coin, price.petSoul,
                                           {this, &ItemUpdateDlg::confirmToUpgradeCallback});
    }
    purchases().lengendUpgrade(price.coin, price.zeus, price.material, price.coreMaterial,
                               price.spellSoul, {this, &ItemUpdateDlg::confirmToUpgradeCallback});
}

void ItemUpdateDlg::confirmToUpgradeCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    switch (param_.kind) {
        case Kind::Legend:
            // Works on the piece in param_.item, not on a copy, and freshList then reads the level
            // from that same piece.
            player().getLengendpackData()->updateLengend(
                *dynamic_cast<ItemLengendEquip*>(param_.item.get()), param_.toTop);
            break;
        case Kind::Equipment:
            player().getEquippackData()->c2s_update(*asEquip(param_.item), param_.toTop);
            break;
        case Kind::Spell: {
            // A refusal sends nothing, and the dialog shows the spell as it stays.
            OpList ops;
            if (player().getSpellData()->advaceSpell(param_.spellId, param_.toTop, ops)) {
                Request(NetParams::kCommitSpellOps).addOperations(ops).commit();
            }
            EventUtil::postEvent(MyProtocal::Msg_SyncData);
            break;
        }
        case Kind::PetSkill:
            raisePetSkill();
            if (param_.onConfirmed) param_.onConfirmed();
            break;
        // A gem lands here: composing it is left to the caller's onConfirmed.
        default:
            if (param_.onConfirmed) param_.onConfirmed();
            break;
    }
    if (CampScene::current()) {
        blackboard().putValue(MyProtocal::kCampuiNoFadeIn, true);
    }
    EventUtil::postEvent(MyProtocal::kDialogSynData);

    // A gem ends the dialog, so onRaised is not called for it.
    if (param_.kind == Kind::Gem) return close();
    // The new level is drawn before the flourish plays and before onRaised tells the caller.
    freshList();
    playLevelUpAnim();
    if (param_.onRaised) param_.onRaised();
}

void ItemUpdateDlg::freshList() {
    // At the top it stays open, now and next at one level, until OK or the close button shuts it.
    if (param_.kind == Kind::Spell || param_.kind == Kind::PetSkill) {
        // One step short of the top, the next step is the last: the dialog says so.
        if (param_.kind == Kind::PetSkill) {
            const PlayerPetSkill* learnt = learntPetSkill();
            if (!learnt) return close();
            // With maxLv 10, a skill now at 8 keeps single steps and one at 9 switches to toTop,
            // which stays set for the rest of the dialog.
            if (learnt->level + 1 >= param_.petSkill.maxLv) param_.toTop = true;
        }
        // Reads the raised level back from the player's data and redraws in the order init uses.
        buildCopies();
        fillCells();
        fillLevels();
        setListData();
        setBottomAndValues2();
        return;
    }
    // The copies are separate objects and do not follow the raise, so they are made again from the
    // piece, by the same rule as in buildCopies.
    const ItemEquip& piece = *asEquip(param_.item);
    level_ = piece.level;
    topLevel_ = std::max(player().getLevel(), piece.level);
    nextLevel_ = param_.toTop ? topLevel_ : std::min(level_ + 1, topLevel_);
    current_ = pieceAt(piece, level_);
    next_ = pieceAt(piece, nextLevel_);
    top_ = pieceAt(piece, topLevel_);
    fillCells();
    fillLevels();
    setListData();
    setBottomAndValues2();
}

// Reached from the close button, the close event, OK at the top and the raise of a gem, among
// others; the guard makes the sound and the fade run once.
void ItemUpdateDlg::close() {
    // It closes without an answer of its own: its callers hear only that it has gone.
    if (isClosing()) return;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    toFadeOut();
}

// Spells

void ItemUpdateDlg::buildSpellCopies() {
    const SpellInfo& spell = *player().getSpellData()->findSpellByID(param_.spellId);
    level_ = spell.level;
    // The ceiling comes from SpellPackData, but never falls below the level the spell has: at 7
    // with a ceiling of 5, top and next are both 7.
    topLevel_ = std::max(SpellPackData::getSpellTopLvlByHeroLv(spell.id), level_);
    nextLevel_ = param_.toTop ? topLevel_ : std::min(level_ + 1, topLevel_);
    for (auto [index, level] : {std::pair{0, level_}, {1, nextLevel_}, {2, topLevel_}}) {
        spells_[index] = spell;
        spells_[index].level = level;
    }
}

void ItemUpdateDlg::setSpellListData() {
    const SpellTexts texts(param_.spellId);
    const auto now = texts.getCanChangedValue(level_, false);
    const auto next = texts.getCanChangedValue(nextLevel_, false);
    const auto top = texts.getCanChangedValue(topLevel_, false);
    attributes_->setData(changingRows(now, next, top, nextLevel_ == level_));
}

ItemUpdateDlg::Cost ItemUpdateDlg::spellCost() const {
    if (nextLevel_ <= level_) return {};
    if (!param_.toTop) {
        const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(param_.spellId);
        if (!config) return {};
        // The table keeps the cost with the level reached: from 4 to 5 the entry of 5 is read.
        const auto& step = config->getLevelConfig(level_ + 1);
        return {.coin = step.lvUpSilver, .zeus = step.lvUpZeus, .spellSoul = step.lvUpSoul};
    }
    return {.coin = SpellPackData::calcuMoneyFromLvlTolvForUpdate(param_.spellId, level_ + 1,
                                                                  topLevel_),
            .spellSoul = SpellPackData::calcuSkillSoulFromLvlTolvForUpdate(param_.spellId,
                                                                           level_ + 1, topLevel_)};
}

// Pet skills

PlayerPetSkill* ItemUpdateDlg::learntPetSkill() const {
    const PetSkillUpgrade& upgrade = param_.petSkill;
    // Points at the pet's own skill, so raisePetSkill can write its level through it. Null without
    // a pet, which init and freshList test for.
    return upgrade.pet ? upgrade.pet->getPlayerPetSkillWithType(upgrade.skillType) : nullptr;
}

void ItemUpdateDlg::buildPetSkillCopies() {
    const PlayerPetSkill& learnt = *learntPetSkill();
    level_ = learnt.level;
    topLevel_ = std::max(param_.petSkill.maxLv, level_);
    nextLevel_ = param_.toTop ? topLevel_ : std::min(level_ + 1, topLevel_);
    for (auto [index, level] : {std::pair{0, level_}, {1, nextLevel_}, {2, topLevel_}}) {
        petSkills_[index] = learnt;
        petSkills_[index].level = level;
    }
}

void ItemUpdateDlg::setPetSkillListData() {
    const PetSkill* skill = petSkills_[0].getBasePetSkill();
    if (!skill) return attributes_->setData({});

    const auto now = skill->getCanChangedValue(level_);
    const auto next = skill->getCanChangedValue(nextLevel_);
    const auto top = skill->getCanChangedValue(topLevel_);
    attributes_->setData(changingRows(now, next, top, nextLevel_ == level_));
}

ItemUpdateDlg::Cost ItemUpdateDlg::petSkillCost() const {
    if (nextLevel_ <= level_) return {};
    // Asked for the whole span, so one step and a raise to the top go through the same call.
    const Price price = PetsManager::getInstance()->getPriceForUpgradePetSkill(
        param_.petSkill.skillType, level_, nextLevel_);
    return {.coin = price.getCoin(), .petSoul = price.getPetSkillSoul()};
}

void ItemUpdateDlg::raisePetSkill() {
    // The manager takes the price and tells the server of the level reached; the level itself is
    // raised here, which is what the pets tab then shows.
    PetSkillUpgrade upgrade = param_.petSkill;
    // The copy names the chosen next level as its top: for one step from 4 to 5, maxLv is 5 with
    // upgradeToTop set. param_ keeps the real maximum for the next round.
    upgrade.maxLv = nextLevel_;
    upgrade.upgradeToTop = true;
    PetsManager::getInstance()->confirmToUpgradePetSkillCallback(upgrade);
    // Set after the manager's call and looked up afresh, so a skill that is no longer there is
    // passed over.
    if (PlayerPetSkill* learnt = learntPetSkill()) learnt->level = nextLevel_;
}

// The level-up flourish

void ItemUpdateDlg::playLevelUpAnim() {
    // A second raise while the flourish runs restarts the items on show instead of adding another
    // pair.
    if (!levelUp_.empty()) {
        for (const RefPtr<AnimItem>& item : levelUp_) item->changePlayer(AnimItem::kDefaultAni);
        return;
    }
    for (const ResourceData* record : {&spine_map_levelH, &spine_map_levelB}) {
        auto* item = engine::create<AnimEffectItem>(*record, false);
        // Items without a skeleton are not kept, so stopLeveUpAnim can use getSkeleton unchecked.
        if (!item || !item->getSkeleton()) continue;

        Skeleton* skeleton = item->getSkeleton();
        skeleton->setScale(kLevelUpScale);
        Node* holder = widget("from_equip");
        // Hung on the holder rather than the cell, because fillCells replaces the cell on each
        // raise; -1 puts it beneath.
        holder->addChild(skeleton, -1);
        skeleton->setPosition(holder->getWidth() / 2, 0);
        item->changePlayer(AnimItem::kDefaultAni);
        levelUp_.push_back(item);
    }
}

void ItemUpdateDlg::stopLeveUpAnim() {
    // Clearing the list alone would leave the skeletons on the holder.
    for (const RefPtr<AnimItem>& item : levelUp_) item->getSkeleton()->removeFromParent();
    levelUp_.clear();
}

void ItemUpdateDlg::update(float dt) {
    MessageBoxBase::update(dt);
    if (levelUp_.empty()) return;

    bool playing = false;
    for (const RefPtr<AnimItem>& item : levelUp_) {
        item->update(dt);
        // One unfinished item keeps them all; the stop waits until after the loop, as it clears
        // the list being walked.
        playing = playing || !item->getIsFinished();
    }
    if (!playing) stopLeveUpAnim();
}

}  // namespace vh
