/*
 * Builds the player's bar of level, name, holdings and buffs, and keeps it up to date in two ways.
 * `syncData` brings in level, maxima and holdings when it is called, animated or at once. `update`
 * looks anew each time at the badge, the buffs and the colour for double experience, so those need
 * no call. A tap on a holding ends in a `PopItemDesc` that points at the widget tapped.
 */
#include "game/hud/resources_ui.h"

#include <utility>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/unit_records.h"
#include "engine/sprites/sprite.h"
#include "game/hud/buff_list.h"
#include "game/hud/pop_item.h"
#include "game/items/spell_texts.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/open_spell.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/social/model/salary_manager.h"
#include "ui/badges/player_name.h"
#include "ui/badges/xp_level.h"
#include "ui/bars/number_animation_helper.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kCoinIconScale = 0.95f;
constexpr float kBarLabelPosition = 0.2f;
constexpr float kPairFontSize = 18;

// Depends on the level, so the bar's maximum must be set again after a rise, as `syncData` does.
int getMaxXp() {
    return ItemConfigs::sharedConfigs().getMaxHeroXp(player().getLevel());
}

// One of the three is enough. It is asked at every `update`, so it should stay cheap.
bool hasSomethingToTend() {
    return player().getEquippackData()->hasUpgradeableEquip() || player().canUpgradeActiveSpell() ||
           player().hasFirendGift();
}

std::string nameOfUnitOpenedAt(int level) {
    const UnitOpenConfig* unit = player().getOpenUnitByLevel(level);
    // Guards the pointer in the next line: a missing unit, or one without a class type, counts as
    // nothing opened.
    const bool opens = level < DataManager::getMaxLevel() && unit && unit->getClassType();
    return tr(opens ? unit->getClassType()->name() : "no_next_lvl_unlock");
}

std::string nameOfSpellOpenedAt(int level) {
    const int spellId = getOpenSpellIDByLevel(level, true).spellId;
    const bool opens = level < DataManager::getMaxLevel() && spellId != OpenSpell::kNone;
    return opens ? SpellTexts(spellId).getName() : tr("no_next_lvl_unlock");
}

}  // namespace

void MyProcess::setLabelInt(MyNumber* label, int value) {
    // With a maximum of 500, 499 reads "499" and 500 reads "max". The maximum is cut to a whole
    // number first, to compare like with like.
    label->setString(value == static_cast<int>(getMax()) ? "max" : std::to_string(value));
}

// Building

ResourcesUI* ResourcesUI::create(Callback<void()> openStore) {
    return engine::create<ResourcesUI>(std::move(openStore));
}

bool ResourcesUI::init(Callback<void()> openStore) {
    MyWidgetLayer::init();
    setRootLayout("resourceBar");

    _reourceUi = this;
    openStore_ = std::move(openStore);
    inputLayer_ = InputLayer::create(this);

    addHero();
    addHoldings();
    addBars();
    addPlusButton();
    buffs_ = BuffList::addTo(*this, "buffs");

    // Has to follow the building of the parts it measures. The places are in world space, so they
    // must be taken again if the bar is moved.
    calcZeusCoinIconWorldPos();
    scheduleUpdate();
    // Puts the real figures in at once, in place of the "88" that the pairs start with.
    syncData(false);
    return true;
}

void ResourcesUI::addHero() {
    WidgetLayout* head = widget("heroIcon");
    place("heroIcon", Sprite::createWithFrameName("ui_top_bar_medallion"));
    // Without a hero type the medallion stays empty, though `update` goes on calling `avatar_`.
    if (const ClassType* hero = player().getHeroType()) {
        avatar_.setHeroType(hero->toUnitType(), false);
        avatar_.setLayout(head);
    }

    notify_ = ResourceDataHelper::createSpirte(image_ui_notify);
    notify_->setPosition(head->getWidth() - 20, head->getHeight() - 20);
    // Hidden until the first `update` has judged whether there is something to tend.
    notify_->setVisible(false);
    head->addChild(notify_, 1000);

    level_ = place("xpImg", XpLevel::create());
}

