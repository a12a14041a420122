/*
 * Runs a camp on the map, the player's own or an enemy's, from its tent and fire to the boards on
 * its roof and what happens when the hero stops there. init() builds the skeleton and, for an
 * enemy, the arrow; the boss, league war and tip calls then hang their boards through addBoard().
 * update() drives the animations, finishes a level-up effect and settles the league war plate
 * afresh. A finished effect posts an event that init() subscribed to, and that event reveals the
 * trial board. League war, world boss and group boss maps each take their own branches, chosen
 * through MapHelper.
 */
#include "game/map/buildings/map_camp.h"

#include <algorithm>
#include <optional>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/tmx_objects.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/configs_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/map_hero.h"
#include "game/map/markers/menu_room.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_operations.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boards/boss_board.h"
#include "game/map_ui/boards/league_war_boards.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "game/social/model/salary_manager.h"
#include "ui/effects/anima_helper.h"
#include "ui/layout/ui_helper.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

/// The player has no camp to go home to before this map is won.
constexpr int kHomecomingMap = 3;
// Serves both as the formation level of a camp without a boss and as the id meaning that the
// player is engaged with no world boss.
constexpr int kNoBoss = -1;

constexpr int kBoardOrder = 3;
constexpr float kArrowHeight = 150;
/// Clear of his sign.
constexpr float kArrowHeightOverBoss = 260;
/// Between a board and the arrow's tip over it.
constexpr float kArrowGap = 4;
constexpr float kLockScale = 0.7f;
constexpr Size kTipCell(63, 58);

bool isOnWorldBossMap() {
    return MapHelper::fightingID == MapHelper::kMapWorldBossTag;
}

bool isLockedInLeagueWar(int campId) {
    return LeagueWarDataManage::sharedManager()->isLockedForThisCamp(campId);
}

// The icons come back in the order they are drawn, left to right. Salary adds one of two pictures,
// never both, so the list holds three at most and is empty when nothing waits.
std::vector<const char*> newsFromHome() {
    std::vector<const char*> icons;
    if (player().isRecruitFinish()) icons.push_back("maptiparmy");
    if (player().isIdentifyFinish()) icons.push_back("maptipdetify");
    if (player().canGainSalary()) {
        icons.push_back(SalaryManager::isWalletFull() ? "maptipmoneymax" : "maptipmoney");
    }
    return icons;
}

