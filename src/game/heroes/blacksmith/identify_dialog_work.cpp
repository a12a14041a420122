// The blacksmith's work actions: hurrying, sharing, cancelling and picking up work, buying slots,
// and the commits that tell the server of each step.

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_gem.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/free_identify_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/pack_ops.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;
using EquipState = ItemEquip::EQUIP_STATE;
using GemState = ItemGem::GemState;

namespace {

// The steps of a work, as `postQuest` knows them.
enum Step {
    // `postQuest` takes a plain int, and this enum is visible only in this source file, so a
    // caller elsewhere has to pass the same numbers. Changing a value here silently changes which
    // step such a caller asks for.
    kStartIdentify = 0,
    kCancelIdentify = 1,
    kHurryIdentify = 2,
    kBuySlot = 3,
    kPickUpIdentified = 4,
    kStartRecycle = 17,
    kCancelRecycle = 18,
    kHurryRecycle = 19,
    kPickUpRecycled = 20,
    kStartCompose = 21,
    kCancelCompose = 22,
    kHurryCompose = 23,
    kPickUpComposed = 24,
};

// What the server answers a pick-up with.
constexpr int kBusy = 5;
// This answer and the one above pass without a message: `onRequestCompleted` only hides the
// overlay and syncs the display. A code that is neither one of these two nor one of the two
// success codes below brings up the failure message.
constexpr int kGone = 6;
constexpr int kRecyclePickedUp = 77;
constexpr int kComposePickedUp = 78;

// What a share speeds up.
enum class ShareTarget { None = 0, Identify = 1, Recycle = 2, Compose = 3 };

// Shared by the speed-up effect and the unlock effect, so that both are drawn at the same depth
// inside a slot's content node.
constexpr int kSpeedupEffectZ = 10;

BackPackData& bag() {
    return *player().getBackpackData();
}

IdentifyManager& smith() {
    return *IdentifyManager::getInstance();
}

// Gives null for a null item as well as for an item of another kind. `postQuest` relies on this
// when a slot is bought with no item at all.
std::shared_ptr<ItemEquip> asEquip(const ItemPtr& item) {
    return std::dynamic_pointer_cast<ItemEquip>(item);
}

// The pointer does not share ownership, so it may be used only while the caller's `item` is alive.
const ItemGem* asGem(const ItemPtr& item) {
    return dynamic_cast<const ItemGem*>(item.get());
}

// Anything that is not equipment, gems included, counts as `Plain`. The switches over this state
// therefore send gems to their default branch, and code that cares about a gem's own state must
// ask `asGem` first.
EquipState stateOf(const ItemPtr& item) {
    const auto equip = asEquip(item);
    return equip ? equip->state : EquipState::Plain;
}

/// Whether the bag can take back what a cancelled work returns.
bool roomToCancel(const ItemPtr& item) {
    if (const ItemGem* gem = asGem(item)) {
        // Cancelling gem work gives back the gem it was made from. When `stuff` is -1 no source
        // was recorded, and the type one below is taken: a gem of type 305 then needs room for one
        // of type 304.
        const int from = gem->stuff == -1 ? gem->typeId - 1 : gem->stuff;
        return bag().canPlaceItemByType(from, 1);
    }
    const auto equip = asEquip(item);
    // A piece that is an `ItemUnitAttach`, or an item that is neither gem nor equipment, needs no
    // room in the bag, so cancelling is allowed without asking it.
    if (!equip || dynamic_cast<const ItemUnitAttach*>(equip.get())) return true;

    switch (equip->state) {
        case EquipState::Identifying:
        case EquipState::Recycling: return bag().canPlaceItemByType(equip->typeId, 1);
        case EquipState::Composing: return bag().canCancelComposeEquip(equip);
        // The remaining equipment states, such as `Decorating` and `Dismantling`, are judged by
        // the bag's rule for decoration.
        default: return bag().canCancelDecorate(*equip);
    }
}

/// Whether the bag can take what a finished work gives.
bool roomToPickUp(const ItemPtr& item) {
    const auto equip = asEquip(item);
    // These pick-ups are not held back by a full bag. For recycling, materials that did not fit
    // come back with the reply and are handed over after the result box closes.
    if (equip && (equip->isLengend() || equip->state == EquipState::RecycleDone ||
                  equip->state == EquipState::ComposeDone)) {
        return true;
    }
    if (equip && equip->state == EquipState::DismantleDone) {
        const auto gem = ItemGem::createItemGemByTypeID(equip->gem);
        // `reserve` says what the dismantling leaves: the gem, the piece, or both. For both, the
        // two are checked in one call, because room for each alone does not prove room for the
        // pair. A value outside these three falls through to the check by type below.
        switch (equip->reserve) {
            case ItemEquip::Reserve::Gem: return bag().canPlaceItemByType(equip->gem, 1);
            case ItemEquip::Reserve::Both:
                return bag().checkPlaceItems({equip, gem}) == PlaceResult::Fits;
            case ItemEquip::Reserve::Equipment:
                return bag().checkPlaceItems({equip}) == PlaceResult::Fits;
        }
    }
    // The plain case asks for room for one item of the piece's own type. Gems end up here, as does
    // ordinary equipment whose identification is done.
    return bag().canPlaceItemByType(item->typeId, 1);
}

bool isAtWork(const ItemPtr& item) {
    // Gems are asked first because `stateOf` would report them as `Plain`, and a gem still being
    // composed would then be treated as finished.
    if (const ItemGem* gem = asGem(item)) return gem->state == GemState::Composing;
    switch (stateOf(item)) {
        case EquipState::Identifying:
        case EquipState::Decorating:
        case EquipState::Dismantling:
        case EquipState::Recycling:
        case EquipState::Composing: return true;
        default: return false;
    }
}

void refuse() {
    Toast::showWarning(tr("no_slot_for_cancel"));
}

}  // namespace

