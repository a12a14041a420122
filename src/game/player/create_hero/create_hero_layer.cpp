/*
 * Lets a new player choose one of three races, name the hero and have the server create it, then
 * moves on to the world map. Touches on a hero go to selectRace, which keeps figures, marks and
 * description in agreement. The select button opens the name board, whose name comes back to
 * createHero and is sent off with the chosen race. A successful reply merely sets a flag; the
 * frame update changes the scene once the common resources have also been loaded. Two events fade
 * the controls out and in around the name board.
 */
#include "game/player/create_hero/create_hero_layer.h"

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/display_util.h"
#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "core/services/tap_joy_android.h"
#include "engine/actions/actions.h"
#include "engine/services/user_defaults.h"
#include "engine/sprites/sprite.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guid_tip.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/player/create_hero/create_name_board.h"
#include "game/player/create_hero/hero_desc_layer.h"
#include "game/player/create_hero/race_demos.h"
#include "game/player/login/account_login.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/long_button.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kNameTaken = 12;
constexpr float kFadeSeconds = 0.1f;
constexpr float kHaloScale = 2.7f;
constexpr float kConfirmIconRoom = 45;

enum ZOrder { kOrcZ = 1, kUndeadZ, kElfZ, kCampFireZ, kControlsZ = 6, kGuideZ = 10000 };

/// Where the guide's finger touches each race, from its feet.
constexpr Vec2 kFingerOffsets[] = {{-5, 55}, {-5, 60}, {10, 65}};

void playClick() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

}  // namespace

void LoginCreateScene::onEnter() {
    MyScene::onEnter();
    SoundManager::sharedManager()->playLoginBackGroud();

    Sprite* background = ResourceDataHelper::createSpirte(image_camp_back);
    // Scaled by width alone, so the picture spans the screen from side to side and keeps its
    // proportions.
    background->setScale(getWidth() / ORIGWIDTH);
    UIHelper::addNodeAt(this, background, Anchor::kCenter);

    addChild(create<CreateHeroLayer>());
    GuideFightController::forgetGuideHero();
}

bool CreateHeroLayer::init() {
    MyWidgetLayer::init();

    // Loading starts here so that it can go on while the player chooses; update holds back the
    // scene change until it is through.
    ResourceLoader::sharedLoader()->asyncLoadGroup(MyScene::kResource_Common);

    // Button, marks, heroes and description must all exist before selectRace below, and before any
    // event can reach fadeControls.
    addSelectButton();
    addCampFire();
    addHeroes();

    description_ = create<HeroDescLayer>(Handler{this, &CreateHeroLayer::lookCallback});
    UIHelper::addNodeAt(this, description_, Anchor::kCenter, kControlsZ);
    getMyWidgetGroup()->addWidget(description_);

    using Guide = NewbieGuideMgr;
    EventUtil::addListener(
        this, [this] { fadeControls(false); }, MyProtocal::Msg_SelectHeroFadeOutUI);
    EventUtil::addListener(
        this, [this] { fadeControls(true); }, MyProtocal::Msg_SelectHeroFadeInUI);
    EventUtil::addListener(this, &CreateHeroLayer::showGuide, Guide::kMsgShowCreateHero);
    EventUtil::addListener(description_.get(), &HeroDescLayer::showDialog,
                           Guide::kMsgCreateHeroClosed);

    // The mascot speaks first.
    selectRace(kRaces[randomInt(std::ssize(kRaces))]);
    description_->dialogToMiss();

    scheduleUpdate();
    return true;
}

void CreateHeroLayer::addSelectButton() {
    UIHelper::getWidgetInfo("selectHeroBtn", false, widgetInfos_);
    const Size size = widgetInfo("selectHeroBtn").getContentSize();

    RectTextButton* button = createLongButton(tr("ensure_hero"), size);
    button->setCallback({this, &CreateHeroLayer::selectBtnCallback});
    button->setPosition(getWidth() - 200, 70);
    // The text moves 45 to the left, and the icon is centred 45 from the right edge, so the two
    // don't overlap.
    UIHelper::moveNode(button->getMyText(), {-kConfirmIconRoom, 0});

    Node* icon =
        RectButton::createWithImage(image_ui_button_confirm, RectButton::ButtonType::Round);
    icon->setPosition(size.width - kConfirmIconRoom, size.height / 2);
    button->addChild(icon);

    addButtonToSelf(button, kControlsZ);
    selectButton_ = button;
}

