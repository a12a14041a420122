/*
 * Fetches a recorded battle from the server and starts the replay scene with it. Each request puts
 * up a wait overlay, which its callback takes down first. A usable reply is written to the shared
 * blackboard and to the static fields of ReplayController before the scene is run, so all of it
 * has to be set before play. Player battles and league battles come by separate requests and fill
 * in different keys.
 */
#include "game/social/mail/replay_viewer_helper.h"

#include "assets/strings/localized_string.h"
#include "battle/replay/replay_data.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/replay/replay_controller.h"
#include "game/items/item_base.h"
#include "game/player/model/war_report_data.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace MyProtocal;

namespace {

constexpr int kWaitSeconds = 35;
/// A record of this type is the player's attack; any other, a defence.
constexpr int kAttackRecord = 1;

SceneType runningScene() {
    const MyScene* scene = SceneManager::sharedManager()->getCurrentScene();
    // With no scene running, the camp is taken as the answer.
    return scene ? scene->getSceneType() : SceneType::Camp;
}

/// Whether the reply holds a battle; if not, the player hears so.
bool holdsBattle(const Reply& reply) {
    // Two codes have to be zero: the reply's own and the one inside its data. A request that went
    // through may still report that there is no battle.
    if (reply.code() == 0 && reply.get<int>("data", "code") == 0) return true;
    // One of any other code holds none either, and the player hears so rather than nothing.

    Toast::showWarning(tr("replay_not_exist"));
    return false;
}

void play() {
    SceneManager::sharedManager()->runScene(SceneType::Replay, TransitionType::Common);
}

}  // namespace

ReplayViewerHelper* ReplayViewerHelper::getInstance() {
    static ReplayViewerHelper helper;
    return &helper;
}

void ReplayViewerHelper::viewReplay(int recordId, int senderId) {
    // The ids are kept in the shared helper because postQueryRequest reads them from there. A
    // later call overwrites them.
    recordId_ = recordId;
    senderId_ = senderId;
    postQueryRequest();
}

void ReplayViewerHelper::postQueryRequest() {
    showWaitOverlay(kWaitSeconds);
    Request(NetParams::kGetPVPRecordInfo, {{"record_id", recordId_}, {"sender_id", senderId_}})
        .tag("ReplayViewerHelper")
        .commit({this, &ReplayViewerHelper::onRequestCompleted});
}

void ReplayViewerHelper::viewLeagueReplay(int recordId) {
    showWaitOverlay(kWaitSeconds);
    Request(NetParams::kLBRecord, {{"record_id", recordId}})
        .tag("LeagueReplayViewerHelper")
        .commit({this, &ReplayViewerHelper::onLeagueRequestCompleted});
}

void ReplayViewerHelper::onRequestCompleted(const Reply& reply) {
    // The overlay comes down before the reply is judged, so a failed one does not leave it up.
    hideWaitOverlay();
    if (!holdsBattle(reply)) return;

    const Json::Value& data = reply["data"];
    // A reply without a type counts as an attack.
    const int type = JsonUtil::getInt(data, "record_type", kAttackRecord);
    WarReportData report;
    report.fromJson(JsonUtil::member(data, "record_data"), type == kAttackRecord);

    SharedMapManager& board = blackboard();
    board.putValue(kScene, runningScene());
    // A report without a replay puts an empty JSON value here, not a null pointer to follow.
    board.putValue(kAttach, report.replay ? report.replay->ToJson() : Json::Value());
    board.putValue(kFightRate, report.star);
    board.putValue(kFightWinOrLost, report.isWin);
    if (type != kAttackRecord) board.putValue(kFightReplayRevert, true);
    board.putValue(kFightReplayFromPVP, true);
    if (report.isMineReport) board.putValue(kFightReplayFromReport, true);
    board.putValue(kFightShare, true);

    // The old amounts have to be cleared before the new ones are set. This also keeps a defence,
    // which sets no zeus, from showing what an earlier replay left.
    ReplayController::clearBonus();
    ReplayController::s_coin = report.amountOf(Reward::kCoin);
    ReplayController::s_medal = report.amountOf(Reward::kMedal);
    // The zeus that a raid won, which its result showed too; a defence tells of none.
    if (report.isAttack) ReplayController::s_zeus = report.amountOf(Reward::kZeus);
    play();
}

void ReplayViewerHelper::onLeagueRequestCompleted(const Reply& reply) {
    hideWaitOverlay();
    if (!holdsBattle(reply)) return;

    const Json::Value& record = reply["data"]["record_data"];
    const int stars = JsonUtil::getInt(record, "star");
    SharedMapManager& board = blackboard();
    board.putValue(kScene, SceneType::Map);
    board.putValue(kAttach, JsonUtil::member(record, "record"));
    board.putValue(kFightRate, stars);
    // The result is drawn from the stars alone: 0 is a loss, and 1 or more is a win.
    board.putValue(kFightWinOrLost, stars > 0);
    board.putValue(kFightReplayFromMap, true);
    board.putValue(kFightShare, true);

    // No amounts are set afterwards, so a league replay starts with the bonus cleared.
    ReplayController::clearBonus();
    play();
}

}  // namespace vh