Node* makeTipBubble(const std::vector<const char*>& icons) {
    // The bubble grows by one cell per icon: three icons make it 189 wide, with their positions at
    // x 31, 94 and 157.
    const Size size(kTipCell.width * static_cast<float>(icons.size()), kTipCell.height);
    Node* bubble = UIHelper::createBoard("maptipbackground", {30, 30, 1, 1}, size);

    Vec2 place(31, 29);
    for (const char* name : icons) {
        Sprite* icon = Sprite::createWithFrameName(name);
        icon->setPosition(place);
        bubble->addChild(icon);
        place.x += kTipCell.width;
    }

    Sprite* arrow = Sprite::createWithFrameName("maptipbackgroundarrow");
    // Half the arrow's height is taken off so that, placed by its centre, its top edge reaches 3
    // units into the bubble and leaves no gap between the two.
    arrow->setPosition(size.width / 2, 3 - arrow->getHeight() / 2);
    bubble->addChild(arrow, 1);
    return bubble;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the arrow
// and the level-up effect, and a unique_ptr needs the complete type to destroy what it owns.
MapCamp::MapCamp() = default;
MapCamp::~MapCamp() = default;

// False means there is no skeleton or no looping animation. update() uses player_ without a check,
// so a camp whose init() failed must not be updated.
bool MapCamp::init(const Rect& rect, bool isEnemy, bool isFallen) {
    isEnemy_ = isEnemy;
    isFallen_ = isFallen;
    setIsEnable(!isFallen);

    MapCampBase::init(isEnemy ? MapItemType::enemycamp : MapItemType::camp, rect);
    if (!addSkeleton(spine_map_camp)) return false;

    for (const char* name : {"flag", "symble"}) {
        // The same skeleton serves both sides: attachment 0 is the enemy's picture and 1 the
        // player's own. A bone missing from the skeleton is skipped.
        if (Bone* bone = skeleton_->findBone(name)) bone->setAttachIndex(isEnemy ? 0 : 1);
    }
    player_ = playLooping(SkeletonFactory::kDefaultAni);

    if (isEnemy) {
        if (isFallen) setOnFire();
        arrow_ = std::make_unique<MapItemArrow>(this, kArrowHeight);
        arrow_->changeRed();
    }
    if (isEnemy && isOnWorldBossMap()) {
        initLockCamp();
        // The padlock is made hidden and stays so until addBossTrialBoard() knows which boss
        // stands here. initLockCamp() reads the skeleton's position, so it has to come after
        // addSkeleton().
        lock_->setVisible(false);
    }

    EventUtil::addListener(this, &MapCamp::onMsg_showBossBoard, MyProtocal::kMsgShowBossBoard);
    return player_ != nullptr;
}

void MapCamp::setOnFire() {
    const auto addChimney = [this](const ResourceData& record, float height, int zOrder) {
        const AnimatedSkeleton chimney =
            playMapSkeleton(record, SkeletonFactory::kDefaultAni, true);
        // An effect that cannot be loaded is left out, and chimneys_ then holds only those that
        // update() can advance. isBurning() is read from the same list.
        if (!chimney.skeleton) return;

        chimney.skeleton->setScale(MapHelper::isLeagueWarMap() ? 1.5f : 0.8f);
        chimney.skeleton->setPosition(getWidth() / 2, getHeight() * height);
        addChild(chimney.skeleton, zOrder);
        chimneys_.push_back(chimney);
    };

    // Both orders are negative, which draws them behind the camp's other children, with the smoke
    // one step behind the fire.
    addChimney(spine_sp_catchfire, 0.8f, -100);
    addChimney(spine_ui_sp_blacksmoke, 0.9f, -101);
}

void MapCamp::addBoard(Node* board) {
    UIHelper::addNodeAt(this, board, Anchor::kBottom, kBoardOrder);
    // The height is set after the node is added, replacing the one the anchor gave, so that the
    // board's foot rests on the top edge of the camp's box.
    if (board) board->setPositionY(getHeight());
}

void MapCamp::update(float dt) {
    MapCampBase::update(dt);
    player_->update(dt);
    for (const AnimatedSkeleton& chimney : chimneys_) chimney.player->update(dt);
    if (arrow_) arrow_->update(dt);

    if (bossBoard_) {
        bossBoard_->setVisible(!isFallen_);
        bossBoard_->update(dt);
    }
    // The effect is destroyed only once its own update() has returned false, never from inside it.
    // The pointer is then empty, so the finish runs once per level-up.
    if (levelUp_ && !levelUp_->update(dt)) leveUpfinish();
    keepPlateClearOfMenu();
}

// The hero's arrival

void MapCamp::onHeroStop() {
    MapCampBase::onHeroStop();

    // The order of these checks matters. A locked league war camp ignores the hero whichever side
    // holds it, an enemy's camp is a fight on any map, and the league war is ruled out before the
    // homecoming test, since a friendly camp there shows its holder instead of leading home.
    if (MapHelper::isLeagueWarMap() && isLockedInLeagueWar(getID())) return;
    if (isEnemy_) return attack();
    if (MapHelper::isLeagueWarMap()) return viewOwner();
    if (MapHelper::isWinforID(kHomecomingMap)) return goHome();

    refuseOverMap(tr("now_have_no_own_camp"));
}

void MapCamp::attack() {
    MapHelper::switch2FightAt(getID(), convertToWorldSpace(getAnchorPointInPoints()));
    MapData::instance().showMissionTarget = true;
}

void MapCamp::viewOwner() const {
    const auto camp = LeagueWarDataManage::sharedManager()->getLeagueMapItemData(getID());
    // A camp with no league war record opens nothing.
    if (camp) HeroViewerHelper::getInstance()->viewPlayerFormation(camp->playerId);
}

void MapCamp::goHome() {
    reportMapMission(MapTaskType::BackToCamp, 1);
    SoundManager::sharedManager()->playMapSfx(MapSfx::EnterHome);

    MapData& map = MapData::instance();
    map.getHeroData()->setVPosition({}, false);
    // The return is queued before sync() is called, and the go-home mark is set on the hero only
    // after it.
    map.addOpList(Operation(MapOp::ReturnToCamp));
    map.sync();
    map.getHeroData()->setGoHome(true);

    // The note is on the blackboard before the scene change starts, so it is already there when
    // the camp scene runs.
    blackboard().putValue(MyProtocal::kGoHomeInfo, 1);
    SceneManager::sharedManager()->runScene(SceneType::Camp, TransitionType::Common);
}

void MapCamp::showTip() {
    if (MapHelper::isLeagueWarMap()) return;

    // The old bubble goes first, so repeated calls never stack bubbles, and a call with no news
    // left simply clears it.
    removeChildByTag(kTipTag);
    const std::vector<const char*> icons = newsFromHome();
    if (icons.empty()) return;

    Node* bubble = makeTipBubble(icons);
    bubble->setTag(kTipTag);
    addBoard(bubble);
    AnimaHelper::doNotifyShakeAnima(bubble, false);
}

// Bosses

void MapCamp::findBoss() {
    // Both fields are cleared before the search, so a camp whose record is gone or holds no boss
    // does not keep the result of an earlier call.
    bossType_ = nullptr;
    bossFormationLevel_ = kNoBoss;
    const TmxServerObject* record = MapHelper::findMapObject(getID());
    if (!record) return;

    for (const int id : record->formationIds) {
        const auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(id);
        // Formation ids without a layout are passed over, and the first boss formation decides;
        // later ones are not looked at.
        if (!layout || !layout->isBossFormation()) continue;

        bossFormationLevel_ = layout->getFormationLeve();
        bossType_ = BattleLayout::getBossTypeFromFormationLevel(bossFormationLevel_);
        return;
    }
}

void MapCamp::showBoss() {
    findBoss();
    if (!bossType_) return;

    // The arrow is raised for each kind of boss map before the branches below part, from 150 to
    // 260.
    if (arrow_) arrow_->setPosition({getWidth() / 2, kArrowHeightOverBoss});
    if (isOnWorldBossMap()) return addBossTrialBoard();

    removeChildByTag(kTipTag);
    if (MapHelper::fightingID == MapHelper::kMapGroupBossTag) return addGroupBossBoard();

    // A boss named by the fight's item data is the one shown on the sign, and the formation's boss
    // is the fallback. bossType_ itself is not changed, so getBossType() still reports the
    // formation's.
    const ClassType* named = ClassType::Get(MapHelper::getFightItemData().boss_type);
    auto* board = create<BossBoard>();
    board->setData({named ? named : bossType_, 1});
    bossBoard_ = board;
    addBoard(board);
}

void MapCamp::addGroupBossBoard() {
    if (isFallen_) return;

    const Json::Value& states = MapData::instance().tables().bossStates;
    // With a list of states, a camp missing from it counts as 0. With no list at all, the boss is
    // shown as unhurt.
    const int unlisted = states.isArray() ? 0 : BossBoardGvE::kUnhurt;

    auto* board = create<BossBoardGvE>();
    board->setData({bossType_, 1}, JsonUtil::asInt(MapTables::entry(states, getID()), unlisted));
    addBoard(board);
}

void MapCamp::addBossTrialBoard() {
    // Two separate locks meet here. The padlock tells that the player is engaged with another
    // boss, while isBossLocked_ comes from the trial board and governs getDesc() and parseJson().
    if (lock_) lock_->setVisible(!canFightThisBossInBossRush());

    auto* board = create<BossTrialBoard>();
    board->setData(bossFormationLevel_);
    isBossLocked_ = !board->isUnlocked();
    trialBoard_ = board;

    // A boss who has just grown shows his board only after the effect.
    const bool isGrowing = blackboard().getValue<int>(MyProtocal::kMsgBossLevelUp, -1) != -1;
    trialBoard_->setVisible(!isGrowing && !isFallen_);
    addBoard(trialBoard_);
}

bool MapCamp::canFightThisBossInBossRush() const {
    if (!isOnWorldBossMap()) return true;

    const int engaged = player().getWorldBossData()->getFightBossTypeID();
    // With no engagement every boss may be fought; with boss 7 engaged, only the camp whose boss
    // has id 7 answers true. A camp without a boss is refused while any engagement lasts.
    return engaged == kNoBoss || (bossType_ && engaged == bossType_->id());
}

void MapCamp::getDesc(std::string& name, std::string& description) const {
    // Both texts are left as the caller passed them unless the boss is locked. The description's
    // key carries the boss's id, so id 12 reads "bossmap_12_dis".
    if (!isLockBoss()) return;

    name = tr("bossmap_901_name");
    description = tr(HString::format("bossmap_%d_dis", bossType_->id()));
}

void MapCamp::parseJson(Json::Value& army) const {
    if (!bossType_ || !isOnWorldBossMap() || isLockBoss()) return;

    // The keys of the army are class ids written as text. Only entries of boss classes are
    // overwritten, with the level from the player's world boss data; ordinary units keep their
    // values.
    for (const std::string& key : JsonUtil::memberNames(army)) {
        const ClassType* unitClass = ClassType::Get(std::atoi(key.c_str()));
        if (unitClass && unitClass->isBoss()) {
            army[key] = player().getWorldBossData()->getBossLevelByType(unitClass);
        }
    }
}

void MapCamp::levelUp() {
    levelUp_ = std::make_unique<MapLevelUpEffect>(*this);
}

void MapCamp::leveUpfinish() {
    levelUp_.reset();
    if (MapLayer::_currentInstance) MapLayer::_currentInstance->pushPopDialog();
    // The event goes out after the effect is gone and reaches every listening camp, so each one
    // that stands and has a trial board shows it.
    EventUtil::postEvent(MyProtocal::kMsgShowBossBoard);
}

void MapCamp::onMsg_showBossBoard() {
    if (!trialBoard_ || isFallen_) return;

    trialBoard_->setVisible(true);
    trialBoard_->runAction(fadeIn(0.1f));
}

// The league war

void MapCamp::initLockCamp() {
    lock_ = Sprite::createWithFrameName("ui_locker");
    lock_->setPosition(skeleton_->getPosition());
    lock_->setScale(kLockScale);
    addChild(lock_);
}

void MapCamp::showLeagueWarBriefBoard() {
    // A locked camp gets no plate, so warPlate_ stays null and keepPlateClearOfMenu() has nothing
    // to move.
    if (isLockedInLeagueWar(getID())) return;

    auto* board = create<LeagueWarBriefBoard>(getID());
    addBoard(board);
    warPlate_ = board;
    if (board) warPlateHome_ = board->getPosition();
    // At its usual height the arrow would cover the holder's name, as it would a boss's sign.
    if (arrow_ && board) {
        // The arrow only ever moves up from its usual height. A camp 100 high with a board of 60
        // gives 164, which is used; 80 and 40 give 124, and the arrow stays at 150.
        const float overBoard = getHeight() + board->getContentSize().height + kArrowGap;
        arrow_->setPosition({getWidth() / 2, std::max(kArrowHeight, overBoard)});
    }
}

// Measures against the plate's present place, so the caller must have put the plate back home and
// checked that it exists. Nothing is returned without a hero or without an overlap.
std::optional<Rect> MapCamp::heroUnderPlate(const MapGround& ground) const {
    const MapHero* hero = ground.getMapHero();
    if (!hero) return std::nullopt;

    const Rect marked = hero->getMarkedRect();
    // The rectangle is carried from the ground's space to the camp's by two opposite corners,
    // which also takes in any difference of scale between them.
    const Vec2 low = convertToNodeSpace(ground.convertToWorldSpace(marked.origin));
    const Vec2 high =
        convertToNodeSpace(ground.convertToWorldSpace({marked.maxX(), marked.maxY()}));
    const Rect figure(low, Size(high.x - low.x, high.y - low.y));
    if (!menu_room::overlap(warPlate_->getBoundingBox(), figure)) return std::nullopt;
    return figure;
}

void MapCamp::keepPlateClearOfMenu() {
    MapGround* ground = MapBoard::_currentGround.get();
    if (!warPlate_ || !ground) return;

    // The menu is drawn over the map, as over the boards, which keep clear of it the same way.
    warPlate_->setPosition(warPlateHome_);
    const Rect seen = ground->getWinRect();
    const Vec2 low = convertToNodeSpace(ground->convertToWorldSpace(seen.origin));
    const Vec2 high = convertToNodeSpace(ground->convertToWorldSpace({seen.maxX(), seen.maxY()}));
    const Rect window(low, Size(high.x - low.x, high.y - low.y));

    // The plate of a camp whose tent is out of the window, or hidden by the menu, is hidden too:
    // on its roof its edge would show past the menu or the window's edge, and pushed into sight it
    // would name empty ground. The tent is the figure, not the camp's box, which reaches below it
    // and leaves the roof out.
    std::vector<Rect> parts = menu_room::partsInSight(*this);
    const Size size = skeleton_->getSize();
    const Rect tent(skeleton_->getPositionX() - size.width / 2, skeleton_->getPositionY(),
                    size.width, size.height);
    warPlate_->setVisible(!menu_room::hides(parts, tent, window));
    // A plate out of sight stays where it is, so that none gathers at the window's edges.
    if (!warPlate_->isVisible() || !menu_room::overlap(warPlate_->getBoundingBox(), window)) {
        return;
    }

    // The hero who stands at the camp, as after his attack on it, would cover the start of its
    // plate and its stars: the plate stands aside, beside his head, and keeps clear of him as of
    // the menu.
    if (const std::optional<Rect> hero = heroUnderPlate(*ground)) {
        const Rect plate = warPlate_->getBoundingBox();
        // The plate moves away from the side on which the hero's centre lies. With the hero at 10
        // to 50 and the plate at 30 to 130, the shift is 50 + 4 - 30 = 24, and the plate starts at
        // 54, clear of him by the gap.
        const float aside = hero->center().x < plate.center().x
                                ? hero->maxX() + kArrowGap - plate.minX()
                                : hero->minX() - kArrowGap - plate.maxX();
        warPlate_->setPositionX(warPlate_->getPositionX() + aside);
        // From here on the hero counts as one more obstacle, so dodging the menu does not push the
        // plate back over him.
        parts.push_back(*hero);
    }
    menu_room::placeClearOf(*warPlate_, window, std::move(parts),
                            [&window](Node& plate, const Rect& rest) {
                                // When the space left is the whole window, the plate is not pulled
                                // inside, so one that merely crosses the window's edge keeps its
                                // place on the roof.
                                if (!(rest == window)) menu_room::keepInside(plate, rest);
                            });
}

bool MapCamp::canFightThisPlayerInLeagueWar() {
    static bool answer = false;
    answer = !answer;
    return answer;
}

}  // namespace vh