/// Ends the unlock animation of a bought slot: the trial slots move along, and the list shows it.
class IdentifyDialog::UnlockAnimDelegate : public AnimDelegate, public Trackable {
public:
    // The dialog is held weakly: it owns this delegate through `unlockDelegate_`, and a strong
    // reference back would keep both alive forever.
    explicit UnlockAnimDelegate(IdentifyDialog& dialog) : dialog_(&dialog) {}

    void onOver(const std::string&) override {
        // The data step comes before the check on the dialog, so it does not depend on the dialog
        // still being there. It also has to precede `refresh`, which would otherwise show the
        // trial slots where they were before.
        player().getInventoryData()->getFreeIdentifyData()->afterUnlockIdentifySlot();
        if (IdentifyDialog* dialog = dialog_.get()) {
            dialog->refresh();
            dialog->unlockAnimation_ = nullptr;
        }
    }

private:
    WeakPtr<IdentifyDialog> dialog_;
};

// Hurrying

void IdentifyDialog::speedupOrPickupCallback(IdentifyingItem* cell) {
    // One button serves both uses, and the item's state decides which. Work still running goes to
    // the speed-up question. Finished work is picked up, but only after the bag has shown that it
    // has room.
    const ItemPtr item = cell ? cell->getData() : nullptr;
    if (!item) return;
    if (isAtWork(item)) return showSpeedupDialog(item);

    if (!roomToPickUp(item)) return refuse();
    showCompleteDialog(item);
}

void IdentifyDialog::showSpeedupDialog(ItemPtr item) {
    const int zeus = IdentifyManager::getSpeedupZues(*item);
    const Price price(0, zeus);
    // The callback holds the item by value, so the shared pointer keeps the piece alive while a
    // box is open, even if the slot's cell is reused or removed meanwhile.
    const BoxCallback pay{
        this, [this, item](BoxResult result) { confirmToSpeedupCallback(result, item); }};
    // When the price needs no question, the same callback is run at once as if the player had
    // pressed Ok, so both paths go through the checks in `confirmToSpeedupCallback`.
    if (PurchaseDialogHelper::purchaseWithoutConfirm(price)) return pay(BoxResult::Ok);

    // A share shortens only the equipment's work: a gem gets the plain purchase.
    const bool canShare = !player().getIsReviewServer() &&
                          !player().getPlayInfoData()->getIsTodayShared() &&
                          !NewbieGuideMgr::SharedManager()->is_guide11ing() && !asGem(item);
    // This box gets two callbacks: the first for a completed share, which costs no zeus, and the
    // second for paying. Without the right to share, the ordinary purchase question below is
    // shown.
    if (canShare) {
        IdentifyingSpeedupMsgBox::showMessage(
            zeus,
            {this, [this, item](BoxResult result) { finishShareToSpeedupCallback(result, item); }},
            pay);
        return;
    }
    purchases().purchase(price, tr("speedup"), tr("use_zeus_to_speedup"), pay);
}

