// The entry sequence, and the stories that the map tells.

#include "assets/sound/sound_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/guide/lessons/guide_unlock_task_mgr.h"
#include "game/guide/lessons/leave_protect_guide_mgr.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/heroes/model/level_gift_spell.h"
#include "game/items/item_base.h"
#include "game/map/board/map_ground.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/hero/map_hero.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/model/card_data.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_guide_fingers.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/map_ui/story/dialog_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace engine;

namespace {

// The wait before the first step only. Later steps follow one frame apart, through
// `pushPopDialog`.
constexpr float kFirstStepDelay = 0.5f;
constexpr float kTargetDialogDelay = 0.5f;

// Ids given to `MapHelper::lookupDialog`. The ending's id is also the key under which
// `replaceEnding` finds its lines.
constexpr int kOpeningStory = 1;
constexpr int kEndingStory = 2;
constexpr int kInlayMap = 8;

constexpr int kHeroSpeaks = 1;
constexpr int kSmithSpeaks = 3;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// Has the smith and the hero take turns with four numbered lines, in place of the map's ending.
void replaceEnding(const std::string& keyPrefix, int firstNumber) {
    // A reference, so the shared story itself is emptied and refilled, and stays replaced after
    // this call. It has to happen before `tellStory` creates the dialog.
    dailog& story = MapHelper::_mapDialog[kEndingStory];
    story.clear();
    // Even lines go to the smith, odd ones to the hero. With "guide_gem_soldier_" and 6 the keys
    // run from guide_gem_soldier_6 (smith) to guide_gem_soldier_9 (hero).
    for (int line = 0; line < 4; ++line) {
        story.push_back({line % 2 == 0 ? kSmithSpeaks : kHeroSpeaks,
                         keyPrefix + std::to_string(firstNumber + line)});
    }
}

}  // namespace

void MapLayer::startEnterPopSequence() {
    guide().open_entermap_guide(getParent());
    runAction(sequence(delay(kFirstStepDelay), call({this, &MapLayer::popDialog})));
}

// Goes through an action instead of calling `popDialog` directly, so a dialog can finish closing
// first, and a run of steps with nothing to show does not nest one call inside another.
void MapLayer::pushPopDialog() {
    runAction(call({this, &MapLayer::popDialog}));
}

// Takes one step of the sequence. A step that answers false is followed by the next at once; one
// that answers true halts the sequence until something calls `pushPopDialog`.
void MapLayer::popDialog() {
    PurchaseGuideMgr& purchaseGuide = *PurchaseGuideMgr::SharedManager();
    // A running purchase guide takes the turn for itself. `step_` has not moved yet, so the
    // sequence later resumes at the same step.
    if (purchaseGuide.isActive()) return purchaseGuide.maplayerCallBack(this);

    const Step step = step_;
    // `step_` moves on before the step runs, so code inside a step sees the following one: while
    // `Leftovers` runs, `step_` is `AfterLeftovers`, which `checkArrangePackage` relies on. `Idle`
    // stays `Idle`, and `LevelBox`, which lies behind it, falls back to `Idle`.
    step_ = step < Step::Idle ? Step{static_cast<int>(step) + 1} : Step::Idle;
    if (!runStep(step)) pushPopDialog();
}

bool MapLayer::runStep(Step step) {
    switch (step) {
        case Step::OpeningStory: return checkOpenDialog();
        case Step::LevelUp: return checkLevelUps();
        case Step::UnitUnlockGuide: return checkUnitUnlockGuide();
        case Step::LevelGifts: return checkLevelGifts();
        case Step::EndingStory: return checkEndDialog();
        case Step::Leftovers: return checkLeftovers();
        case Step::InlayGuide: return checkInlayGuide();
        case Step::ArmsOffer: return checkArmsOffer();
        case Step::CardGame: return checkCardGame();
        case Step::Win: return checkWin();
        case Step::MissionTargets: return checkMapTaskTargetDialog();
        case Step::BossLevelUp: return checkBossLevelUp();
        // These two have nothing to wait for, so the sequence goes on in the next frame.
        case Step::Invisibility: showInvisibility(); return false;
        case Step::HandOver: handOverToPlayer(); return false;
        // Empty steps that give `step_` a value of its own while the step before them is at work.
        // During `HandOver`, for example, `isEntrySequenceOver` is still false.
        case Step::AfterLeftovers:
        case Step::AfterHandOver: return false;
        // The callback is taken out of the member before it is called, so it may register a new
        // one through `setLevelBoxArrangeCallBack` without losing it.
        case Step::LevelBox: std::exchange(afterRearrange_, {})(); return true;
        case Step::Idle: break;
    }

    // Reached at the end of the sequence, and again for each `pushPopDialog` after it, such as
    // when a story on the way closes. The true below keeps `popDialog` from scheduling itself
    // every frame.
    GuideBuyHighLevelUnit& unitGuide = *GuideBuyHighLevelUnit::SharedManager();
    if (unitGuide.isGuideOver()) unitGuide.setGuideOver();
    return true;
}

