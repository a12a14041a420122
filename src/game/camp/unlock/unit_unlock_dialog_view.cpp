/*
 * Builds the dialog's widgets once and redraws them from `status_` whenever the model reports a
 * change. `init` stores the status and creates the widgets before the first `refresh`, which uses
 * them all without checks. `refresh` may first move on to another class, then fills the heading,
 * the offer and the comparison. Between refreshes `update` keeps the countdown and the price of
 * finishing current; it also notices when the level-up effects are over, which brings up the
 * figure's remark.
 */
#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/unit_info/troop_card.h"
#include "game/camp/unit_info/unit_descr_control.h"
#include "game/camp/unit_info/unit_figure.h"
#include "game/camp/unit_info/unit_info_panel.h"
#include "game/camp/unlock/price_line.h"
#include "game/camp/unlock/unit_unlock_dialog.h"
#include "game/camp/unlock/unlock_update_item.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/math_utils.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kLockedShade{110, 110, 110};
constexpr int kLevelUpLines = 6;
constexpr int kRemarkTag = 61;
constexpr int kRemarkZ = 5;
constexpr float kRemarkMargin = 10;
constexpr float kRemarkSeconds = 4;

/// The class whose upgrade runs, or null.
const UnitLevelStatus* runningUpgrade() {
    const UnitLevelManager& levels = *UnitLevelManager::getInstance();
    // Callers compare the result with `status_` to tell this class's upgrade from another's. Null
    // means that nothing runs and matches no class shown.
    return levels.getUnitLevelStatus(levels.getCurrentUpgradeId());
}

}  // namespace

// Defined here and not in the header, which only forward-declares types that its `RefPtr` members
// hold.
UnitUnlockDialog::UnitUnlockDialog() = default;
UnitUnlockDialog::~UnitUnlockDialog() = default;

std::string UnitUnlockDialog::getTitleText() const {
    return tr("unlock_new_unit");
}

WidgetLayout* UnitUnlockDialog::createRootWidget() {
    return loadLayout(json_ui_unit_unlock);
}

// Building

bool UnitUnlockDialog::init(const UnitLevelStatus* status) {
    // A null status is turned away before anything is built, because the methods below use
    // `status_` unchecked.
    if (!status || !MyCampDialog::init()) return false;

    s_instance = this;
    status_ = status;
    UnitLevelManager::getInstance()->setLastUnlockCategory(-1);

    UIHelper::setBackground(widget("stage"), "ui_troop_stage", {18, 18, 1, 84});
    UIHelper::setUIBoardDown(widget("bottom"));
    panel_ = UnitInfoUnlockPanel::create();
    UIHelper::addNodeToCenter(widget("unit_panel"), panel_, 0, false);
    // The rows of the panel explain themselves when tapped; their touches come through the panel's
    // own input layer, which has to join the dialog's group.
    getInputLayerGroup()->addInputLayer(panel_->getInputLayer());
    description_ = UnitDescrControl::addTo(*this, "unit_descr_panel");
    addHeading();
    addOffers();

    EventUtil::addListener(this, &UnitUnlockDialog::syncData, MyProtocal::Msg_SyncData);
    EventUtil::addListener(this, &UnitUnlockDialog::refresh, MyProtocal::Msg_UpgradeSoldier);
    // The end of an upgrade refreshes first, so the new level already stands there while the
    // effects play.
    EventUtil::addListener(
        this,
        [this] {
            refresh();
            playLevelUpAnim();
        },
        MyProtocal::Msg_UpgradeSoldierFinished);

    // Comes after all widgets are made, and fills them before the first frame is drawn.
    refresh();
    scheduleUpdate();
    return true;
}

void UnitUnlockDialog::addHeading() {
    UIHelper::setBackground(widget("iconbg"), image_ui_recruit_item_bg, {20, 20, 1, 1});
    picture_ = addImage("icon", image_ui_button_xboy);
    locker_ = addImage("lock", image_ui_locker);
    locker_->setScale(0.8f);
    level_ = place("level", createUnitLevelBadge());
    name_ = addLabel("name", "", 20);
}