void CreateHeroLayer::addCampFire() {
    halo_ = SkeletonClip(spine_map_unithalo, SkeletonFactory::kStandAni, true);
    halo_.addTo(this, {});
    if (halo_.figure()) halo_.figure()->setScale(kHaloScale);

    selection_ = SkeletonClip(spine_hero_select, SkeletonFactory::kDefaultAni, true);
    selection_.addTo(this, {});

    campFire_ = SkeletonClip(spine_camp_fire, SkeletonFactory::kStandAni, true);
    // The fire takes its x from the orc and its y from the elf, so it moves along if those places
    // change.
    campFire_.addTo(this, {RaceHero::pointOf(Race::Orc).x, RaceHero::pointOf(Race::Elf).y},
                    kCampFireZ);

    for (const SkeletonClip* clip : {&halo_, &selection_, &campFire_}) clip->restart();
}

void CreateHeroLayer::addHeroes() {
    RaceHero* undead = create<HeroUndead>(this);
    // getHero uses the race's number as an index, so this order has to match the Race values. The
    // undead is created first because the elf is handed its skeleton.
    heroes_ = {undead, create<HeroOrc>(this), create<HeroElf>(this, undead->getSkeleton())};

    getHero(Race::Undead)->setZOrder(kUndeadZ);
    getHero(Race::Orc)->setZOrder(kOrcZ);
    getHero(Race::Elf)->setZOrder(kElfZ);
}

void CreateHeroLayer::update(float dt) {
    // The guide opens on the first frame and not in init, where the layer has no parent yet. The
    // flag is raised in the same step, so it opens once.
    if (!std::exchange(guideOpened_, true)) {
        NewbieGuideMgr::SharedManager()->open_guide_1_selectHero(getParent());
    }
    for (const SkeletonClip* clip : {&halo_, &selection_, &campFire_}) clip->advance(dt);

    ResourceLoader& loader = *ResourceLoader::sharedLoader();
    // Two things have to come together, in either order: the server's reply and the end of the
    // common group's loading.
    if (heroCreated_ && loader.isLoadingCommonGroup() &&
        loader.getState() != ResourceLoader::State::Loading) {
        // Without this, the next frame could ask for the map scene a second time.
        unscheduleUpdate();
        SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    }
}

// Mask and mascot are added to the parent, far above this layer, and handed to the guide's props
// so that the guide manager can reach them. The mask's callback is what closes the guide.
void CreateHeroLayer::showGuide() {
    NewbieGuideMgr* guide = NewbieGuideMgr::SharedManager();
    GuideProps& props = guide->props();

    GuidLayer* mask = GuidLayer::create();
    mask->setCallback({guide, &NewbieGuideMgr::close_guide_1});
    getParent()->addChild(mask, kGuideZ);
    props.guideLayer = mask;

    GuidTip* veil = GuidTip::create();
    veil->setBK();
    mask->addChild(veil);

    if (Skeleton* finger = props.createFingerSpine()) {
        // The race's number picks the offset, so the table must keep the order of the Race values.
        finger->setPosition(RaceHero::pointOf(selectedRace_) +
                            kFingerOffsets[static_cast<int>(selectedRace_)]);
        mask->addChild(finger, 1);
    }

    auto* mascot = GuidePumkinSpine::create(GuidePumkinSpine::Place::BottomLeft);
    mascot->changeTalk(tr("enter_select"));
    getParent()->addChild(mascot, kGuideZ);
    props.guideMascot = mascot;
}

// Choosing

