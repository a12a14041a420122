/*
 * Shows a strip of achievement cards and collects their rewards. The tab copies the achievement
 * types from the manager, and the grid calls fillCard() to bind a card to one of them by index. A
 * card keeps the type and looks its record up again through data(), so it draws what the manager
 * holds at that moment. A tap on the reward button changes the record at once, starts the effects,
 * sends the gain and tells the tab; half a second later delayRefresh() redraws the card. Until
 * then busy_ turns further taps away.
 */
#include "game/guide/achievements/achievement_info.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/services/google_play.h"
#include "core/services/platform_callback_helper.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/guide/achievements/achievement_notification.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "ui/badges/reward_pumkin.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/layout/touch_groups.h"
#include "ui/lists/item_grid.h"
#include "ui/style.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kNameColor{125, 98, 87};
constexpr float kTextSize = 20;
constexpr float kNameSize = 24;
constexpr float kCardGap = 10;
/// The level's reward shows once the card has had time to play its effect.
constexpr float kRefreshDelay = 0.5f;
constexpr int kReadyZ = 8;
constexpr int kFlyZ = 9999;
constexpr float kFlyScale = 1.5f;
constexpr Vec2 kZeusFlyOffset{10, 0};

constexpr Size kGameCenterButton{59, 59};
constexpr const char* kGameCenterPicture = "image/spIcon/account_googleplay1.png";
constexpr const char* kGoogleResultKey = "googlePlusResult";
constexpr int kMascotZ = 10000;
constexpr Vec2 kMascotOffset{-141, 118};

AchievementManager& achievements() {
    return *AchievementManager::getInstance();
}

}  // namespace

// AchieveItem

bool AchieveItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("achievement_info_item");

    UIHelper::setBackground(widget("achieve_bg"), "achievement_item_bg", {70, 70, 1, 1});
    rewardBadge_ =
        place("achieve_pumpkin", RewardPumkin::create(widget("achieve_pumpkin")->getContentSize()));
    name_ = addLabel("achieve_target", "", kNameSize);
    UIHelper::setBackground(widget("achieve_desc"), "achivemet_desc_bg", {30, 30, 1, 1});
    description_ = addText("achieve_desc", "", kTextSize);
    description_->setColor(kNameColor);

    zeus_ = place("zenus_pair", ImageNumberPair::create(&image_ui_item_zeus, "10", kTextSize));
    points_ = place("achieve_pair", ImageNumberPair::create(&image_ui_star_small, "10", kTextSize));

    rewardButton_ =
        addTextButton("reward_btn", tr("gain_achieve"), {this, &AchieveItem::rewardBtnCallback});
    UIHelper::moveNode(rewardButton_, {5, 0});
    // Stays hidden until refresh() finds a reached level that has not been collected.
    rewardButton_->setVisible(false);

    progress_.build(*this, "progress");
    for (const char* caption : {"process_label", "award_label"}) {
        // The first letter picks the text: "process_label" begins with p and gets "_process",
        // "award_label" does not and gets "_reward". Another caption would have to fit this test.
        MyLabel* label = addLabel(caption, tr(caption[0] == 'p' ? "_process" : "_reward"),
                                  kTextSize, Anchor::kLeft);
        label->setColor(kNameColor);
    }
    finishedLabel_ = addLabel("progress_finished", tr("achievement_finished"), kTextSize);
    finishedLabel_->setVisible(false);
    return true;
}

AchievementData* AchieveItem::data() const {
    return achievements().getAchievement(type_);
}

void AchieveItem::setData(AchievementInfo* info, AchieveType type) {
    info_ = info;
    type_ = type;
    refresh();
}