// Stories

void MapLayer::tellStory(int dialogId, bool endsMap) {
    auto* story = create<DialogLayer>(dialogId);
    // Callers report the step as waiting whether or not the story could be created, so the
    // sequence has to be pushed on here or it would stop for good.
    if (!story) return pushPopDialog();

    if (endsMap) story->endMap();
    addChild(story, kStoryOrder);
    // Stays locked until `onStoryTold`, the counterpart of this method.
    setLocked(true);
    fadeMenuOut();
    story->dialogStep();
}

void MapLayer::onStoryTold() {
    setLocked(false);

    // After a story on the way, no step is left that would bring the menu back.
    if (isEntrySequenceOver()) fadeMenuIn();
    // Needed outside the entry sequence too: while a purchase guide is active, `popDialog` passes
    // this call on to it, which is how the guide learns that its dialog has closed.
    pushPopDialog();
}

bool MapLayer::checkOpenDialog() {
    const int story = MapHelper::lookupDialog(kOpeningStory);
    // With no story to tell, or on an old map, the guide is told that the dialog was dismissed,
    // just as if the player had closed one.
    if (story == MapHelper::kNoDialog || MapData::instance().getIsOldMap()) {
        guide().end_map_dialog(BoxResult::Dismissed);
        return false;
    }

    tellStory(story, false);
    return true;
}

bool MapLayer::checkEndDialog() {
    if (!MapHelper::isWinCondition(true)) return false;

    const int story = MapHelper::lookupDialog(kEndingStory);
    // Leaves before the inlay lesson is noted, so that lesson depends on the map having an ending
    // story.
    if (story == MapHelper::kNoDialog) return false;

    // The guide is asked last, and only on map 8 while that map has not been won before.
    const bool teachesInlay = MapHelper::fightingID == kInlayMap && !MapHelper::isWinForThisMap() &&
                              guide().open_guide_first_inlay_just_judge();
    if (teachesInlay) {
        // Only noted here. The lesson itself opens in the later `InlayGuide` step, after the story
        // and the leftovers.
        inlayGuideDue_ = true;
        replaceEnding("guide_inlay_", 1);
    } else if (GuideArmsInMap56::SharedManager()->isMatchMap6Condition()) {
        replaceEnding("guide_gem_soldier_", 6);
    }

    tellStory(story, true);
    return true;
}

void MapLayer::checkMapTrigger(MapTile tile) {
    const int story = MapHelper::lookupDialog(tile.x, tile.y);
    if (story == MapHelper::kNoDialog) return;

    // The hero halts first, because `tellStory` locks the map and he would otherwise walk on under
    // the story.
    getMapHero()->toStand(true);
    if (menu_) menu_->hideResourceBar();
    tellStory(story, false);
}

void MapLayer::openPurchaseGuideDialog(int dialogId) {
    tellStory(dialogId, false);
}

// Levels

bool MapLayer::checkLevelUps() {
    // Reading removes the flag, so the followers level up once per fight. This does not hold up
    // the sequence: unless the hero has a level to gain as well, the step answers false.
    if (blackboard().getAndRemoveValue<bool>(MyProtocal::kFightUpLevelPet)) {
        getMapHero()->getFollowers().followersLevelup(
            blackboard().getAndRemoveValue<int>(MyProtocal::kFightUpLevelPetType, 1));
    }
    if (!MapHelper::isLevelup()) return false;

    // The sequence now rests. The dialog that `checkLevel` opens sets it going again when it
    // closes.
    getMapHero()->levelUp(false);
    fadeMenuOut();
    return true;
}

void MapLayer::checkLevel() {
    SoundManager::sharedManager()->playMapSfx(MapSfx::LevelUp);

    openDialog<LevelDialog>({.parent = this, .onFinish = {this, &MapLayer::pushPopDialog}});
}

bool MapLayer::checkUnitUnlockGuide() {
    // The id is taken off the blackboard before the other tests, so it is used up even when
    // another guide is running. Zero or less means that no troop was unlocked.
    const int classId = blackboard().getAndRemoveValue<int>(MyProtocal::kGuideUnlockType);
    return classId > 0 && !guide().isGuiding() &&
           GuideUnlockTaskMgr::SharedManager()->unlockUnit(classId);
}