bool CreateHeroLayer::onTouchBegan(const Touch& touch) {
    // Once a name has been sent, touches are swallowed here, so the race can't change while the
    // request is under way.
    if (creating_) return true;

    std::optional<Race> touched;
    for (const Race race : kRaces) {
        // The loop doesn't stop at the first hit: where heroes overlap, the later one in kRaces
        // wins.
        if (getHero(race)->hitTest(touch.getLocation())) touched = race;
    }
    if (touched) {
        selectRace(*touched);
        playClick();
    }

    MyWidgetLayer::onTouchBegan(touch);
    return true;
}

// The one place that changes the selection. It activates the chosen hero, deactivates the other
// two and moves the marks to its feet; lookCallback and the request later read the stored race.
void CreateHeroLayer::selectRace(Race race) {
    selectedRace_ = race;
    for (const Race each : kRaces) getHero(each)->active(each == race);

    for (Skeleton* mark : {halo_.figure(), selection_.figure()}) {
        if (mark) mark->setPosition(RaceHero::pointOf(race));
    }
    description_->showHeroDesc(race);
}

void CreateHeroLayer::lookCallback() {
    getHero(selectedRace_)->chageLook(RaceHero::kNextLook);
    playClick();
}

void CreateHeroLayer::selectBtnCallback() {
    // The controls fade through this layer's own listener. The name board posts the opposite event
    // when it is closed.
    EventUtil::postEvent(MyProtocal::Msg_SelectHeroFadeOutUI);

    nameBoard_ = openDialog<CreateNameBoard>(
        {.parent = this}, CreateNameBoard::NameCallback{this, &CreateHeroLayer::createHero});
}

void CreateHeroLayer::fadeControls(bool in) {
    Node* const controls[] = {selectButton_, description_.get(), halo_.figure(),
                              selection_.figure()};
    for (Node* control : controls) {
        if (!control) continue;

        // A hidden node must be shown before it can fade in, and may be hidden only after it has
        // faded out.
        control->runAction(in ? sequence(show(), fadeIn(kFadeSeconds))
                              : sequence(fadeOut(kFadeSeconds), hide()));
    }
}

// Creating

void CreateHeroLayer::createHero(const std::string& name) {
    // Drops a second name that arrives while the first is with the server. A refusal for a taken
    // name lowers the flag again.
    if (std::exchange(creating_, true)) return;

    loading_layer::sharedManager()->showLoading(this);
    c2s_createHero(name);
}

void CreateHeroLayer::c2s_createHero(const std::string& name) {
    if (LoginState::instance().isLoggedIn())
        JNItapJoyEnaged(std::to_string(player().getPlayerId()));

    Request("CreateHero", {{"create_hero_id", selectedRace_}, {"name", name}})
        .tag(HttpManager::c2s_login_msg_tag3)
        .commit({this, &CreateHeroLayer::s2c_createHero});
}

// The overlay goes first, whatever the answer. A taken name leads back to the name board by way of
// a message, a reply without a hero shows an error, and anything else fills the player's data and
// clears the way to the map.
void CreateHeroLayer::s2c_createHero(const Reply& reply) {
    hideWaitOverlay();

    if (reply.code() == kNameTaken) {
        creating_ = false;
        MyMessageBox::showMessage(tr("network_title"), tr("user_name_exist"),
                                  {this, &CreateHeroLayer::closeMessageDialog});
        return;
    }
    if (!replyHasHero(reply)) {
        HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
        return;
    }

    UserDefaults::instance().setInt("lunch_count", 0);
    player().initiate(reply);
    // Set after the player's data is in place, since update may leave for the map on the strength
    // of this flag.
    heroCreated_ = true;
    UserDefaults::instance().setBool(kExistingUserKey, true);
    reportEntryToPublisher();
}

void CreateHeroLayer::closeMessageDialog() {
    // The board was hidden when the name was given, not closed, so it can come back. The pointer
    // is weak in case it has gone meanwhile.
    if (nameBoard_) nameBoard_->setCreateNameUIshow(true);
}

}  // namespace vh
