/*
 * Runs both directions of soldier donation between league members. `donate` asks the server for
 * the league's open requests, and the reply rebuilds the request list, takes in mailed soldiers,
 * refreshes the chat and then tells the caller whether the player can give. `postDonateRequest`
 * changes the local counts at once and undoes them if the server says that the player is no longer
 * in the league. Soldiers who leave or arrive go onto the blackboard for the marching display.
 */
#include "game/social/model/donate_helper.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_ops.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/map_data.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/notices/loading_layer.h"

namespace vh {
namespace {

enum class QueryCode { NotInLeague = LeagueManager::kNotInLeague, Listed = 46 };

/// Of one soldier; 0 for a class that cannot be recruited.
int populationOf(const ClassType* type) {
    const UnitRecruitConfig* config =
        type ? ItemConfigs::sharedConfigs().getRecruitConfig(type) : nullptr;
    return config ? config->getPopu() : 0;
}

// Adds to a pack that has not been fetched yet, so the soldiers of an earlier call are not lost.
// The pack is stored before the event goes out, so a listener finds it there.
void showMarching(const UnitCounts& units, const char* key, const char* event) {
    auto pack = blackboard().getAndRemoveValue<DonateUnitPack>(key);
    for (const auto& [type, count] : units) pack.push_back({type, count});

    blackboard().putValue(key, pack);
    EventUtil::postEvent(event);
}

void confirmArrivals(const UnitCounts& arrived, int roomLeft) {
    AsynchManager::Instance()->flush();
    MapData::instance().sync();
    showMarching(arrived, MyProtocal::kFetch_UnitType, MyProtocal::Msg_Fetch_Finished);

    Json::Value soldiers = JsonUtil::object();
    // JSON object keys are strings, so the class id is converted: three soldiers of class 105
    // become "105": 3. These are the classes in which they arrived, which can differ from the
    // mailed ones.
    for (const auto& [type, count] : arrived) soldiers[std::to_string(type->id())] = count;
    Request(NetParams::kHandleMailOps)
        .addOperation({{"op", MailOp::TakeSoldiers},
                       {"population_league", roomLeft},
                       {"soldier_list", soldiers}})
        .commit();

    if (player().getInCampStatus() != HeroData::InCampStatus::Away) {
        player().getArmyData()->herobackcamp();
    }
}

/// For a request that takes no more from the player, though it may from others.
void markExhausted(ChatRequest& request, const DonateSoldierData& data) {
    request.valid = !data.shouldHide();
    request.donateCount = data.times;
}

}  // namespace

DonateHelper* DonateHelper::getInstance() {
    static DonateHelper helper;
    return &helper;
}

// Giving

void DonateHelper::donate(std::shared_ptr<ChatRequest> request, Answer onAnswer) {
    // A second call before the reply replaces the request and the callback of the first, since
    // both are kept in the one instance.
    request_ = std::move(request);
    onAnswer_ = std::move(onAnswer);
    postQueryRequest();
}

void DonateHelper::postQueryRequest() {
    showWaitOverlay();
    Request(NetParams::kShowApplySoldierInfo)
        .commit({this, &DonateHelper::onRequestCompleted}, false);
}

void DonateHelper::onRequestCompleted(const Reply& reply) {
    hideWaitOverlay();

    if (reply.code<QueryCode>() == QueryCode::NotInLeague) {
        onAnswer_("you_are_not_in_this_league");
        leagues().leaveMyLeague();
    }
    // This also ends the case above, once the caller has been told and the league left. For any
    // other code but `Listed`, `onAnswer_` is not called.
    if (reply.code<QueryCode>() != QueryCode::Listed) return;

    DonateSoldierManager& requests = *DonateSoldierManager::getInstance();
    requests.resetDonateRequests();
    for (const Json::Value& each : JsonUtil::elements(reply, "apply_list")) {
        requests.addRequestFromJson(each);
    }
    requests.refresh();

    dealDonateMails(reply["donate_mails"]);
    // Must come before `findRefusal`, which reads the chat's records after they have been checked
    // against the rebuilt list.
    chat().refreshDonateStatus();
    onAnswer_(findRefusal());
}

const char* DonateHelper::findRefusal() const {
    // The request as the league's chat has it now: a new link brings the history again while the
    // league is asked, as new records. One that the league no longer has was closed by
    // `refreshDonateStatus`.
    const auto listed =
        request_ ? std::dynamic_pointer_cast<ChatRequest>(chat().findChatDataById(request_->msgId))
                 : nullptr;
    const auto data = listed ? listed->getDonateData() : nullptr;
    if (!data) return "no_donate_request";
    if (data->canDonate()) return nullptr;

    markExhausted(*listed, *data);
    return "can_not_donate";
}

bool DonateHelper::canDonate(const ChatRequest& request, const ClassType* type) {
    const auto data = request.getDonateData();
    if (!type || !data || !data->canDonate()) return false;

    const UnitCounts& available = player().getArmyData()->getAvailableCampUnits();
    // `contains` guards `at`. The soldier must fit whole: with 18 of 20 taken, one of population 2
    // is accepted and one of 3 is not.
    return std::ranges::count(data->candidates, type->id()) > 0 && available.contains(type) &&
           available.at(type) > 0 && data->applyMaxPopu - data->applyPopu >= populationOf(type);
}

void DonateHelper::postDonateRequest(ChatRequest& request, const ClassType* type,
                                     Callback<void()> onPutOut) {
    if (!canDonate(request, type)) return;

    showMarching({{type, 1}}, MyProtocal::kDonate_UnitType, MyProtocal::Msg_Donate_Finished);

    const int population = populationOf(type);
    const auto data = request.getDonateData();
    // The counts change before the reply, so that `canDonate` checks a further gift against them.
    // What is added here is what the callback takes off again on a refusal.
    ++data->times;
    data->applyPopu += population;
    request.applyPopu += population;
    player().getArmyData()->donateSoldier(type, 1);

    // A member put out of the league meanwhile is refused: the soldier never left, and comes back.
    const auto answered = [type, population, data, asked = &request, msgId = request.msgId,
                           onPutOut](const Reply& reply) {
        const bool putOut = reply.code() == LeagueManager::kNotInLeague;
        if (putOut) {
            player().getArmyData()->takeBackDonated(type, 1);
            --data->times;
            data->applyPopu -= population;
            // A record that the history has brought again counts what the server counted.
            const ChatRecordPtr shown = chat().findChatDataById(msgId);
            // `asked` is a bare pointer and its record may be gone by now, so it is dereferenced
            // only if the chat holds that same record under the id.
            if (shown.get() == asked) {
                asked->applyPopu -= population;
                asked->donateCount = data->times;
            }
        }
        EventUtil::postEvent(MyProtocal::Msg_SyncData);
        if (!putOut || !leagues().isInLeague()) return;
        leagues().reportPutOut();
        onPutOut();
    };
    Request(NetParams::kDonateSoldier, {{"obj_id", request.senderId},
                                        {"soldier_id", type->id()},
                                        {"num", 1},
                                        {"population", player().getPopulationLeft()}})
        .set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .commit(ReplyCallback::unbound(answered));

    // Closes the request for this player right after his last gift, without waiting for the reply.
    if (!data->canDonate()) markExhausted(request, *data);
}

// Receiving

void DonateHelper::dealDonateMails(const Json::Value& mails) {
    int room = player().getLeaguePopulationMax() - player().getLeaguePopulation();
    UnitCounts arrived;

    for (const Json::Value& mail : JsonUtil::elements(mails)) {
        const ClassType* type = getRecievedSoldier(JsonUtil::getInt(mail, "soldier_id"));
        const int population = populationOf(type);
        // A soldier without a usable class has population 0; skipping him also keeps the division
        // below from dividing by zero.
        if (population < 1) continue;

        // With room 7, five mailed soldiers of population 3 give min(5, 2) = 2, and a room of 1 is
        // left for the next mail. Without room the count falls below 1 and the mail is passed
        // over.
        const int count = std::min(JsonUtil::getInt(mail, "num"), room / population);
        if (count < 1) continue;

        room -= count * population;
        player().getArmyData()->addLeagueSoldier(type, count);
        arrived[type] += count;
    }
    if (!arrived.empty()) confirmArrivals(arrived, room);
}

// The category of the class id picks one of the player's own unit lines, so it is checked against
// the number of lines before it serves as an index. If the grades match, the soldier keeps his
// class; otherwise he becomes the class that the player has in that line.
const ClassType* DonateHelper::getRecievedSoldier(int classId) {
    const int line = UnitOpenConfig::getCategory(classId);
    if (line < 0 || line >= ArmyData::kLineCount || !ClassType::Get(classId)) return nullptr;

    const int ownId = player().getArmyData()->getUnitLines()[line];
    const bool sameGrade = UnitOpenConfig::getGrade(ownId) == UnitOpenConfig::getGrade(classId);
    return ClassType::Get(sameGrade ? classId : ownId);
}

}  // namespace vh
