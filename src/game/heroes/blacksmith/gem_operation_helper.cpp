/*
 * Carries out gem operations as a chain of callbacks on one shared object. An entry point clears
 * the old state, records the gem or the piece and the owner's callback, and opens a chooser or a
 * box; the answer comes back to one of the confirm methods. That method lets postQueryRequest have
 * the bag build the change and commits it, and finish then reports OK to the owner. Between the
 * steps everything lives in the members, so starting another operation drops the one that was
 * waiting.
 */
#include "game/heroes/blacksmith/gem_operation_helper.h"

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/notices/toast.h"

namespace vh {

namespace {

using State = ItemEquip::EQUIP_STATE;

// The gems that troop classes take.
constexpr int kFirstSoldierGem = 2100;
constexpr int kLastSoldierGem = 2510;

BackPackData& bag() {
    return *player().getBackpackData();
}

// Warns the player itself when there is no room for one item of the type, so callers simply stop.
bool roomFor(int typeId) {
    if (bag().canPlaceItemByType(typeId, 1)) return true;

    Toast::showWarning(tr("no_slot_for_cancel"));
    return false;
}

std::shared_ptr<ItemUnitAttach> charmOf(const ClassType* unit) {
    return player().getArmyData()->getUnitAttachByClassType(unit);
}

bool isUnlocked(const ClassType* unit) {
    return unit && UnitLevelManager::getInstance()->isUnitUnlocked(unit->id());
}

}  // namespace

GemOperationHelper* GemOperationHelper::getInstance() {
    static GemOperationHelper helper;
    return &helper;
}

// The owner's callback is dropped without being called: an operation that is replaced by another
// reports nothing.
void GemOperationHelper::reset() {
    gem_ = produced_ = chosen_ = nullptr;
    equip_ = nullptr;
    oldGemType_ = 0;
    unit_ = nullptr;
    toTop_ = false;
    startedFromGem_ = false;
    done_ = {};
    guide_ = false;
}

// Composing

void GemOperationHelper::composeGem(const ItemPtr& gem, bool toTop, Done done) {
    reset();
    if (!gem) return;
    gem_ = gem;
    toTop_ = toTop;
    done_ = std::move(done);

    // The next level is the type id plus one. Composing to the top adds the level reached to the
    // id's hundreds: for gem 2103, 2103 / 100 * 100 is 2100, and a top level of 6 gives 2106.
    const int next = gem->typeId + 1;
    const int result =
        toTop ? IdentifyManager::getComposeTopLvlByCount(next, gem->count) + gem->typeId / 100 * 100
              : next;
    if (!roomFor(result)) return;

    purchases().compose(std::dynamic_pointer_cast<ItemGem>(gem), toTop,
                        {this, &GemOperationHelper::confirmComposeGemCallback});
}

void GemOperationHelper::confirmComposeGemCallback(BoxResult result) {
    // The request is tried only after OK, and it fills produced_, which the result box below
    // shows. A refused change opens no box.
    if (result != BoxResult::Ok || !postQueryRequest(GemOperationType::Compose)) return;

    CompleteIdentifyMessageBox::showConfirm({this, &GemOperationHelper::fetchComposedGemCallback},
                                            produced_);
}

void GemOperationHelper::fetchComposedGemCallback(BoxResult) {
    // The gems were composed and paid for before the box opened, so the back key, which answers
    // the box as closed, still has the owner show the bag and the purse as they are now.
    finish();
}

// Setting

void GemOperationHelper::decorateEquip(const ItemPtr& gem, Done done) {
    reset();
    const auto* asGem = dynamic_cast<const ItemGem*>(gem.get());
    if (!asGem) return;
    gem_ = gem;
    // Tells takePick that the chooser will bring the piece and not the gem.
    startedFromGem_ = true;
    done_ = std::move(done);
    offer(IdentifyManager::getWaredEquipsForDecorate(*asGem), nullptr,
          &GemOperationHelper::confirmDecorateCallback);
}

void GemOperationHelper::decorateSoldier(const ItemPtr& gem, Done done) {
    reset();
    if (!gem) return;
    gem_ = gem;
    startedFromGem_ = true;
    done_ = std::move(done);
    offer(IdentifyManager::getDecorateableUnits(gem->typeId), nullptr,
          &GemOperationHelper::confirmDecorateCallback);
}

void GemOperationHelper::decorateSoldier(const ClassType* unit, Done done) {
    // Tested before the reset, so a locked class leaves a waiting operation untouched.
    if (!isUnlocked(unit)) return;
    reset();
    unit_ = unit;
    done_ = std::move(done);
    // For troops, the class's charm plays the part of the piece in all the later steps.
    equip_ = charmOf(unit);
    offer(IdentifyManager::getAllGems(kFirstSoldierGem, kLastSoldierGem, 0), equip_,
          &GemOperationHelper::confirmDecorateCallback);
}

void GemOperationHelper::decorateEquip(const EquipPtr& equip, Done done, bool guide) {
    reset();
    if (!equip) return;
    equip_ = equip;
    done_ = std::move(done);
    guide_ = guide;
    const ItemList gems = guide ? NewbieGuideMgr::SharedManager()->guideGemList
                                : IdentifyManager::getAllGemsForDecorate(*equip, 0);
    offer(gems, equip_, &GemOperationHelper::confirmDecorateCallback);
}

void GemOperationHelper::offer(const ItemList& candidates, const EquipPtr& equip, Answer answer) {
    ChooseGemMessageBox::showConfirm({this, answer}, candidates, equip, false);
}

void GemOperationHelper::takePick() {
    // The piece is filled only while it is empty, so a second call for the same answer changes
    // nothing. A pick that is no equipment leaves it null, and the confirm methods then stop. In a
    // flow that began with the piece, only a picked gem is accepted.
    if (startedFromGem_) {
        if (!equip_) equip_ = std::dynamic_pointer_cast<ItemEquip>(chosen_);
    } else if (chosen_ && chosen_->isGem()) {
        gem_ = chosen_;
    }
}

void GemOperationHelper::confirmDecorateCallback(BoxResult result) {
    takePick();
    if (!equip_) return;
    // A piece that already holds a gem takes the replacing path instead. This is decided before
    // backToPlain, and the takePick that runs again there is harmless.
    if (equip_->hasGemAttached()) return confirmReplaceGemCallback(result);

    // Runs for a refusal too, so the piece does not keep the state it had for the preview.
    backToPlain();
    if (result == BoxResult::Ok) {
        postQueryRequest(guide_ ? GemOperationType::Guide : GemOperationType::Decorate);
    }
}

// Replacing

void GemOperationHelper::replaceEquipGem(const EquipPtr& equip, Done done) {
    reset();
    if (!equip) return;
    equip_ = equip;
    done_ = std::move(done);
    oldGemType_ = equip->gem;
    // Without room for one gem of the type now in the piece, the chooser does not open.
    if (!roomFor(oldGemType_)) return;

    offer(IdentifyManager::getAllGemsForDecorate(*equip, oldGemType_), equip_,
          &GemOperationHelper::confirmReplaceGemCallback);
}

void GemOperationHelper::replaceSoldierGem(const ClassType* unit, Done done) {
    reset();
    equip_ = unit ? charmOf(unit) : nullptr;
    if (!equip_) return;
    unit_ = unit;
    done_ = std::move(done);
    oldGemType_ = equip_->gem;
    if (!roomFor(oldGemType_)) return;

    offer(IdentifyManager::getAllGems(kFirstSoldierGem, kLastSoldierGem, oldGemType_), equip_,
          &GemOperationHelper::confirmReplaceGemCallback);
}

void GemOperationHelper::confirmReplaceGemCallback(BoxResult result) {
    takePick();
    if (!equip_) return;

    backToPlain();
    if (result == BoxResult::Ok) postQueryRequest(GemOperationType::Replace);
}

// Removing

void GemOperationHelper::dismantleEquip(const EquipPtr& equip, Done done) {
    reset();
    done_ = std::move(done);
    if (!equip || !roomFor(equip->gem)) return;

    equip_ = equip;
    // A removal keeps both the piece and its gem.
    equip_->reserve = ItemEquip::Reserve::Both;
    // Reserve and state are set before the box is opened with this piece; confirmDismantleCallback
    // returns the state to plain whatever the answer is.
    equip_->state = State::DismantleDone;
    DismantleCompleteMessageBox::showConfirm({this, &GemOperationHelper::confirmDismantleCallback},
                                             equip_);
}

void GemOperationHelper::dismantleSoldier(const ClassType* unit, Done done) {
    dismantleEquip(unit ? charmOf(unit) : nullptr, std::move(done));
    // Set last, because dismantleEquip begins with a reset that would clear it.
    unit_ = unit;
}

void GemOperationHelper::confirmDismantleCallback(BoxResult result) {
    if (!equip_) return;

    backToPlain();
    if (result == BoxResult::Ok) postQueryRequest(GemOperationType::Dismantle);
}

// Committing

void GemOperationHelper::backToPlain() {
    // The boxes showed the piece with another gem or none; it counts its own again.
    equip_->setState(State::Plain);
    equip_->refreshGemProperties();
}

// The bag fills op and says whether it accepted the change; only then is op committed. The caller
// must have set equip_ for every kind but Compose, since it is dereferenced here.
bool GemOperationHelper::postQueryRequest(GemOperationType kind) {
    Json::Value op;
    bool built = false;
    switch (kind) {
        case GemOperationType::Compose:
            built = bag().composeGem(gem_, op, produced_, toTop_);
            break;
        case GemOperationType::Decorate: built = bag().decorate(*equip_, gem_, op, false); break;
        case GemOperationType::Dismantle: built = bag().dismantle(*equip_, op); break;
        case GemOperationType::Replace: built = bag().replaceGem(*equip_, gem_, op); break;
        // The gem is the first of the guide's list, whatever gem_ holds, and an empty list counts
        // as a refusal.
        case GemOperationType::Guide: {
            const auto& gems = NewbieGuideMgr::SharedManager()->guideGemList;
            built = !gems.empty() && bag().decorate(*equip_, gems.front(), op, true);
            break;
        }
    }
    // A change that the bag refused has nothing to report, and nothing to finish.
    if (!built) return false;

    Request(NetParams::kCommitBagOps).addOperation(op).commit();
    // Composing still has its result box to show, and fetchComposedGemCallback finishes it when
    // that box is answered.
    if (kind != GemOperationType::Compose) finish();
    return true;
}

void GemOperationHelper::finish() {
    // The member is emptied before the call, so the owner may start a new operation from inside
    // its callback, and a second finish does nothing.
    if (Done done = std::exchange(done_, {})) done(BoxResult::Ok);
}

}  // namespace vh