bool MapLayer::checkLevelGifts() {
    if (player().getLevel() == 2) UnitLevelManager::getInstance()->level2AutoSendUnlockMsg();
    level3AutoSendAdvaceSpellMsg();
    // If the guide opens, it answers through `showLevelGift`, which has to continue the sequence
    // on both of its paths.
    return LeaveProtectGuideMgr::SharedManager()->openGuide(getParent(),
                                                            {this, &MapLayer::showLevelGift});
}

void MapLayer::showLevelGift(const ItemPtr& gift) {
    // No gift means no dialog whose closing could continue the sequence, so it is continued here.
    if (!gift) return pushPopDialog();
    // The dialog gets the position of the backpack button, or the zero point when the menu or the
    // button is missing.
    const engine::Node* bag = menu_ ? menu_->getChildByTag(PvEMapMenu::kBackpackTag) : nullptr;
    // The dialog's own line says what to do with the gift: a piece that still wants identifying
    // goes to the blacksmith before the hero can wear it.
    auto* dialog =
        PickupDialog::create(ItemBase::getImageData(gift->typeId, gift->lookId), gift->name,
                             bag ? bag->getPosition() : engine::Vec2(), gift->color, gift->typeId);
    openOverMap(dialog, MenuMeanwhile::Leaves, {this, &MapLayer::pushPopDialog});
}

bool MapLayer::checkBossLevelUp() {
    const std::optional<int> boss = MapHelper::isBossLevelup();
    // The cast gives null when the entity is gone or is not a camp; the step is then skipped, as
    // it is when no boss has levelled up.
    auto* camp = boss ? dynamic_cast<MapCampBase*>(ground_->findItemByID(*boss)) : nullptr;
    if (!camp) return false;

    // The effect runs only while the camp is in sight, and the sequence must not wait in vain.
    if (!camp->getIsActive()) return false;

    camp->levelUp();
    return true;
}

// What did not fit into the bag

bool MapLayer::checkLeftovers() {
    BackPackData& bag = *player().getBackpackData();
    // Moves the items out of the bag's own list, so from here on `MapData::leftoverItems` is the
    // only place that holds them.
    ItemList& leftovers = MapData::instance().leftoverItems = bag.getandremoveRemainItem();
    // The gem that wins map 6 waits for the victory, which hands it over with a lesson.
    if (GuideArmsInMap56::SharedManager()->isMatchMap6Condition()) {
        // Lesson gems go back to the bag's list and leave this one, so the arranging dialog does
        // not offer them.
        std::erase_if(leftovers, [&bag](const ItemPtr& item) {
            if (!item || !GemInlayLesson::isLessonGem(*item)) return false;
            bag.pushRemainItem(item);
            return true;
        });
    }
    // True in either case. With nothing to arrange, `checkArrangePackage` has already called
    // `pushPopDialog`, since `step_` is `AfterLeftovers`; answering false would push a second time
    // and run two steps at once.
    if (checkArrangePackage()) fadeMenuOut();
    return true;
}

bool MapLayer::checkArrangePackage() {
    // Opens the dialog again for as long as items remain: `backPackCallback` takes out what it
    // could place and comes back here.
    if (const ItemList& items = MapData::instance().leftoverItems; !items.empty()) {
        openDialog<PackageArrange>({.parent = this},
                                   PackageArrange::Done{this, &MapLayer::backPackCallback}, items);
        return true;
    }

    // With nothing left, the sequence is pushed on only where something waits for it: before the
    // first step, during the leftovers, or for a level box. At other times nobody is waiting.
    if (step_ == Step::OpeningStory || step_ == Step::AfterLeftovers || step_ == Step::LevelBox) {
        pushPopDialog();
    }
    return false;
}

void MapLayer::backPackCallback(bool sellWhenFull) {
    BackPackData& bag = *player().getBackpackData();
    MapData& map = MapData::instance();

    // Placed items leave the list and the rest stay. If two of three items fit, two requests are
    // uploaded and the dialog opens again with the third.
    std::erase_if(map.leftoverItems, [&](const ItemPtr& item) {
        // Without selling, an item that has no room for its full count is left alone. With
        // selling, this test is skipped and `insertItemByRemain` settles the matter.
        if (!sellWhenFull && !bag.canPlaceItemByType(item->typeId, item->count)) return false;

        Json::Value request;
        const bool placed = bag.insertItemByRemain(item, request, sellWhenFull);
        if (placed) map.uploadtoServer(request);
        return placed;
    });
    checkArrangePackage();
}