void IdentifyDialog::confirmToSpeedupCallback(BoxResult result, ItemPtr item) {
    if (result != BoxResult::Ok) return;

    // The price falls as the work runs, so it is taken again after the question.
    Price price(0, IdentifyManager::getSpeedupZues(*item));
    // If the purse does not cover the fresh price, the purchase dialog is opened with this same
    // method as its callback. Each new Ok thus starts again from a newly computed price, and any
    // other answer ends it.
    if (!PurchaseDialogHelper::canPurchase(price)) {
        purchases().purchase(
            price, tr("speedup"), tr("use_zeus_to_speedup"),
            {this, [this, item](BoxResult again) { confirmToSpeedupCallback(again, item); }});
        return;
    }

    // Each operation is built before the work is hurried, so that it carries the price of the time
    // that was left.
    const auto equip = asEquip(item);
    switch (stateOf(item)) {
        case EquipState::Identifying:
            // When no operation could be built, the method leaves before the local work is
            // touched, so the screen does not show a hurried piece that the server was never told
            // about. The other two cases follow the same order.
            if (!postQuest(kHurryIdentify, item)) return;
            smith().speedupIdentify(equip);
            break;
        case EquipState::Recycling:
            if (!postQuest(kHurryRecycle, item)) return;
            smith().speedupRecycle(equip);
            break;
        case EquipState::Composing:
            if (!postQuest(kHurryCompose, item)) return;
            smith().speedupComposeEuip(equip);
            break;
        default:
            // Gem work has no operation to hurry it with, and is left to its clock.
            return;
    }
    syncData();
    SoundManager::sharedManager()->playCampSfx(CampSfx::SpeedUp);
    playSpeedupEffect(item);
}

void IdentifyDialog::playSpeedupEffect(const ItemPtr& item) {
    // The slot is looked up again from the item instead of being remembered from the press. The
    // grid may have no cell for it, and then the effect is skipped while the speed-up itself
    // stands.
    const int slot = smith().getIdentifyingItemSlot(item.get());
    if (IdentifyingItem* cell = slots_->getGridItem(slot)) {
        Node* content = cell->widget("content");
        AnimEffectManager::Instance()->addAnimItem(
            spine_ui_speedup, content, content->getContentSize().center(), kSpeedupEffectZ);
    }
}

