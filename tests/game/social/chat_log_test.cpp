/*
 * Checks the chat's log without any chat window: JSON lines go in, and the tests look at the
 * records that come out. The fixture's message builds a line, and add puts it into the log and
 * hands back the typed record. The tests cover which lines are taken and how they are worded, how
 * the log is trimmed or replaced by a history, and what a later change to a line may touch. Time
 * comes in twice, as the age of a line when it arrives and as the seconds given to update.
 */
#include "game/social/model/chat/chat_log.h"

#include "game/items/equipment/item_equip.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_share_records.h"
#include "game/social/social_fixture.h"

namespace vh::test {
namespace {

class ChatLogTest : public SocialTest {
protected:
    // The age puts the line's dt that many seconds before the server's present time, so a test can
    // make a line old without moving a clock. The seq becomes the record's msgId.
    static Json::Value message(int seq, int type, std::string_view params = "{}", int age = 0) {
        return JsonUtil::object({{"channelType", 3},
                                 {"seq", seq},
                                 {"msgType", type},
                                 {"dt", player().getServerTime() - age},
                                 {"from", kWren},
                                 {"fromPlayer", json(R"({"hero_name": "Wren", "hero_id": 1})")},
                                 {"params", json(params)}});
    }

    // Gives null both when the log refuses the line and when the record is of another type. It
    // counts on the log putting a new record at the end of its list.
    template <class Record>
    std::shared_ptr<Record> add(const Json::Value& message) {
        return log.add(message) ? std::dynamic_pointer_cast<Record>(log.records.back()) : nullptr;
    }

    ChatLog log;
};

TEST_F(ChatLogTest, WordsTheServersAnnouncements) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {110, R"({"level": 12})", "has reached level 12."},
        {131, R"({"rank": 3})", "took place 3 in the arena."},
        {10, R"({"cmd": "changeLeader", "name": "%d"})", "%d now leads the league."},
        {10, R"({"cmd": "other"})", ""},
        {136, "{}", "Our next opponent is none. Prepare for war!"},
        {138, R"({"opp_league": {"name": "Crows"}})", "We have won the war against Crows!"},
        {4711, "{}", ""},
    };
    // An unknown type or cmd is still taken, with an empty text. The name "%d" must come out as it
    // went in, so names may not be read as formats.
    for (const auto& [type, params, text] : cases) {
        ASSERT_TRUE(log.add(message(1, type, params))) << type;
        EXPECT_EQ(log.records.back()->content, text);
    }
}

TEST_F(ChatLogTest, LeavesOutWhatIsOver) {
    Json::Value otherChannel = message(1, 0);
    otherChannel["channelType"] = 2;

    // In turn: a channel that isn't the league's or the world's, a type that is not shown, a call
    // for help and a share that have expired, and a call with 60 seconds to go that is 61 seconds
    // old.
    for (const Json::Value& each :
         {otherChannel, message(1, 134), message(1, 4, R"({"expired": true})"),
          message(1, 133, R"({"expired": true})"),
          message(1, 5, R"({"info": {"remain_time": 60}})", 61)}) {
        EXPECT_FALSE(log.add(each)) << JsonUtil::toFastString(each);
    }
}

TEST_F(ChatLogTest, KeepsTheNewestHundredAndTakesHistoryInReverse) {
    // Adding doesn't trim, update does: of 130 lines the first 30 go, and 31 is then the oldest.
    // The held pointer keeps the dropped record alive, so that contains can be asked about it.
    for (int seq = 1; seq <= 130; ++seq) log.add(message(seq, 0));
    const ChatRecordPtr shownInARow = log.at(0);
    EXPECT_TRUE(log.update(0));
    EXPECT_EQ(log.at(0)->msgId, 31);
    EXPECT_FALSE(log.contains(shownInARow.get()));

    EXPECT_FALSE(log.replace(Json::Value()));
    // A history comes newest first and is turned round, so that 8 ends up last. It takes the place
    // of the whole list, while a null value is refused and changes nothing.
    EXPECT_TRUE(log.replace(JsonUtil::array(message(8, 0), message(7, 0))));
    EXPECT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.lastMsgId(), 8);
}

