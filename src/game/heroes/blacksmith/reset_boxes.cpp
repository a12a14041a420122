/*
 * Takes an upgraded piece back to its initial level and returns part of the materials spent on it.
 * The first box computes the refund in `init`, checks on OK that the bag can hold it, then sends
 * one request and resets the piece at once. The reply closes that box and opens the second one,
 * which shows the piece and both amounts. `normal_` and `core_` are computed once, so the numbers
 * shown, sent and put in the bag agree.
 */
#include "game/heroes/blacksmith/reset_boxes.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/net_ops.h"
#include "core/net_params.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/pack_ops.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kResetFresh = "item_reset_fresh";
constexpr Vec2 kNormalAtComplete{-75, -200};
constexpr Vec2 kCoreAtComplete{75, -200};
constexpr float kCountBelow = 30;

BackPackData& bag() {
    return *player().getBackpackData();
}

/// The materials spent from the first level up to the present one.
LengendUpgradeConfig spentOn(const ItemEquip& equip) {
    // Legend pieces have a cost table of their own, looked up by levels alone; for other pieces
    // the cost depends on colour too.
    if (equip.isLengend()) {
        return ItemLengendConfig::Instance().calcuCostFromLvToLv(equip.initLevel, equip.level);
    }
    return ItemEquipUpdateConfig::Instance().calcuCostFromLvToLv(equip.color, equip.initLevel,
                                                                 equip.level);
}

}  // namespace

// ResetEquipMessageBox

ResetEquipMessageBox* ResetEquipMessageBox::showConfirm(std::shared_ptr<ItemEquip> equip) {
    return open<ResetEquipMessageBox>(std::move(equip));
}

// The tag is shared by all boxes of this class, so it is switched off at both ends of a box's life
// and on only when a request goes out.
ResetEquipMessageBox::ResetEquipMessageBox() : BlacksmithBox("ms_identify_recycle") {
    // A reply that comes after the box has gone is not delivered.
    HttpManager::setReceiveTagetValid(kTag, false);
}

ResetEquipMessageBox::~ResetEquipMessageBox() {
    HttpManager::setReceiveTagetValid(kTag, false);
}

bool ResetEquipMessageBox::init(std::shared_ptr<ItemEquip> equip) {
    if (!equip || !initBox(tr("network_title"), {})) return false;
    equip_ = std::move(equip);

    const LengendUpgradeConfig spent = spentOn(*equip_);
    const float rate = ItemConfigs::sharedConfigs().equipResetReturnRate;
    // The cast drops the fraction: 25 chips spent at a rate of 0.5 give 12 back, and 1 chip gives
    // 0.
    normal_ = static_cast<int>(static_cast<float>(spent.chip) * rate);
    core_ = static_cast<int>(static_cast<float>(spent.adv_chip) * rate);

    addText("text", tr("reset_equip_tip"), 20);
    normalItem_ = ItemMaterialNormal::create();
    coreItem_ = ItemMaterialCore::create();
    addCell("Icon2", normalItem_);
    addNumber("text2", std::to_string(normal_), 20);
    addCell("Icon3", coreItem_);
    addNumber("text3", std::to_string(core_), 20)->setColor(ccClorWhiteGray);

    // The two materials stand in the middle, where the recycle layout has its piece and arrow.
    const float shift = (widget("Icon2")->getPositionX() - widget("Icon")->getPositionX()) / 2;
    for (const char* holder : {"Icon2", "Icon3"}) UIHelper::moveNode(widget(holder), {-shift, 0});
    return true;
}

// Each material needs either a stack already in the bag or an empty grid. Two empty grids always
// do; one is enough when a stack of either exists or no core comes back; with none, both stacks
// must be there.
bool ResetEquipMessageBox::hasRoom() const {
    const int empty = bag().getEmptyCount();
    const bool normalStack = bag().findItemByType(item_id::kMaterialNormal) != nullptr;
    const bool coreStack = bag().findItemByType(item_id::kMaterialCore) != nullptr;
    if (empty >= 2) return true;
    if (empty == 1) return normalStack || coreStack || core_ <= 0;
    return normalStack && coreStack;
}

void ResetEquipMessageBox::bnOkCallBack() {
    if (!hasRoom()) return Toast::showWarning(tr("reset_equip_no_grid"));
    // A piece that has not been levelled up has nothing to return, so OK does nothing and the box
    // stays open.
    if (!equip_->isLevelUp()) return;

    c2s_reset();
}