void IdentifyDialog::finishShareToSpeedupCallback(BoxResult result, ItemPtr item) {
    const auto equip = asEquip(item);
    // Gems stop here too, since `asEquip` gives null for them.
    if (result != BoxResult::Ok || !equip) return;

    ShareTarget target = ShareTarget::None;
    switch (equip->state) {
        case EquipState::Identifying: target = ShareTarget::Identify; break;
        case EquipState::Recycling: target = ShareTarget::Recycle; break;
        case EquipState::Composing: target = ShareTarget::Compose; break;
        // The work ended while the box stood open: there is nothing left to shorten, and the day's
        // share stays for other work.
        case EquipState::IdentifyDone:
        case EquipState::RecycleDone:
        case EquipState::ComposeDone: return;
        default:
            // Reached only by states that no share applies to. It returns before the day's share
            // is marked as used and before anything is sent.
            logError("a share speeds up no work in state %d", static_cast<int>(equip->state));
            return;
    }

    PlayInfoData& account = *player().getPlayInfoData();
    // `showSpeedupDialog` reads this flag, so once it is set the share box is not offered again
    // while the flag stands.
    account.setIsTodayShared(true);
    // The time left never drops below one second, so a share does not finish the work by itself.
    // With 5000 seconds left and a share worth 1800, 3200 remain; with 600 left, the difference
    // would be -1200 and becomes 1.
    equip->remainTime =
        std::max(equip->remainTime - static_cast<float>(account.getShareSpeedupTime()), 1.0f);
    syncData();
    SoundManager::sharedManager()->playCampSfx(CampSfx::SpeedUp);

    Request share(NetParams::kShareSpeedup, {{"target_type", static_cast<int>(target)}});
    // A composing piece is named by its work slot. The others are named by their guid, and also by
    // their position when the guid is empty, since an empty guid alone would not tell the server
    // which piece is meant.
    if (target == ShareTarget::Compose) {
        share.set("equip_grid", smith().getIdentifyingItemSlot(equip.get()));
    } else {
        share.set("equip_guid", equip->guid);
        if (equip->guid.empty()) share.set("equip_grid", equip->posIndex);
    }
    share.send();
}

// Cancelling

void IdentifyDialog::cancelCallback(IdentifyingItem* cell) {
    const ItemPtr item = cell ? cell->getData() : nullptr;
    if (!item) return;
    // Room is checked before the question, so the player is not asked to confirm a cancellation
    // whose returned goods the bag could not take.
    if (!roomToCancel(item)) return refuse();

    showUnidentifyDialog(item);
}

void IdentifyDialog::showUnidentifyDialog(ItemPtr item) {
    MyMessageBox::showConfirm(
        tr("identify_cancel"), tr("notify_for_cancel_identify"),
        {this, [this, item](BoxResult result) { confirmToUnidentifyCallback(result, item); }});
}

void IdentifyDialog::confirmToUnidentifyCallback(BoxResult result, ItemPtr item) {
    if (result != BoxResult::Ok) return;

    // The operation is built first, so that it carries the refund of the time left.
    const auto equip = asEquip(item);
    // As with hurrying, each case posts first and changes the local work only if that succeeded. A
    // state outside these three returns without refreshing anything.
    switch (stateOf(item)) {
        case EquipState::Identifying:
            if (!postQuest(kCancelIdentify, item)) return;
            smith().cancelIdentify(equip);
            break;
        case EquipState::Recycling:
            if (!postQuest(kCancelRecycle, item)) return;
            smith().cancelRecycle(equip);
            break;
        case EquipState::Composing:
            if (!postQuest(kCancelCompose, item)) return;
            smith().cancelComposeEuip(equip);
            break;
        default: return;
    }
    refresh();
    updateDetailInfo();
    syncData();
    SoundManager::sharedManager()->playCampSfx(CampSfx::BlacksmithCancel);
}

// Picking up

void IdentifyDialog::showCompleteDialog(ItemPtr item) {
    // Only the two cases at the bottom of the switch use this callback directly. An identified
    // piece gets its box from `onIdentifyCompleted` at once, while recycled and composed pieces
    // get theirs only when the server's reply arrives.
    const BoxCallback confirmed{
        this, [this, item](BoxResult result) { confirmCompleteCallback(result, item); }};
    switch (stateOf(item)) {
        case EquipState::IdentifyDone: postQuest(kPickUpIdentified, item); break;
        case EquipState::RecycleDone: postQuest(kPickUpRecycled, item); break;
        case EquipState::ComposeDone: postQuest(kPickUpComposed, item); break;
        case EquipState::DismantleDone:
            DismantleCompleteMessageBox::showConfirm(confirmed, asEquip(item));
            break;
        default: CompleteIdentifyMessageBox::showConfirm(confirmed, item); break;
    }

    NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();
    if (!guide.getGuideIsIdentify()) guide.setGuideIsIdentify(true);
}