// Redraws the card from its record and clears busy_, which opens the button to taps again. The
// flag is cleared ahead of the null check, so a card without a record is not left busy; it just
// keeps its old texts.
void AchieveItem::refresh() {
    busy_ = false;
    const AchievementData* record = data();
    if (!record) return;

    // The badge is set to the level after the last one collected: a gained level of 1 gives 2.
    rewardBadge_->setReward(record->getGainedLevel() + 1);
    name_->setString(record->getName());
    description_->setString(record->getDescribe());
    points_->setString(std::to_string(record->getPoint()));
    zeus_->setString(std::to_string(record->getZeus()));
    progress_.show(record->getPercent(), record->getProgressString());

    // With a target of 100, a highest value of 120, gained level 1 and current level 2, the reward
    // waits: the button shows, and the finished label replaces the progress bar. With gained and
    // current level equal, the label stays but the button goes.
    const bool reached = record->getMaxValue() >= record->getTarget();
    const bool waiting = reached && record->getGainedLevel() < record->getCurLevel();
    rewardButton_->setVisible(waiting);
    rewardButton_->setEnabled(waiting);
    rewardButton_->showNotify(waiting);
    progress_.setVisible(!reached);
    finishedLabel_->setVisible(reached);
}

void AchieveItem::rewardBtnCallback() {
    const AchievementData* record = data();
    // After a collection the record already stands at the next level, whose reward may be waiting
    // as well. Without busy_ a quick second tap would collect it before the card has shown it.
    if (busy_ || !record || !record->isRewardWaiting()) return;

    gainReward();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void AchieveItem::gainReward() {
    // Dereferenced unchecked: rewardBtnCallback() has just made sure that the record exists.
    AchievementData& record = *data();
    busy_ = true;
    // Level and amounts are read before the record moves on, because they belong to the level
    // being collected. The amounts go into members since the zeus effect plays only after the
    // delay.
    const int level = record.getCurLevel();
    zeusAmount_ = record.getZeus();
    pointAmount_ = record.getPoint();

    if (player().gameCenterSignedIn) {
        GooglePlay::reportAchievement(record.getID(), 1.0f);
        AchievementNotification::notifyAchievement(record.getName(), record.getDescribe());
    }

    record.setGainedLevel(level);
    // Collecting level 1 leaves gained at 1 and current at 2. The last level has no successor, so
    // there both end up equal, which refresh() takes as nothing left to collect.
    if (level + 1 < AchievementData::kLevelCount) record.setCurLevel(level + 1);

    // The points fly at once, the zeus together with the redraw. Neither waits for the request
    // sent below.
    runAction(sequence(delay(kRefreshDelay), call({this, [this](Node*) { delayRefresh(); }})));
    playPointFlyEffect();
    runAction(sequence(delay(kRefreshDelay), call({this, [this](Node*) { playZeusFlyEffect(); }})));

    // The level sent is one higher than the record's own: collecting level 0 reports 1.
    postQuest(level + 1, zeusAmount_);
    if (AchievementInfo* info = info_.get()) info->onGainAchievement(type_, level);
    achievements().addValue(AchieveType::Points, pointAmount_);
}

void AchieveItem::postQuest(int level, int zeus) {
    // The zeus is stored in the purse before the request is put together, so totals added to the
    // request are taken after the gain. No reply is handled here; the player has the reward
    // already.
    Purse().gainZeus(zeus).store();
    Request(NetParams::kAchievementReward,
            {{"achievement_id", static_cast<int>(type_)}, {"reward_level", level}})
        .with(addTotals)
        .commit();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

// Plays the effect at the middle of the badge's lower edge, then lets refresh() bring in the next
// level and end the busy time.
void AchieveItem::delayRefresh() {
    Node* badge = widget("achieve_pumpkin");
    AnimEffectManager::Instance()->addAnimItem(spine_sp_item_ready, badge,
                                               {badge->getWidth() / 2, 0}, kReadyZ);
    refresh();
}

void AchieveItem::playPointFlyEffect() {
    showFlyEffectHelper(pointAmount_, image_ui_star_middle, {0, 0});
}

void AchieveItem::playZeusFlyEffect() {
    showFlyEffectHelper(zeusAmount_, image_ui_item_zeus_big, kZeusFlyOffset);
}

// Adds the effect to the running scene instead of the card, so that it can fly beyond the card's
// bounds. The card's centre therefore goes through world coordinates into the scene's. An amount
// below 1 shows nothing.
void AchieveItem::showFlyEffectHelper(int amount, const ImageData& image, Vec2 offset) {
    Node* scene = Director::get().getRunningScene();
    if (amount < 1 || !scene) return;

    const Vec2 centre = scene->convertToNodeSpace(convertToWorldSpace(getContentSize().center()));
    FlyEffectHelper::showFlyEffect(amount, image, scene, centre + offset, kFlyZ, kFlyScale);
}

// AchievementInfo

AchievementInfo::~AchievementInfo() = default;

bool AchievementInfo::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("achievement_info");

    TtfLabel* intro = addText("achieve_text", tr("achievement_in_google"), kTextSize);
    intro->setDimensions({widget("achieve_text")->getWidth() - 10, intro->getHeight()});
    UIHelper::setBackground(widget("left"), image_ui_input_bg, {15, 8, 1, 1});

    auto* picture = engine::create<Sprite>(std::string(kGameCenterPicture));
    if (picture) {
        // Scales by width alone, which keeps the picture's proportions: one 118 wide gets 59 / 118
        // = 0.5. The lower bound of 1 keeps a picture without width from dividing by zero.
        picture->setScale(kGameCenterButton.width / std::max(picture->getWidth(), 1.0f));
        addButton("game_center_btn", ScaleButton::create(picture),
                  {this, &AchievementInfo::openGameCenterBtnCallback});
    }

    points_ = place(
        "all_achievement",
        ImageNumberPair::create(&image_ui_star_middle,
                                std::to_string(achievements().getAchievePoints()), kTextSize));

    // The position in types_ is the card's index in the grid, so the list has to be complete
    // before setCount() and keep its order afterwards.
    for (const auto& [type, record] : achievements().getAchievements()) types_.push_back(type);
    list_ =
        ItemGrid<AchieveItem>::addTo(*this, "achievement_list", {this, &AchievementInfo::fillCard},
                                     {.direction = ScrollDirection::Horizontal, .gap = kCardGap});
    list_->setCount(static_cast<int>(types_.size()));
    // Looks for the first card with a reward to collect, to bring it into view. If none waits, the
    // index ends at the number of types, one past the last card.
    int waiting = 0;
    while (waiting < std::ssize(types_) &&
           !achievements().getAchievement(types_[waiting])->isRewardWaiting()) {
        ++waiting;
    }
    showCardInView(*list_, waiting);

    GuidePumkinSpine* mascot = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::PeekLeft);
    const Node* spot = widget("Mr_pumkin");
    // The layout's node only marks the spot. Its origin is converted into this layer's space
    // because the mascot becomes a child of the layer, not of that node.
    mascot->setPosition(convertToNodeSpace(spot->convertToWorldSpace({})) + kMascotOffset);
    addChild(mascot, kMascotZ);
    mascot_ = mascot;

    setCascadeOpacityEnabled(true);
    input_ = InputLayer::create(this);
    scheduleUpdate();
    return true;
}

