/*
 * Plays the advice board through three clips: in, standing with its text, and out. An
 * arrange-phase call builds a board and brings it in; a battle-phase call reuses that board, sends
 * it out and lets update bring it back with the new text. The arrange call therefore has to come
 * first, and without a live board the battle call does nothing. stayGone_ tells update whether a
 * finished exit is final.
 */
#include "game/battle_ui/boards/battle_tip_borad.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "engine/base/scheduler.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/war_helper.h"
#include "game/map/model/map_helper.h"
#include "ui/layout/ui_helper.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLastTaughtMap = 3;
/// Over the field: on a wide screen the board reaches over the wall.
constexpr int kBoardZ = BattleRenderLayer::kEffectZ;
constexpr float kTextWidth = 440;
constexpr float kEntryDelay = 0.5f;
/// Between the board's two appearances.
constexpr float kInterlude = 1;

bool isOnTaughtMap() {
    const int map = MapHelper::fightingID;
    // Winning map 3 ends the lessons on the earlier maps as well, so playing one of them again
    // shows no advice.
    return map >= MapHelper::kFirstMap && map <= kLastTaughtMap &&
           !MapHelper::isWinforID(kLastTaughtMap);
}

}  // namespace

BattleTipBorad* BattleTipBorad::Instance() {
    static BattleTipBorad instance;
    return &instance;
}

BattleTipBorad::BattleTipBorad() {
    Scheduler::get().scheduleUpdate(this);
}

void BattleTipBorad::showNormol(Node* parent, int tipId, bool arrangePhase) {
    // After the reset, update and battle-phase calls do nothing until an arrange-phase call builds
    // a new board.
    if (tipId == kNoTip || !isOnTaughtMap()) return board_.reset();

    show(parent, HString::format(arrangePhase ? "arrange_%d" : "battle_%d", tipId), arrangePhase);
}

void BattleTipBorad::showBoss(Node* parent, int tipId, bool arrangePhase) {
    if (!isOnTaughtMap()) return board_.reset();

    // Map 3 with tip 1 gives the key BOSS_arrange_map3_1 or BOSS_battle_map3_1.
    const char* pattern = arrangePhase ? "BOSS_arrange_map%d_%d" : "BOSS_battle_map%d_%d";
    show(parent, HString::format(pattern, MapHelper::fightingID, tipId), arrangePhase);
}

void BattleTipBorad::showPVPSetLayout(Node* parent) {
    show(parent, "pvp_setlayout", true);
}

void BattleTipBorad::show(Node* parent, const std::string& key, bool arrangePhase) {
    if (arrangePhase) createBoard(*parent);
    if (!board_) return;

    stayGone_ = arrangePhase;
    // The text changes before the old board has left, but play hides the label during the exit, so
    // the swap is not seen.
    label_->setString(tr(key));
    play(arrangePhase ? born_ : disappear_);
}

void BattleTipBorad::createBoard(Node& parent) {
    Skeleton* board = SkeletonFactory::sharedManager()->createSkeleton(spine_ui_war_battleTipBorad);
    board_ = board;
    if (!board) return;

    born_ = board->createAnimationPlayer(SkeletonFactory::kBornAni);
    stand_ = board->createAnimationPlayer(SkeletonFactory::kStandAni, true);
    disappear_ = board->createAnimationPlayer("disappear");
    delay_ = kEntryDelay;

    const Size size = board->getSize();
    const Vec2 place(size.width / 2 + WarHelper::kLeftWallOffset / 2 + 10,
                     WarHelper::battleEngineYToScreenY(6.2f));
    board->setPosition(place);
    parent.addChild(board, kBoardZ);

    label_ = MyLabel::create("", 20, true, kTextWidth, TextAlignment::Center);
    label_->setColor(ccClorWhiteGray);
    label_->setPosition(0, size.height / 2);
    board->addChild(label_, 1);
}

void BattleTipBorad::disappear() {
    // A battle-phase call leaves this false, and update would then bring the board back after the
    // exit.
    stayGone_ = true;
    if (board_) play(disappear_);
}

void BattleTipBorad::play(AnimationPlayer* player) {
    // A null player leaves update idle.
    current_ = player;
    label_->setVisible(player == stand_);
    if (player) player->restart();
}

void BattleTipBorad::update(float dt) {
    if (!board_ || !current_) return;
    // With frames of 0.25 s, the entry delay of 0.5 s uses up two frames and the clip starts to
    // move on the third.
    if (delay_ > 0) {
        delay_ -= dt;
        return;
    }
    // True means that the clip is still running; past this line it has ended.
    if (current_->update(dt)) return;

    if (current_ == born_) {
        play(stand_);
    } else if (!stayGone_) {
        // The clip is rewound now but moves only after the pause of 1 s; it then leads to stand_
        // as on the first entry.
        delay_ = kInterlude;
        play(born_);
    }
}

}  // namespace vh