void UnitUnlockDialog::addOffers() {
    tip_ = addText("describe", "", 24);
    addLabel("timeLabel", tr("upgrade_unlock_time"), 20, Anchor::kRight);
    time_ = place("time", ImageMyLabelPair::create(&image_ui_symble_time, "", 20), Anchor::kLeft);

    addLabel("soul_text", tr("fodder_num"), 20, Anchor::kRight);
    souls_ = place("soul_num", ImageNumberPair::create(&image_ui_item_soul, ""), Anchor::kLeft);

    auto* soulPanel = create<MyWidgetLayer>();
    soulPanel->enableTouch(false);
    // The new layer is empty and has no size of its own, so it takes that of the widget it covers.
    soulPanel->setContentSize(widget("soldier_soul_panel")->getContentSize());
    soulPanel->setTargetSelector({this, &UnitUnlockDialog::showSoulInfo});
    widget("soldier_soul_panel")->addChild(soulPanel);
    getMyPopItemGroup()->addPopItem(soulPanel);

    normal_ =
        addPricedButton("unlock_or_update", {this, &UnitUnlockDialog::normalUpgradeBtnCallBack});
    forced_ = addPricedButton("zeusUnlock", {this, &UnitUnlockDialog::zeusUpgradeBtnCallBack});
    speedup_ = addPricedButton("speedup", {this, &UnitUnlockDialog::speedupBtnCallBack});
    // This caption stays the same, so it is set once. `showStep` sets the other two, whose words
    // depend on whether the class is unlocked.
    speedup_.caption->setString(tr("speedup_upgrade_unlock_now"));
}

auto UnitUnlockDialog::addPricedButton(std::string_view where, Handler handler) -> PricedButton {
    const Size size = widget(where)->getContentSize();
    Node* face = UIHelper::createBoard("ui_recruit_finish", {43, 25, 1, 35}, size);

    PricedButton made{addButton(where, ScaleButton::create(face), std::move(handler)),
                      MyLabel::create("", 24), create<PriceLine>(24.f, size.width * 0.48f)};
    // The shares keep caption and price apart. On a button 200 wide the caption is centred at 52
    // and at most 84 wide, so it ends at 94; the price is centred at 144 and at most 96 wide, so
    // it starts at 96.
    made.caption->setMaxWidth(size.width * 0.42f);
    made.caption->setPosition(size.width * 0.26f, size.height / 2 + 2);
    made.price->setPosition(size.width * 0.72f, size.height / 2 + 2);
    made.button->addChild(made.caption, 1);
    made.button->addChild(made.price, 1);
    return made;
}

// Showing the model

void UnitUnlockDialog::refresh() {
    // A class at its top level has nothing left to offer, so the dialog turns to the class that
    // its column in the overview shows now, which may be the next one of the group. This has to
    // happen before the calls below, as they all read `status_`.
    if (status_->isTopmost()) {
        const int family = UnitOpenConfig::getCategory(status_->getId());
        status_ = UnlockUpdateGroupItem::getShownUnitStatus(family, status_->getGroup());
    }

    showHeading();
    showOffer();
    showComparison();
    description_->setData(getClassType());
    refreshUpgradeEffect();
}

void UnitUnlockDialog::showHeading() {
    const bool unlocked = status_->isUnlock();
    const int level = status_->getLevel();

    ResourceDataHelper::createSpirte(ResourceDataHelper::getUnitClassImageData(getClassType()),
                                     picture_);
    // Scaled on every refresh, as the picture of another class may have another size.
    UIHelper::setScaleAsWidagetWidth(widget("icon"), picture_);
    picture_->setColor(unlocked ? ccClorWhite : kLockedShade);
    locker_->setVisible(!unlocked);
    level_->setVisible(unlocked);
    level_->setString(std::to_string(level));
    name_->setString(unlocked ? status_->getName() : aboutClass("unlock_unit"));

    Node* row = widget("lvl_panel");
    // Cleared before the return below, or a class that has just reached the top would keep its old
    // levels. A class at level 3 gets "Lv3", the arrow and "Lv4".
    row->removeAllChildren();
    if (!unlocked || status_->isTopmost()) return;

    Sprite* arrow = ResourceDataHelper::createSpirte(image_ui_level_arrow);
    const UIHelper::Nodes parts = {MyLabel::create(HString::format("Lv%d", level), 24), arrow,
                                   MyLabel::create(HString::format("Lv%d", level + 1), 24)};
    arrow->setScale(0.7f);
    for (Node* part : parts) row->addChild(part);
    UIHelper::setNodesPositionAlign(row, parts, false, UIHelper::Align::Center, 20);
}