void ResourcesUI::addHoldings() {
    UIHelper::setBackground(widget("resourceInfo"), image_ui_resources_board, {20, 18, 1, 1});

    coinIcon_ = addImage("coinImg", image_ui_item_coin);
    coinIcon_->setScale(kCoinIconScale);

    medals_ = ImageNumberPair::create(&image_ui_item_medal, "88", kPairFontSize);
    zeus_ = ImageNumberPair::create(&image_ui_item_zeus, "88", kPairFontSize);
    place("metalImg", medals_.get(), Anchor::kLeft);
    place("zeusImg", zeus_.get(), Anchor::kLeft);

    // Icon and bar are wired one by one, so that the popup points at whichever of them was tapped.
    explainOnTap("metalImg", &ResourcesUI::showMedalDescrCallBack);
    explainOnTap("coinImg", &ResourcesUI::showCoinDescrCallBack);
    explainOnTap("coin", &ResourcesUI::showCoinDescrCallBack);
    explainOnTap("xpImg", &ResourcesUI::showExpDescrCallBack);
    explainOnTap("exp", &ResourcesUI::showExpDescrCallBack);
}

void ResourcesUI::explainOnTap(std::string_view where, void (ResourcesUI::*explain)(Node*)) {
    widget(where)->setTargetSelector({this, explain});
    getMyPopItemGroup()->addPopItem(widget(where));
}

void ResourcesUI::addBars() {
    for (const char* name : {"coin", "exp"}) {
        UIHelper::setBackground(widget(name), "ui_top_bar_well", {10, 10, 1, 1});
    }

    coinBar_ =
        MultiProgress::addToParent(widget("coin"), image_ui_process_yellow, player().getMaxCoin());
    coinBar_->labelPosition = kBarLabelPosition;

    expBar_ = MyProcess::addToParent(widget("exp"), image_ui_process_blue, getMaxXp());
    expBar_->labelPosition = kBarLabelPosition;
}

void ResourcesUI::addPlusButton() {
    ScaleButton* plus = createButton(widget("addZenus"), image_ui_smallicon_addstuff,
                                     {this, &ResourcesUI::btnPlusCallBack});
    AnimaHelper::doNotifyShakeAnima(plus, true);
}

void ResourcesUI::initNameAndSetName() {
    // `syncData` calls this each time, but the label is made once; name and country stay as they
    // were at the first call.
    if (name_) return;

    // The name may take the slot's width less 36: a slot of 200 leaves it 164.
    const PlayerName::Options options{
        .country = player().getPlayerCountry(),
        .maxWidth = static_cast<int>(widget("name")->getWidth()) - 36};
    name_ = place("name", PlayerName::create(player().getUserName(), options), Anchor::kLeft);
}

void ResourcesUI::calcZeusCoinIconWorldPos() {
    coinIconWorldPos_ = coinIcon_->getWorldBoundingBox().center();
    // Takes the icon alone, not the whole pair, whose centre would move with the width of the
    // number. For experience the level badge serves as the icon.
    zeusIconWorldPos_ = zeus_->getIcon()->getWorldBoundingBox().center();
    xpIconWorldPos_ = level_->getWorldBoundingBox().center();
}

Vec2 ResourcesUI::getBuffRowEndWorldPos() const {
    // The row ends where the list's view does, which can be short of the band's own width.
    return widget("buffs")->convertToWorldSpace({buffs_->getViewSize().width, 0});
}

float ResourcesUI::getBuffBandHeight() const {
    return widget("buffs")->getHeight();
}

Rect ResourcesUI::getBoardRect() const {
    const float band = getBuffBandHeight();
    // The buff row has the lowest band of the layout to itself. A bar 120 high with a band of 30
    // has its board from 30 up, 90 high.
    return {0, band, getWidth(), getHeight() - band};
}

Rect ResourcesUI::getBuffRowWorldBox() const {
    // A row without buffs gives an empty rect, so that the bare list is not taken for something on
    // the screen.
    return buffs_->getCount() > 0 ? buffs_->getWorldBoundingBox() : Rect();
}

void ResourcesUI::moveBuffRow(const Node& space, Vec2 nearEnd) {
    WidgetLayout* band = widget("buffs");
    // Goes by way of world space, because `space` and the band's parent may differ in place and
    // scale.
    band->setPosition(band->getParent()->convertToNodeSpace(space.convertToWorldSpace(nearEnd)));
}

