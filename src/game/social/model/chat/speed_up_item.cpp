/*
 * Rebuilds the blacksmith item behind a call for help from the fields of the call. A gem is made
 * on its own path; other kinds of help are looked up in `kEquipWorks`, whose row names the
 * function that builds the piece, the state it is shown in and whether its gem is set. The makers
 * return null for a call that does not fit, and that null goes back to the caller.
 */
#include "game/social/model/chat/speed_up_item.h"

#include <algorithm>

#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/social/model/chat/chat_help_records.h"

namespace vh {
namespace {

using EquipPtr = std::shared_ptr<ItemEquip>;
using HelpType = ChatSpeedUpData::HelpType;
using State = ItemEquip::EQUIP_STATE;

EquipPtr makePiece(const ChatSpeedUpData& call) {
    if (!ItemBase::isEquip(call.itemType)) return nullptr;

    auto piece = std::make_shared<ItemEquip>(call.itemType);
    piece->color = call.color;
    piece->level = call.level;
    piece->lookId = call.lookId;
    piece->initIconPath(call.heroClass);
    return piece;
}

EquipPtr makeLegendPiece(const ChatSpeedUpData& call) {
    if (!call.heroClass) return nullptr;
    // `hasPart` is asked before `create`, so that a suit and part which the hero's class lacks
    // yield null and no piece.
    if (!ItemLengendConfig::Instance().hasPart(call.heroClass, call.suitId, call.subId)) {
        return nullptr;
    }

    const auto piece = ItemLengendEquip::create(call.suitId, call.subId, call.heroClass);
    piece->level = call.level;
    return piece;
}

EquipPtr makeUnknownPiece(const ChatSpeedUpData& call) {
    if (!ItemBase::isEquip(call.itemType)) return nullptr;
    return ItemUnknownEquip::createUnknownEquipByType(call.itemType, call.level, call.color);
}

EquipPtr makeSoldier(const ChatSpeedUpData& call) {
    // The reverse of the test in `makePiece`: a call whose item type is an equip is not about a
    // soldier.
    if (!call.soldierClass || ItemBase::isEquip(call.itemType)) return nullptr;
    return ItemUnitAttach::createItemUnitAttachByType(call.soldierClass);
}

struct EquipWork {
    HelpType helpType;
    EquipPtr (*make)(const ChatSpeedUpData&);
    State state;
    bool showsGem;
};

// The state does not follow from the help type's name: `Recycle` shares `Dismantling` with
// `Dismantle` but shows no gem, and `DecorateSoldier` is shown as `Composing`. `ComposeGem` has no
// row, because `makeGem` builds an `ItemGem` and not an `ItemEquip`.
constexpr EquipWork kEquipWorks[] = {
    {HelpType::Identify, makePiece, State::Identifying, false},
    {HelpType::Recycle, makePiece, State::Dismantling, false},
    {HelpType::Decorate, makePiece, State::Decorating, true},
    {HelpType::Dismantle, makePiece, State::Dismantling, true},
    {HelpType::DecorateLegend, makeLegendPiece, State::Decorating, true},
    {HelpType::DismantleLegend, makeLegendPiece, State::Dismantling, true},
    {HelpType::ComposeEquip, makeUnknownPiece, State::Composing, false},
    {HelpType::DecorateSoldier, makeSoldier, State::Composing, true},
    {HelpType::DismantleSoldier, makeSoldier, State::Dismantling, true},
};

void setTimes(AssistedWork& work, const ChatSpeedUpData& call) {
    work.remainTime = call.remainTime;
    work.totalTime = call.totalTime;
}

ItemPtr makeGem(const ChatSpeedUpData& call) {
    const auto gem = ItemBase::isGemItem(call.itemType)
                         ? ItemGem::createItemGemByTypeID(call.itemType)
                         : nullptr;
    if (!gem) return nullptr;

    setTimes(*gem, call);
    gem->setState(ItemGem::GemState::Composing);
    return gem;
}

}  // namespace

ItemPtr createSpeedUpItem(const ChatSpeedUpData& call) {
    if (call.helpType == HelpType::ComposeGem) return makeGem(call);

    const auto work = std::ranges::find(kEquipWorks, call.helpType, &EquipWork::helpType);
    // A help type without a row gives null here, so `work` is not dereferenced below when it is
    // the end of the table.
    const EquipPtr equip = work == std::end(kEquipWorks) ? nullptr : work->make(call);
    if (!equip) return nullptr;

    // A negative gem becomes 0: -1 gives 0, while 3 stays 3.
    if (work->showsGem) equip->gem = std::max(call.gem, 0);
    setTimes(*equip, call);
    equip->setState(work->state);
    return equip;
}

}  // namespace vh