void MapLayer::arrangeMissionRewards() {
    MapTaskManager* missions = MapTaskManager::getInstance();
    // These rewards stay with the mission manager and do not pass through `leftoverItems`; closing
    // the dialog makes the manager try to hand them out again.
    const PackageArrange::Done retry{missions, &MapTaskManager::tryPickRewards};
    openDialog<PackageArrange>(retry, missions->getPendingRewards());
}

void MapLayer::setLevelBoxArrangeCallBack(Callback<void()> afterRearrange) {
    MapData::instance().leftoverItems = player().getBackpackData()->getandremoveRemainItem();
    afterRearrange_ = std::move(afterRearrange);
    // Replaces whatever step was due. After `LevelBox`, `popDialog` goes to `Idle`, so the steps
    // that had not run yet are dropped.
    step_ = Step::LevelBox;
}

// Lessons, offers and missions

bool MapLayer::checkInlayGuide() {
    if (!inlayGuideDue_) return false;

    // The ending story faded the menu out, and the lesson starts with it back on screen.
    fadeMenuIn();
    return guide().open_guide_first_inlay(getParent());
}

bool MapLayer::checkArmsOffer() {
    GuideArmsInMap56& guide = *GuideArmsInMap56::SharedManager();
    if (!guide.isMatchMap5Condition() || !MapHelper::isWinCondition(true)) return false;

    // The sequence goes on when the menu comes back after the offer.
    guide.setPendingPop();
    if (LimitedSalesManager::getInstance()->openSalesDialog(GiftPackData::kLimit1)) return true;
    guide.takePendingPop();
    return false;
}

// Serves as a step and is also called by `showWin` once the sequence is over. A player who comes
// straight from the login gets no card game.
bool MapLayer::checkCardGame() {
    const SceneType cameFrom = SceneManager::sharedManager()->getPreSceneType();
    if (cameFrom == SceneType::LoginLoad || !MapHelper::isWinCondition(true)) return false;
    if (!CardData::Instance().canOpenInCurrentMap(MapHelper::fightingID)) return false;

    CardDialog::offer(true, *this);
    return true;
}

bool MapLayer::checkMapTaskTargetDialog() {
    if (MapHelper::isLeagueWarMap()) return false;

    // Reading clears the flag, so one request shows the dialog once. When none is due, a guide
    // that waits for it is released here.
    if (!std::exchange(MapData::instance().showMissionTarget, false)) {
        if (guide().wait_map_dialog()) guide().end_map_dialog(BoxResult::Dismissed);
        return false;
    }

    fadeMenuIn();
    if (MapHelper::fightingID == MapHelper::kMapWorldBossTag) return false;

    // The kind is the number at the start of the map's description: "3" gives kind 3, and text
    // without a leading number gives kind 0.
    const MapTaskTargetDialog::Kind kind{std::atoi(MapHelper::getFightItemData().desc.c_str())};
    return openDialog(MapTaskTargetDialog::create(kind),
                      {.parent = this,
                       .zOrder = kDialogOrder,
                       .delay = kTargetDialogDelay,
                       .onFinish = {this, &MapLayer::finishMapTaskTargetDialog}});
}

void MapLayer::showMissionTargets() {
    // Without the flag, `checkMapTaskTargetDialog` would take its path for a dialog that is not
    // due.
    MapData::instance().showMissionTarget = true;
    checkMapTaskTargetDialog();
}

void MapLayer::finishMapTaskTargetDialog() {
    // The next step runs only in the next frame, so the lines below are finished before it.
    pushPopDialog();
    AnimaHelper::doNotifyShakeAnima(PvEMapMenu::current()->getMiniMapBtn(), false);
    if (guide().wait_map_dialog()) guide().end_map_dialog(BoxResult::Dismissed);
    fingers_->onMissionsSeen();
}

// The end

void MapLayer::showInvisibility() {
    if (player().invisibleRemain <= 0) return;

    // The menu is away only briefly, because `handOverToPlayer` follows in the next frame and
    // brings it back.
    fadeMenuOut();
    if (menu_) menu_->showInvisibleInfo();
    getMapHero()->invisible();
}

void MapLayer::handOverToPlayer() {
    fadeMenuIn();
    // On the map of the second guide, touch is not switched on here.
    if (!guide().is_Guide2_guidemap()) setTouchEnabled(true);
    ground_->checkChildVisible(true);

    // The beaten entity has to start dying before `forgetFoughtEntity` drops the reference to it.
    if (MapItemForHeroAction* beaten = MapData::instance().foughtEntity.get()) beaten->dying();
    forgetFoughtEntity();
}

}  // namespace vh