void IdentifyDialog::onIdentifyCompleted(const EquipPtr& equip) {
    // The index is the one `postQuest` reserved and sent as `bag_index`, so the piece lands in the
    // same bag cell here as on the server. Calling this without that step would use an old index
    // or the initial -1.
    smith().identifyComplete(equip, reservedBagIndex_);
    CompleteIdentifyMessageBox::showConfirm(
        {this, [this, equip](BoxResult result) { confirmCompleteCallback(result, equip); }}, equip);
    equip->identifyComplete();
}

void IdentifyDialog::confirmCompleteCallback(BoxResult result, ItemPtr item) {
    if (result != BoxResult::Ok) {
        // Leaving the dismantle box without Ok turns the piece back to `Plain` with `reserve` set
        // to the equipment. The gem properties are refreshed last, after both fields have their
        // new values. For other items, a closed box changes nothing.
        if (const auto equip = asEquip(item); equip && equip->state == EquipState::DismantleDone) {
            equip->setState(EquipState::Plain);
            equip->reserve = ItemEquip::Reserve::Equipment;
            equip->refreshGemProperties();
        }
        return;
    }
    // Gem work has no operation that picks it up; what the server keeps, it shows again.
    reselect();
    refresh();
    updateDetailInfo();
    syncData();
}

void IdentifyDialog::reselect() {
    UnidentifyedGrid* grid = getUnidentifiedGrid();
    UnidentifyedItem* first = grid->getCell(0);
    // The first cell may exist and still hold no data, so both are checked. With nothing to
    // select, the choice is cleared in the bag grid and in the work slots, and `current_` is
    // emptied so that it does not go on naming a piece that has left.
    if (first && first->getData()) {
        grid->setActiveUI(first);
        current_ = first;
        return;
    }
    grid->setActiveUI(nullptr);
    slots_->setActiveUI(nullptr);
    current_ = nullptr;
}

void IdentifyDialog::onRequestCompleted(const Reply& reply) {
    // Whatever the answer, nothing waits for another, and the result box is not to lie under the
    // overlay for its last moment.
    loading_layer::sharedManager()->hideLoading(true);

    // Only recycling and composing pick-ups come here, because `postQuest` commits the others
    // without this callback. The reply's code selects the handler, so the two kinds need no record
    // of which request was sent.
    switch (reply.code()) {
        case kBusy:
        case kGone: break;
        case kRecyclePickedUp: onRecyclePickedUp(reply); break;
        case kComposePickedUp: onComposePickedUp(reply); break;
        default: MyMessageBox::showMessage(tr("network_title"), tr("smith_pick_up_failed")); break;
    }
    syncData();
}

void IdentifyDialog::onRecyclePickedUp(const Reply& reply) {
    const Json::Value& guid = reply["equip_guid"];
    // The guid is tested before the bag is touched, so a malformed reply leaves the bag and
    // `remainItems_` as they were.
    if (guid.type() != Json::stringValue) {
        MyMessageBox::showMessage(tr("network_title"), tr("smith_pick_up_failed"));
        return;
    }

    const Json::Value& produced = JsonUtil::at(reply.json(), "produce", "item");
    if (produced.type() == Json::objectValue)
        bag().updateJson(JsonUtil::member(produced, "item_ops"));
    // Materials that did not fit, keyed by guid. An entry named "a1" with a count of 30 becomes
    // one item with guid "a1" and count 30. Types that are not materials are skipped. The list
    // waits in `remainItems_` until the result box is closed.
    const Json::Value& remain = reply["remain_items"];
    if (remain.type() == Json::objectValue) {
        for (const std::string& name : remain.getMemberNames()) {
            const Json::Value& entry = remain[name];
            const int type = JsonUtil::getInt(entry, "item_type");
            if (!ItemBase::isMaterial(type)) continue;
            ItemPtr material = ItemBase::getSpecialUsedById(type);
            material->guid = name;
            material->count = JsonUtil::getInt(entry, "count");
            remainItems_.push_back(material);
        }
    }

    // A piece that is in no slot any more leaves nothing to show but what came with the reply.
    const auto equip = asEquip(player().getIdentifypackData()->findItemByGuid(guid.asString()));
    refresh();
    if (!equip) return;

    // Completing the work changes the slot's piece, so the list is refreshed a second time; the
    // refresh above served the case where no piece was found.
    smith().recycleComplete(equip);
    refresh();
    const int core = reply.get<int>("add_adv_material");
    RecycleCompleteMessageBox::showConfirm({this, &IdentifyDialog::confirmCompleteRecycleCallback},
                                           reply.get<int>("add_material"), core, core > 0);
}