// Following the player

void ResourcesUI::syncData(bool animated) {
    const DataManager& me = player();

    initNameAndSetName();
    level_->setLevel(me.getLevel());
    // The maxima come before the values: after a rise in level, the new figures would otherwise be
    // measured against the old limits.
    expBar_->setMax(getMaxXp());
    coinBar_->setMax(me.getMaxCoin());

    // A bar that is scaled down gets its figures at once, even if animation was asked for.
    if (animated && getScale() >= 1) {
        NumberAnimationHelper::setNumber(medals_, 1, me.getMedal());
        NumberAnimationHelper::setNumber(zeus_, 1, me.getZeus());
        NumberAnimationHelper::setNumber(level_, 1, expBar_, me.getXp());
        // The number after the icon is its scale at rest, so the coin needs the 0.95 that
        // `addHoldings` gave it, where the others have 1.
        NumberAnimationHelper::setNumber(coinIcon_, kCoinIconScale, coinBar_, me.getCoin());
    } else {
        medals_->setNumber(me.getMedal());
        zeus_->setNumber(me.getZeus());
        expBar_->setCur(me.getXp());
        coinBar_->setCur(me.getCoin());
    }
}

void ResourcesUI::startStuffFlyAnima() {
    const DataManager& me = player();

    // Level and maxima are used as the last `syncData` left them, and medals take no part.
    NumberAnimationHelper::startStuffFlyAnima(zeus_, 1, me.getZeus());
    NumberAnimationHelper::startStuffFlyAnima(coinIcon_, kCoinIconScale, coinBar_, me.getCoin());
    NumberAnimationHelper::startStuffFlyAnima(level_, 1, expBar_, me.getXp());
}

void ResourcesUI::update(float dt) {
    avatar_.update(dt);
    AnimaHelper::showBadge(notify_, hasSomethingToTend());
    updateBuffStatus();
}

void ResourcesUI::updateBuffStatus() {
    showExpBoost();
    // Collected anew at each `update`, so a buff that starts or runs out needs no event to be
    // noticed.
    buffs_->setData(BuffData::collect());
}

void ResourcesUI::showExpBoost() {
    // The player's own time and a running operation count alike, and both together are still one
    // doubling.
    const bool doubled =
        player().expDoubleRemain > 0 || OperationConfig::isRunning(OperateType::DoubleExp);
    // `std::exchange` stores the new state and returns the old one, so the colour is switched only
    // on a change. When false turns to true the bar goes purple; at the next `update` both are
    // true and it returns here.
    if (doubled == std::exchange(isExpDoubled_, doubled)) return;

    expBar_->switchBarColor(doubled ? image_ui_process_purple : image_ui_process_green);
}

// Touches

bool ResourcesUI::onTouchBegan(const Touch& touch) {
    return isVisibleInTree() && MyWidgetLayer::onTouchBegan(touch);
}

void ResourcesUI::showCoinDescrCallBack(Node* sender) {
    // Worked out at the tap from the time since the last salary, so the popup gives the sum due at
    // that moment and does not count on while it is open.
    const int salaryDue =
        SalaryManager::getSalaryCoin(SalaryType::Total, player().getTimeFromLastSalary(),
                                     player().getPlayInfoData()->getSalaryDelta());

    PopItemDesc::showDescPop(sender, tr("silver_coins"),
                             HString::format(tr("silver_coins_desc"), salaryDue, player().getCoin(),
                                             player().getMaxCoin()));
}

void ResourcesUI::showMedalDescrCallBack(Node* sender) {
    PopItemDesc::showDescPop(sender, tr("honer_points"), tr("honer_points_desc"));
}

void ResourcesUI::showExpDescrCallBack(Node* sender) {
    const int level = player().getLevel();
    // Looks one level ahead for the names, but takes the experience of the present level: at level
    // 7 it tells what 8 opens and how far the player is towards it.
    const std::string text =
        HString::format(tr("lvl_desc"), nameOfUnitOpenedAt(level + 1),
                        nameOfSpellOpenedAt(level + 1), player().getXp(), getMaxXp());

    PopItemDesc::showDescPop(sender, HString::format(tr("_lvl"), level), text);
}

}  // namespace vh
