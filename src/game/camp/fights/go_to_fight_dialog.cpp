/*
 * Builds the fight chooser from one table of choices and starts the fight that is tapped. Widget
 * names and text keys are put together from a choice's short name, so a table row, the document's
 * nodes and the strings have to agree. A tap checks the required map and then branches: player
 * fights go on to CommomUIOperate, the mines change scene here, and the arena and boss rush share
 * goToSpecialMap. Whether the owner is the camp's display is settled once, in init, and steers the
 * later steps.
 */
#include "game/camp/fights/go_to_fight_dialog.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/fights/commom_ui_operate.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/map_entries.h"
#include "ui/dialogs/box_result.h"
#include "ui/effects/anima_helper.h"
#include "ui/notices/toast.h"
#include "ui/style.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;
using namespace MyProtocal;

namespace {

constexpr int kCampPageOfMines = 1;
/// The mine tutorial robs the second listed mine.
constexpr int kTutorialMine = 1;

// Joins the two with an underscore: "pvp" and "node" give "pvp_node".
std::string named(const char* choice, const char* part) {
    return std::string(choice) + "_" + part;
}

}  // namespace

struct GoToFightDialog::Choice {
    Kind kind;
    const char* name;
    int unlockedByMap;
    // Called on the player's data while the choice is being added, to decide whether its badge
    // shows.
    bool (DataManager::*showsNotice)() const;
};

namespace {

// The map that has to be won before each choice opens. addChoice and choose both test it through
// unlockedByMap.
constexpr int kPvpMap = 4;
constexpr int kArenaMap = 9;
constexpr int kMinesMap = 7;
constexpr int kBossRushMap = 14;

}  // namespace

// The flag sits on a singleton that outlives the dialog. Left set, it would make a later player
// fight from the camp put MsgEnterMineFromMap on the blackboard too.
GoToFightDialog::~GoToFightDialog() {
    EventUtil::removeListener(this, kMsg_ReflashPVPInfo);
    CommomUIOperate::getInstance()->startedFromMap = false;
}

bool GoToFightDialog::init(Node* owner) {
    if (!AutoBaseDialog::init()) return false;

    owner_ = owner;
    // Any owner that is not a CampUI counts as the map, and so does null, since a dynamic_cast of
    // null gives null.
    fromMap_ = !dynamic_cast<CampUI*>(owner);
    if (!player().getHasMine()) arrangeWithoutMines();

    // Static because the tap handlers made in addChoice keep a reference to their row and run long
    // after init has returned.
    static const Choice kChoices[] = {
        {Kind::Pvp, "pvp", kPvpMap, &DataManager::showPvpNotify},
        {Kind::Arena, "arena", kArenaMap, &DataManager::showArenaNotify},
        {Kind::BossRush, "boss", kBossRushMap, &DataManager::showBossNotify},
        {Kind::Mines, "mine", kMinesMap, &DataManager::showMineNotify},
    };
    for (const Choice& choice : kChoices) addChoice(choice);

    fillPvpLabel();
    const JiaoDouData& arena = *player().getJiaoDouData();
    setText("arena_label", HString::format(tr("arena_fight"), arena.enterTimes, arena.limitTimes));
    const WorldBossData& rush = *player().getWorldBossData();
    setText("boss_label", HString::format(tr("boss_fight"), rush.enterTimes, rush.limitTimes));

    EventUtil::addListener(this, &GoToFightDialog::onPvpInfoChanged, kMsg_ReflashPVPInfo);
    return true;
}

WidgetLayout* GoToFightDialog::createRootWidget() {
    return loadDocument("dg_goto_scenes");
}

/// The arena and the boss rush move up into the places of the boss rush and the mines.
void GoToFightDialog::arrangeWithoutMines() {
    Node* mines = member<Node>("mine_node");
    Node* boss = member<Node>("boss_node");
    Node* arena = member<Node>("arena_node");

    const Vec2 minesPlace = mines->getPosition();
    // The arena has to take the boss rush's position before that node moves; the other way round,
    // both would land on the mines' place.
    arena->setPosition(boss->getPosition());
    boss->setPosition(minesPlace);
    mines->setVisible(false);
    mines->setScale(0);
}

void GoToFightDialog::addChoice(const Choice& choice) {
    auto* node = member<WidgetLayout>(named(choice.name, "node"));
    node->setTargetSelector({this, [this, &choice](Node*) { this->choose(choice); }});
    getMyPopItemGroup()->addPopItem(node);

    const bool isOpen = MapHelper::isWinforID(choice.unlockedByMap);
    // A closed choice keeps its tap handler and only its picture turns grey, so a tap still
    // reaches choose, which names the map to win.
    if (!isOpen) {
        if (auto* picture = findMember<Sprite>(named(choice.name, "image"))) {
            picture->setColor(ccClorGray);
        }
    }

    Node* badge = member<Node>(named(choice.name, "notify"));
    // The outer parentheses are required, because a call binds more tightly than `.*`.
    badge->setVisible((player().*choice.showsNotice)());
    AnimaHelper::doNotifyShakeAnima(badge, true);

    const std::string title = tr(named(choice.name, "info_title"));
    const std::string text = tr(named(choice.name, "info_descr"));
    // The handler copies both strings, as the locals are gone by the time the button is tapped.
    ScaleButton* info =
        bindButton(named(choice.name, "info_btn"),
                   {this, [title, text] { WarSceneInfoMessageBox::showMessage(title, text); }});
    info->setEnabled(isOpen);
}