void IdentifyDialog::onComposePickedUp(const Reply& reply) {
    // Returns the bag indices that the operations changed. They are the only link to the new
    // piece, which is why an empty list ends the pick-up with a plain refresh and no result box.
    const std::vector<int> touched = bag().updateJson(reply["item_ops"]);
    // `composeSlot_` was stored when the request went out, because the reply is not asked which
    // slot it belongs to.
    const auto placeholder = asEquip(player().getIdentifypackData()->getItem(composeSlot_));
    if (touched.empty() || !placeholder) {
        refresh();
        return;
    }

    smith().composeEuipComplete(placeholder);
    refresh();
    // The first changed index is taken to be where the forged piece lies. The empty check above is
    // what makes `front()` valid.
    const ItemPtr made = bag().getItem(touched.front());
    CompleteIdentifyMessageBox::showConfirm(
        {this, [this, made](BoxResult result) { confirmCompleteCallback(result, made); }}, made);
}

void IdentifyDialog::confirmCompleteRecycleCallback(BoxResult) {
    // The materials were picked up before the box opened, so the back key, which answers the box
    // as closed, still shows them and hands over those that did not fit.
    reselect();
    refresh();
    updateDetailInfo();
    syncData();
    if (remainItems_.empty()) return;

    // The items are handed over before the list is cleared, and the clearing keeps a later
    // recycling from handing over the same ones again.
    for (const ItemPtr& item : remainItems_) bag().pushRemainItem(item);
    remainItems_.clear();
    if (CampScene* camp = CampScene::current()) {
        // The callback is set before the backpack is opened, so that this dialog is refreshed once
        // the player has arranged the items there.
        camp->setRecycleArrangeCallBack({this, &IdentifyDialog::refresh});
        camp->backPackCallback(false);
    }
}

// Buying a slot

void IdentifyDialog::showBuySlotDialog(int /*coin*/, int zeus) {
    // The slot is paid in zeus alone, as its text says.
    purchases().purchase(Price(0, zeus), tr("unlocker"),
                         HString::format(tr("unlock_identify_grid_need_zeus"), 1, zeus),
                         {this, &IdentifyDialog::confirmToBuySlotCallback});
}

void IdentifyDialog::confirmToBuySlotCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    // Slots count from 0, so the owned and trial slots together give the index of the first locked
    // one: with 3 owned and 1 on trial it is slot 4. It is computed before the purchase is posted,
    // since the counts may change with it.
    const int slot = player().getEvaluationNum() + player().getTryEvaluationNum();
    // Having no cell means the slot is out of view, so the list is scrolled to create one for the
    // unlock effect. With a lowest offset of -500, rows 100 high and slot 3, the offset becomes
    // -200; the clamp keeps it inside the list's range.
    if (!slots_->getGridItem(slot)) {
        GridView* list = slots_->getListView();
        const float row = slots_->rowSizeForGridView(list).height;
        const float low = list->minContainerOffset().y;
        const float high = list->maxContainerOffset().y;
        list->setContentOffset({0, std::clamp(low + slot * row, low, high)});
    }
    AchievementManager::getInstance()->addValue(AchieveType::WorkSlotsBought, 1);
    if (!postQuest(kBuySlot, nullptr)) return;
    syncData();

    IdentifyingItem* cell = slots_->getGridItem(slot);
    // Without a cell there is nothing to animate, so the list is simply refreshed.
    if (!cell) return refresh();

    cell->setEmptyState();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Unlock);
    // The effect receives only a raw pointer, so this member keeps the delegate alive while the
    // animation plays.
    unlockDelegate_ = std::make_shared<UnlockAnimDelegate>(*this);
    Node* content = cell->widget("content");
    AnimEffectItem* effect = AnimEffectManager::Instance()->addAnimItem(
        spine_ui_speedup, content, content->getContentSize().center(), kSpeedupEffectZ,
        unlockDelegate_.get());
    // Held weakly because the effect manager created the animation. `onOver` empties it when the
    // animation ends.
    if (effect) unlockAnimation_ = static_cast<Node*>(effect->getSkeleton());
}