void UnitUnlockDialog::showOffer() {
    // Everything is hidden first, so that each case below only has to switch on what it needs.
    for (const PricedButton* each : {&normal_, &forced_, &speedup_})
        each->button->setVisible(false);
    widget("soldier_soul_panel")->setVisible(false);
    tip_->setVisible(false);

    const UnitLevelStatus* running = runningUpgrade();
    // The timer also shows while another class is being upgraded; `update` writes the time of
    // whichever runs.
    widget("timer")->setVisible(running != nullptr);

    if (running == status_) {
        speedup_.button->setVisible(true);
    } else if (running) {
        showTip(HString::format(tr("upgrade_curent_xx_unit_first"), running->getName()),
                kRedOnWood);
    } else {
        showStep();
    }
    // Fills in the time and the price now instead of leaving old ones until the next frame.
    update(0);
}

void UnitUnlockDialog::showStep() {
    const UnitLevelOpenConfig* step = status_->getNextStep();
    if (!step) return showTip(aboutClass("xx_unit_is_topmost"), ccClorWhiteGray);

    const bool unlocked = status_->isUnlock();
    // One of the two conditions is enough, the one for an upgrade or the one for an unlock. If
    // neither holds, the tip names the class and the level needed first, and no button is offered:
    // zeus cannot replace this condition.
    if (!status_->reachUpgradePreCond() && !status_->reachUnlockPreCond()) {
        const std::string first = ItemConfigs::getName(ClassType::Get(step->getPreId()));
        showTip(HString::format(tr("upgrade_xx_unit_to_yy"), first, step->getPreLevel()),
                kRedOnWood);
    } else if (status_->reachUpgradeLevel() || status_->reachUnlockLevel()) {
        // The hero's level suffices too, so the step is offered at its regular price in coins and
        // souls.
        normal_.button->setVisible(true);
        normal_.caption->setString(tr(unlocked ? "unit_upgrade_start" : "unit_unlock_start"));
        normal_.price->showCoinsAndSouls(*step);

        widget("soldier_soul_panel")->setVisible(step->getSoul() > 0);
        souls_->setString(
            std::to_string(player().getBackpackData()->getSpecialUsedCount(item_id::kSoldierSoul)));
    } else {
        // Only the hero's level is wanting. The tip tells which level is needed, and the button
        // offers to take the step for zeus regardless.
        showTip(HString::format(tr("upgrade_need_hero_to_yy"), step->getHeroLevel()), kRedOnWood);
        forced_.button->setVisible(true);
        forced_.caption->setString(tr(unlocked ? "force_upgrade" : "force_unlock"));
        forced_.price->showZeus(step->getZeus());
    }
}

void UnitUnlockDialog::showTip(const std::string& text, Color3 color) {
    tip_->setString(text);
    tip_->setColor(color);
    tip_->setVisible(true);
}

void UnitUnlockDialog::showComparison() {
    // The figures and signs are created anew on each call and would pile up in their holders
    // otherwise.
    for (const char* holder : {"image", "toImage", "fromImage", "new1", "new2", "arrow"}) {
        widget(holder)->removeAllChildren();
    }

    const bool unlocked = status_->isUnlock();
    const bool rising = unlocked && !status_->isTopmost();
    // A locked class counts as level 1 here, even if its own level is lower. Its numbers are then
    // set against those of the class before it, also at level 1. An unlocked class at level 3 is
    // set against itself, 3 to 4; at the top level there is nothing to compare with.
    const int level = std::max(status_->getLevel(), 1);
    const ClassType* lower = unlocked ? nullptr : ClassType::Get(status_->getPreUnit());

    panel_->setClassType(getClassType());
    panel_->setLevel(rising ? level + 1 : level);
    panel_->setFromClassType(rising ? getClassType() : lower);
    panel_->setFromLevel(level);
    // Comes last, because the setters above only store their values.
    panel_->syncData();

    // One height serves all figures, also the single one in "image", so that none looks larger
    // just for its holder.
    const float height = widget("toImage")->getHeight();
    standFigure(createUnitFigure(getClassType()), widget(lower ? "toImage" : "image"), height);
    if (!unlocked) addImage(lower ? "new2" : "new1", image_ui_new);
    // Without a class before it the figure stands alone, and the arrow between two figures would
    // make no sense.
    if (!lower) return;

    standFigure(createUnitFigure(lower), widget("fromImage"), height);
    place("arrow", Sprite::createWithFrameName("ui_unlockarrow"));
}