void GoToFightDialog::fillPvpLabel() {
    const LastPvpInfoData& pvp = *player().getPvpInfoData();
    // The label shows attempts used, not attempts left: with 5 in total and 3 remaining it gets 2
    // and 5.
    const int total = LastPvpInfoData::getPvpTotalCount();
    setText("pvp_label", HString::format(tr("pvp_fight"), total - pvp.remainPlayTimes, total));
}

Node* GoToFightDialog::getNodeByName(std::string_view name) const {
    return findMember<Node>(name);
}

// Posts the message that fades the camp's interface out; toFadeOut posts its counterpart, so the
// two overrides have to stay paired.
void GoToFightDialog::toFadeIn() {
    AutoBaseDialog::toFadeIn();
    EventUtil::postEvent(Msg_CampFadeOutUI);
}

void GoToFightDialog::toFadeOut() {
    AutoBaseDialog::toFadeOut();
    EventUtil::postEvent(Msg_CampFadeInUI);
}

// The choices

void GoToFightDialog::choose(const Choice& choice) {
    if (!MapHelper::isWinforID(choice.unlockedByMap)) {
        // The boss rush names its map through a string key built from the map unit's name. The
        // others show the bare number, such as 4 for player fights.
        const std::string map =
            choice.kind == Kind::BossRush
                ? tr("map" + MapHelper::getMapUnit(kBossRushMap).name + "_order")
                : std::to_string(choice.unlockedByMap);
        return Toast::showWarning(HString::format(tr("map_open_when"), map));
    }

    switch (choice.kind) {
        case Kind::Pvp: return startPvp();
        case Kind::Arena: return confirmToArena(BoxResult::Ok);
        case Kind::BossRush: return confirmToBossRush(BoxResult::Ok);
        case Kind::Mines: return startMines();
    }
}

void GoToFightDialog::startPvp() {
    // Set before the call, since pvpBtnCallback can run straight through to confirmToPVPCallback,
    // which reads the flag.
    if (fromMap_) CommomUIOperate::getInstance()->startedFromMap = true;
    CommomUIOperate::getInstance()->pvpBtnCallback();
}

// After the label is refreshed, the button is pressed again on the player's behalf, so protection
// and attempts are checked against the new figures.
void GoToFightDialog::onPvpInfoChanged() {
    fillPvpLabel();
    CommomUIOperate::getInstance()->pvpBtnCallback();
}

void GoToFightDialog::startMines() {
    SharedMapManager& board = blackboard();
    if (NewbieGuideMgr::SharedManager()->is_guiding_pet_ming()) {
        const auto& mines = MineDataManage::sharedManager()->getMines();
        // Index 1 needs at least two mines. Returning here, before the first write, leaves no
        // half-set tutorial fight on the blackboard.
        if (std::ssize(mines) <= kTutorialMine) return;

        board.putValue(kFightType, FightingType::MineGuide);
        board.putValue(kMineId, mines[kTutorialMine]->id);
    }
    board.putValue(kCampPage, kCampPageOfMines);

    SceneManager& scenes = *SceneManager::sharedManager();
    const bool inCamp = scenes.getCurrentSceneType() == SceneType::Camp;
    scenes.runScene(SceneType::Mine, inCamp ? TransitionType::AirShip : TransitionType::Common);
    if (fromMap_) board.putValue(MsgEnterMineFromMap, true);
}

void GoToFightDialog::confirmToArena(BoxResult result) {
    if (result == BoxResult::Ok) goToSpecialMap(MapHelper::kMilitaryCompeTag, false);
}

void GoToFightDialog::confirmToBossRush(BoxResult result) {
    if (result == BoxResult::Ok) goToSpecialMap(MapHelper::kMapWorldBossTag, true);
}

void GoToFightDialog::goToSpecialMap(int mapId, bool isBossRush) {
    // The filter takes the id as text. When it refuses, the dialog stays open and no map changes.
    if (!OutlineItem::filterSpecialMaps(std::to_string(mapId))) return;

    if (fromMap_) return MapHelper::changeMap(mapId, {0, 0}, true);

    // Without a current camp display nothing is opened, and the dialog is not faded out either.
    CampUI* hud = CampUI::current();
    if (!hud) return;
    hud->openSpecialMap(isBossRush ? CampUI::SpecialMap::BossRush : CampUI::SpecialMap::Arena);
    toFadeOut();
}

// The information box

WarSceneInfoMessageBox* WarSceneInfoMessageBox::showMessage(const std::string& title,
                                                            const std::string& text) {
    return open<WarSceneInfoMessageBox>(title, text);
}

bool WarSceneInfoMessageBox::init(const std::string& title, const std::string& text) {
    // The texts are set only once the base has been set up successfully.
    if (!AutoBaseMessageBox::init()) return false;

    setText("title", title);
    setText("description", text);
    return true;
}

}  // namespace vh