// Committing

bool IdentifyDialog::postQuest(int type, const ItemPtr& item, int bagGrid) {
    const auto equip = asEquip(item);
    Json::Value op;
    // Stays false when the step needs equipment and got none, or when the bag declines to build
    // the operation. In both cases the method reports false and nothing is sent.
    bool built = false;
    switch (type) {
        case kStartIdentify:
            built = equip && bag().identifyEquip(equip, op, nullptr, bagGrid);
            break;
        case kCancelIdentify: built = equip && bag().identifyCancel(equip, op); break;
        case kHurryIdentify: built = equip && bag().identifySpeedup(equip, op); break;
        case kBuySlot: built = bag().identifyUnlockSlot(player().getEvaluationNum(), op); break;
        case kStartRecycle: built = equip && bag().recycleEquip(equip, op, nullptr, bagGrid); break;
        case kCancelRecycle: built = equip && bag().recycleCancel(equip, op); break;
        case kHurryRecycle: built = equip && bag().recycleSpeedup(equip, op); break;
        case kStartCompose: built = equip && bag().composeEquip(equip, op); break;
        case kCancelCompose: built = equip && bag().composeEquipCancel(equip, op); break;
        case kHurryCompose: built = equip && bag().composeEquipSpeedup(equip, op); break;

        // This step does not wait for the server: it commits and then completes the piece locally
        // at once. It returns from inside the switch because its operation is built here and not
        // by the bag.
        case kPickUpIdentified: {
            if (!equip) return false;
            // Must be set before `onIdentifyCompleted` runs, which places the piece at this very
            // index.
            reservedBagIndex_ = bag().findEmptyIndex();
            Json::Value pickUp = JsonUtil::object({{"op", EvaluationOp::PickUpIdentified},
                                                   {"commit_time", getCurrentTime()},
                                                   {"bag_index", reservedBagIndex_}});
            pack_ops::name(pickUp, "equip_guid", *equip, equip->posIndex);
            Request(NetParams::kIdentifyOps).addOperation(pickUp).commit();
            onIdentifyCompleted(equip);
            return true;
        }
        // These two use requests of their own instead of an operation, and the result is not known
        // until the reply. The overlay stays up until `onRequestCompleted` hides it, and local
        // completion happens in the handlers that it calls.
        case kPickUpRecycled:
        case kPickUpComposed: {
            if (!equip) return false;
            Request request(type == kPickUpRecycled ? NetParams::kEnsureDismantle
                                                    : NetParams::kEnsureEquipCompose);
            if (type == kPickUpRecycled) {
                request.set("equip_guid", equip->guid);
                if (equip->guid.empty()) request.set("equip_grid", equip->posIndex);
            } else {
                // Remembered for `onComposePickedUp`, which finds the finished work by this slot.
                composeSlot_ = smith().getIdentifyingItemSlot(equip.get());
                request.set("grid", composeSlot_);
            }
            showWaitOverlay();
            request.commit({this, &IdentifyDialog::onRequestCompleted});
            return true;
        }
        default: break;
    }
    // A step without an operation sends nothing, rather than a list with an empty entry.
    if (!built) return false;

    const Request report = std::move(Request(NetParams::kIdentifyOps).addOperation(op));
    // Only the steps that start work pass a handler for the server's answer, bound to the piece
    // concerned. Cancelling, hurrying and buying a slot are committed without one, so true means
    // that the step was sent, not that the server accepted it.
    if (type == kStartIdentify || type == kStartRecycle || type == kStartCompose) {
        report.commitInBatch(smith().onStartAnswered(equip));
    } else {
        report.commit();
    }
    return true;
}

}  // namespace vh