void UnitUnlockDialog::refreshUpgradeEffect() {
    // The old arrow goes in any case, since the upgrade may have ended or the dialog may have
    // turned to another class.
    if (arrowUp_) std::exchange(arrowUp_, nullptr)->removeFromParent();
    if (runningUpgrade() != status_) return;

    // At its side, as the middle of the picture is the troop's face.
    arrowUp_ = place("iconbg", ClipNode::create(spine_ui_arrowup, true), Anchor::kRight, 1);
}

void UnitUnlockDialog::playLevelUpAnim() {
    // Effects still playing from an earlier level-up are dropped from the stage and from the list,
    // so that `update` waits for the new ones only.
    widget("levelUp")->removeAllChildren();
    levelUpEffects_.clear();

    for (const ResourceData* record : {&spine_map_levelB, &spine_map_levelH}) {
        ClipNode* effect = place("levelUp", ClipNode::create(*record, false), Anchor::kBottom);
        effect->setScale(0.8f);
        levelUpEffects_.emplace_back(effect);
    }
}

void UnitUnlockDialog::stopLeveUpAnim() {
    widget("levelUp")->removeAllChildren();
    // With the list empty, `update` does not come here again on the next frame.
    levelUpEffects_.clear();
    if (isClosing()) return;

    // The `+ 1` treats the upper bound as exclusive, which gives the keys `unit_upgrade_duh_1` to
    // `unit_upgrade_duh_6`.
    const int line = MathUtils::randomInt(1, kLevelUpLines + 1);
    showRemark(tr(HString::format("unit_upgrade_duh_%d", line)));
}

Node* UnitUnlockDialog::getRemark() const {
    // Looked up by tag, as the bubble removes itself and a stored pointer would have to be cleared
    // then.
    return widget("stage")->getChildByTag(kRemarkTag);
}

void UnitUnlockDialog::showRemark(const std::string& text) {
    Node* stage = widget("stage");
    // Takes an earlier remark away together with its countdown, so there is one bubble at most and
    // the new one gets its full time.
    stage->removeChildByTag(kRemarkTag);

    // Over the figure's head, in the sky of the stage.
    TtfLabel* words =
        MyLabel::create(text, ccFontName, 20, Size(stage->getWidth() - 2 * kRemarkMargin - 48, 0),
                        TextAlignment::Center);
    words->setColor(SELECT_HERO_NAME_COLOR);
    // On a stage 300 wide the bubble is 280 and the words wrap at 232, which leaves 24 on either
    // side. Words 50 high make it 70 high; a short line gets the minimum of 48.
    UIHelper::Board* bubble = UIHelper::createBoard(
        image_ui_clickunitboardnew9.name, {32, 39, 1, 1},
        {stage->getWidth() - 2 * kRemarkMargin, std::max(words->getHeight() + 20, 48.0f)});
    UIHelper::addNodeAt(bubble, words, Anchor::kCenter, 1);
    UIHelper::addNodeAt(stage, bubble, Anchor::kTop, kRemarkZ);
    UIHelper::moveNode(bubble, {0, -kRemarkMargin});
    bubble->setTag(kRemarkTag);

    Node* figure = widget("levelUp");
    // The top of the figure is taken through world space into the bubble's own, so the pointer
    // sits above the head wherever the layout puts the two. The bubble must already be in its
    // final place for this.
    const Vec2 head = figure->convertToWorldSpace({figure->getWidth() / 2, figure->getHeight()});
    Sprite* pointer = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    pointer->setPosition(bubble->convertToNodeSpace(head).x, -10);
    bubble->addChild(pointer, -2);

    bubble->runAction(sequence(delay(kRemarkSeconds), removeSelf()));
}

void UnitUnlockDialog::update(float) {
    // Also runs for another class's upgrade; the speed-up price is then written to a button that
    // stays hidden.
    if (const UnitLevelStatus* running = runningUpgrade()) {
        time_->setString(convertTime2String(static_cast<int>(running->getRemain())));
        speedup_.price->showZeus(finishNowPrice(*running));
    }

    // The check for an empty list is needed: `all_of` is true for an empty range, and a new remark
    // would start on every frame.
    if (!levelUpEffects_.empty() && std::ranges::all_of(levelUpEffects_, &ClipNode::isFinished)) {
        stopLeveUpAnim();
    }
}

}  // namespace vh