void AchievementInfo::fillCard(AchieveItem& card, int index) {
    card.setData(this, types_[index]);
}

// Steps the mascot's animation by hand, and only while both tab and mascot are visible, so a
// hidden tab pauses it. When updateAni() returns false, the mascot is removed for good.
void AchievementInfo::update(float dt) {
    GuidePumkinSpine* mascot = mascot_.get();
    if (!mascot || !isVisible() || !mascot->isVisible()) return;
    if (!mascot->updateAni(dt)) {
        mascot->removeFromParent();
        mascot_.reset();
    }
}

// Reads the total afresh from the manager, so neither argument is needed.
void AchievementInfo::onGainAchievement(AchieveType /*type*/, int /*levelIndex*/) {
    points_->setString(std::to_string(achievements().getAchievePoints()));
}

bool AchievementInfo::isHaveAchieveCollect() {
    return achievements().hasUnFetchedReward();
}

void AchievementInfo::openGameCenterBtnCallback() {
    GooglePlay::showAchievement();
    PlatformCallbackHelper::shareManager()->registerCallback(
        kGoogleResultKey, {this, &AchievementInfo::googleShowAchievementResult}, false);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void AchievementInfo::googleShowAchievementResult(const std::string& key,
                                                  const std::string& /*text*/) {
    logInfo("receive google plus achievement msg");
    // Progress is reported on the "report" key alone; any other answer ends with the log line
    // above.
    if (key != "report") return;

    logInfo("to report achievements");
    achievements().reportProgress();
}

}  // namespace vh