// The order matters: the request is filled first, then sent, and only then is the piece lowered
// and the event posted, so listeners read the piece at its initial level.
void ResetEquipMessageBox::c2s_reset() {
    showWaitOverlay();

    Json::Value op;
    // A legend piece is named by suit and part and needs no position. Any other piece needs `pos`,
    // 0 when worn and 1 when in the bag, to tell which place its index refers to.
    if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(equip_.get())) {
        op = JsonUtil::object({{NetParams::kOp, EvaluationOp::ResetLegend},
                               {"suit_id", legend->suitId},
                               {"sub_id", legend->partId}});
    } else {
        const bool worn = player().getEquippackData()->checkEquipPutOn(equip_.get());
        op = JsonUtil::object({{NetParams::kOp, EvaluationOp::ResetEquip}, {"pos", worn ? 0 : 1}});
        // Its grid in the bag, or its slot.
        pack_ops::name(op, "item_guid", *equip_, equip_->posIndex);
    }
    op["commit_time"] = getCurrentTime();
    op["level"] = equip_->initLevel;
    op["add_chip"] = normal_;
    op["add_adv_chip"] = core_;
    op["item_ops"] = Json::arrayValue;
    for (auto [type, amount] :
         {std::pair{item_id::kMaterialNormal, normal_}, std::pair{item_id::kMaterialCore, core_}}) {
        // A material whose refund was rounded down to zero gets no entry, so `item_ops` may hold
        // two entries, one or none.
        if (amount <= 0) continue;
        Json::Value itemOp;
        bag().insertUsedItemByTypeID(type, amount, itemOp);
        // Written after the bag call that receives `itemOp`, so the type sent is the one from this
        // loop.
        itemOp["item_type"] = type;
        op["item_ops"].append(itemOp);
    }

    // Must come before the commit: the constructor switched the tag off, and the reply would not
    // be delivered.
    HttpManager::setReceiveTagetValid(kTag, true);
    Request(NetParams::kIdentifyOps)
        .addOperation(op)
        .tag(kTag)
        .commit({this, &ResetEquipMessageBox::s2c_reset});

    // The reset holds before the server answers, and is not undone if it refuses.
    equip_->setLevel(equip_->initLevel);
    // Follows `setLevel`, so the attributes are set up with the initial level already in place.
    equip_->initLevelAttr();
    EventUtil::postEvent(kResetFresh);
}

void ResetEquipMessageBox::s2c_reset(const Reply&) {
    loading_layer::sharedManager()->hideLoading(true);
    // Named with its class on purpose: a plain call would reach this box's own override and begin
    // the reset again.
    BlacksmithBox::bnOkCallBack();
    CompleteResetMessageBox::showConfirm(equip_, normal_, core_);
}

// CompleteResetMessageBox

CompleteResetMessageBox* CompleteResetMessageBox::showConfirm(std::shared_ptr<ItemEquip> equip,
                                                              int normal, int core,
                                                              const std::string& title) {
    return open<CompleteResetMessageBox>(std::move(equip), normal, core, title);
}

bool CompleteResetMessageBox::init(std::shared_ptr<ItemEquip> equip, int normal, int core,
                                   const std::string& title) {
    if (!equip) return false;
    // An empty title selects the default one, which is what callers get when they leave the
    // argument out.
    if (!initBox(title.empty() ? tr("identify_complete") : title, {})) return false;
    presentResult();

    celebrate(addCell("Icon", equip, true));
    addName("text", *equip, 24);

    normalItem_ = ItemMaterialNormal::create();
    coreItem_ = ItemMaterialCore::create();
    // Both cells are added at the piece's own "Icon" holder and then moved: the normal one by
    // (-75, -200), the core one by (75, -200). Each count sits 30 lower, so the normal count moves
    // by (-75, -230).
    for (auto [item, count, at] : {std::tuple{normalItem_, normal, kNormalAtComplete},
                                   std::tuple{coreItem_, core, kCoreAtComplete}}) {
        UnidentifyedItem* cell = addCell("Icon", item);
        UIHelper::moveNode(cell, at);
        MyNumber* number = addNumber("Icon", std::to_string(count), 20);
        UIHelper::moveNode(number, at - Vec2(0, kCountBelow));
        // Raised so that the count is not covered by the cells in the same holder.
        number->setZOrder(20);
    }
    return true;
}

}  // namespace vh