TEST_F(ChatLogTest, ARequestFadesOutOnceItIsFullOrOld) {
    const char* open = R"({"apply_popu": 4, "apply_max_popu": 10})";
    const auto filled = add<ChatRequest>(message(1, 2, open));
    // A request lasts 7200 seconds, that one included; at 7201 it is too old. A full one, 10 of
    // 10, ends likewise. Both fade during update and leave the list only when the fade is over,
    // here by 2.6 seconds.
    const auto justInTime = add<ChatRequest>(message(2, 2, open, 7200));
    const auto tooOld = add<ChatRequest>(message(3, 2, open, 7201));

    EXPECT_FALSE(log.alter(message(9, 2, "{}")));
    EXPECT_TRUE(log.alter(message(1, 2, R"({"apply_popu": 10, "apply_max_popu": 10})")));
    log.update(0.5f);
    EXPECT_EQ(filled->getOpacity(), 191);
    EXPECT_FALSE(tooOld->isValid());

    log.update(2.1f);
    EXPECT_EQ(log.records, std::vector<ChatRecordPtr>{justInTime});
}

TEST_F(ChatLogTest, ChangesReachOnlyWhatTheyCarry) {
    const auto skill = add<ChatLeagueSpellSpeedupData>(
        message(1, 5, R"({"info": {"total_time": 600, "remain_time": 500}})", 100));
    // The remaining time was fixed when the line came: 500 less its age of 100 makes 400. The
    // change brings two helpers, and its own remain_time is passed over.
    log.alter(message(1, 5, R"({"helpers": {"1": 1, "2": 1}, "info": {"remain_time": 1}})"));
    EXPECT_EQ(skill->helperCount, 2);
    EXPECT_EQ(skill->remainTime, 400);

    const auto share = add<ChatShareWarReportData>(message(2, 133, R"({"record_id": 5})"));
    log.alter(
        message(2, 133, R"({"liked_count": 1, "liked_players": [{"name": "A", "player_id": 1}]})"));
    EXPECT_TRUE(share->isFavorited(1));
    // The second 3 is not counted again, and only the newest five likers stay: 1 to 5 fill the
    // list, and 6 pushes out 1, so 2 stands first.
    for (const int id : {2, 3, 3, 4, 5, 6}) share->addFavoritor(id, "B");
    EXPECT_EQ(share->likers.front().playerId, 2);
    EXPECT_EQ(share->recordId, 5);

    const auto work = add<ChatSpeedUpData>(message(3, 4, R"({"type": 1})"));
    // The expired flag keeps a line from being added, but in a change it doesn't end a record that
    // already stands.
    log.alter(message(3, 4, R"({"type": 2, "expired": true})"));
    EXPECT_TRUE(work->isValid());
}

TEST_F(ChatLogTest, ACallForHelpShowsItsItemIfThereIsOne) {
    // The record is made whether or not its item can be: the lambda reads the item straight from
    // it, and null means that the help type and the info fit no item.
    const auto itemOf = [&](int helpType, const std::string& info) {
        const std::string params =
            R"({"type": )" + std::to_string(helpType) + R"(, "info": )" + info + "}";
        return add<ChatSpeedUpData>(message(1, 4, params))->item;
    };
    const std::string weapon = R"({"item_type": )" + std::to_string(item_id::kWeapon) +
                               R"(, "look_id": 1, "color": 2, "level": 9, "gem": 301})";

    const auto decorated = std::dynamic_pointer_cast<ItemEquip>(itemOf(3, weapon));
    ASSERT_TRUE(decorated);
    EXPECT_EQ(decorated->state, ItemEquip::EQUIP_STATE::Decorating);
    EXPECT_EQ(decorated->gem, 301);
    EXPECT_TRUE(itemOf(8, weapon));
    EXPECT_EQ(itemOf(2, R"({"item_type": 303})")->level, 3);
    EXPECT_TRUE(itemOf(5, R"({"suit_id": 1, "sub_id": 1})"));
    EXPECT_TRUE(itemOf(9, R"({"soldier_id": 20})"));

    // A weapon under help type 2, an unknown suit, no soldier named, and an unknown soldier: each
    // gives a call without an item.
    EXPECT_FALSE(itemOf(2, weapon));
    EXPECT_FALSE(itemOf(5, R"({"suit_id": 77, "sub_id": 1})"));
    EXPECT_FALSE(itemOf(9, "{}"));
    EXPECT_FALSE(itemOf(10, R"({"soldier_id": 4711})"));
}

}  // namespace
}  // namespace vh::test
