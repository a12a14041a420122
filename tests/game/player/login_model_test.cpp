/*
 * Checks the player model by logging in to a test server, changing what the model or its saved
 * slots hold, logging in again and comparing. Each PlayerModel case has its own GameDriver but
 * reads the global player(), so it logs in first, and the latest login decides whose data is
 * there. Two cases pass damaged login replies straight to initiate and ask only that the model
 * gets through them. The others pin rules such as boss healing, the army's limit, entry prices and
 * the refresh of the advertising boxes.
 */
#include <gmock/gmock.h>

#include "config/battle_configs.h"
#include "core/login_state.h"
#include "core/scene/scene_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/saved_slots.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/model_fixture.h"
#include "support/player_login.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerModel : public testing::Test {
protected:
    // Looks up the id that is logged in at the moment of the call, so it belongs after logIn.
    Json::Value storedAccount() { return game.server().account(player().getPlayerId()); }

    GameDriver game;
};

TEST_F(PlayerModel, TheVeteranIsWhatTheServerStores) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 77, "money_max_lv": 1}})"});
    const Json::Value account = storedAccount();

    EXPECT_EQ(player().getHeroType(), ClassType::hero_orc_none);
    EXPECT_EQ(player().getLevel(), 15);
    EXPECT_EQ(player().getZeus(), 77);
    EXPECT_EQ(player().getCoin(), account["player_info"]["money"].asInt());
    // The stored money_max is not the whole limit: with money_max_lv patched to 1, the model's
    // figure must lie above it.
    EXPECT_GT(player().getMaxCoin(), account["player_info"]["money_max"].asInt());
    EXPECT_EQ(player().getPlayerCountry(), account["player_info"]["country"].asString());
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::shooter_none),
              account["soldiers"]["30"]["num_in_hero"].asInt());
    EXPECT_GT(player().getPopulation(), player().getLeadPower());
    EXPECT_GT(player().getPopulationLeft(), 0);
}

TEST_F(PlayerModel, ANewHeroStartsAtLevelOne) {
    logIn(game, {.account = "new", .heroId = 2});

    EXPECT_EQ(player().getHeroType(), ClassType::hero_elf_none);
    EXPECT_EQ(player().getUserName(), "Brenna");
    EXPECT_EQ(player().getLevel(), 1);
    EXPECT_GT(player().getPopulation(), 0);
}

TEST_F(PlayerModel, TheSavedDocumentComesBackButNotToAnotherAccount) {
    logIn(game);
    // This reference is used across both later logins, so the case also relies on the singleton
    // staying the same object while its contents are replaced.
    LocalServer& saved = *LocalServer::Instance();
    saved.setBoss2(true);
    saved.setFightFailCount(3);
    saved.bossInfo[900] = {20, static_cast<double>(player().getServerTime())};
    saved.setNotifyRecruit(20);
    saved.setNotifyRecruit(25);
    SetEquipData::Entries set;
    set[6].setValue(SetEquipInfo::Type::Legend, "", 1, 7);
    SetEquipData::SharedManager()->saveData(9, set, "Rings");
    LayoutData::SharedManager()->saveData(3, {{30, 0, 1, 1}, {20, 0, 0, 0}, {30, 0, 1, 2}}, "Wall");

    logInAgain(game);
    EXPECT_TRUE(saved.getBoss2());
    EXPECT_EQ(saved.getFightFailCount(), 3);
    // Stored with 20 health a moment ago, the boss reads as 100, the least that a fought boss
    // reports.
    EXPECT_EQ(saved.getMapBossCurrentHP(900), 100);
    EXPECT_TRUE(saved.needNotifyRecruit(20));
    EXPECT_FALSE(saved.needNotifyRecruit(25));
    EXPECT_EQ(SetEquipData::SharedManager()->getSetEquips(9), set);
    // The saved cells are flattened into pairs of type and count, the lower type first: one cell
    // of 20 and two of 30 give 20, 1, 30, 2, although a 30 was saved first.
    EXPECT_THAT(TypeCountData::getIntArrayFromArray(LayoutData::SharedManager()->getDatas(3)),
                ElementsAre(20, 1, 30, 2));

    // Read before the next login, after which player() describes the other account.
    const int first = player().getPlayerId();
    player().addProtectTime(500);
    logInAgain(game, "another-device");
    EXPECT_NE(player().getPlayerId(), first);
    EXPECT_EQ(player().protectRemain, 0);
    EXPECT_FALSE(saved.getBoss2());
    EXPECT_THAT(saved.bossInfo, IsEmpty());
    EXPECT_EQ(SetEquipData::SharedManager()->getName(9), "");
    EXPECT_THAT(LayoutData::SharedManager()->getLayout(3), IsEmpty());
}

class MapBosses : public ModelTest {};

TEST_F(MapBosses, RegainATenthOfTheirHealthForEachHourSinceTheFight) {
    const ClassType* boss = ClassType::boss_oneeye_lv1;
    const int full = static_cast<int>(BattleConfigs::sharedConfigs().getClassConfig(boss, 1)->hp);
    // With more than 2000 in full, a quarter is at least 500, well above the floor of 100, so that
    // floor decides only the row that starts from 20.
    ASSERT_GT(full, 2000);
    LocalServer& saved = *LocalServer::Instance();
    // Has to come before the loop, which writes an entry for this boss.
    EXPECT_EQ(saved.getMapBossCurrentHP(boss->id()), full) << "never fought";

    // The expected health is what was left plus a tenth of the full health per hour, held between
    // 100 and full. With 4000 in full and 1000 left, three hours give 1000 + 1200 = 2200, while
    // nine would give 4600 and stop at 4000. A fight dated two hours ahead of the clock heals
    // nothing and takes nothing away.
    const struct {
        int hp;
        double hoursAgo;
        int expected;
    } cases[] = {
        {full / 4, 0, full / 4},
        {full / 4, 0.5, full / 4 + full / 20},
        {full / 4, 3, full / 4 + full * 3 / 10},
        {full / 4, 9, full},
        {0, 12, full},
        {20, 0, 100},
        {full / 4, -2, full / 4},
    };
    for (const auto& [hp, hoursAgo, expected] : cases) {
        // The entry is overwritten for each row, so no row builds on the one before. The time is
        // in seconds, hence the 3600.
        saved.bossInfo[boss->id()] = {hp, getServerTimeInSec() - hoursAgo * 3600};
        EXPECT_EQ(saved.getMapBossCurrentHP(boss->id()), expected) << hp << " " << hoursAgo;
    }
}

/// What the model tells of an account that does not move with the clock, a line for each.
std::vector<std::string> describeAccount() {
    const DataManager& model = player();
    // NothingOfOneAccountReachesTheNext picks lines by position: these five are 0 to 4, the
    // products 5 to 12, PvP 13, the two maps 14 and 15, and the bag tabs 16 to 18. A line inserted
    // before the end shifts the indexes used there.
    std::vector<std::string> lines = {
        HString::format("hero %d level %d xp %d name %s", model.getHeroId(), model.getLevel(),
                        model.getXp(), model.getUserName()),
        HString::format("purse %d/%d zeus %d medal %d", model.getCoin(), model.getMaxCoin(),
                        model.getZeus(), model.getMedal()),
        HString::format("protected %.0f of %.0f, boosts %.0f %.0f %.0f, boss %d",
                        model.protectRemain, model.protectTotal, model.expDoubleRemain,
                        model.recruitBoostRemain, model.summonBossRemain, model.summonBossFid),
        HString::format("bound %d, month card %d, revive %d",
                        static_cast<int>(model.bindList.size()), model.getSeasonPurchaseRemain(),
                        model.getReviveZeus()),
        JsonUtil::toStyledString(model.getPopuSelfNowJo()),
    };
    for (int product = 0; product < 8; ++product) {
        lines.push_back(HString::format("product %d: pet %d, sale %.2f, first coins %d", product,
                                        model.shouldGiftPetWhenPurchase(product),
                                        model.getSales(product),
                                        model.isFirstBuyCoinUsedZeus(product)));
    }
    const LastPvpInfoData& pvp = *model.getPvpInfoData();
    lines.push_back(HString::format("pvp %d retries %d/%d left %d bought %d",
                                    static_cast<int>(pvp.state), pvp.retryTimes, pvp.canRetry,
                                    pvp.remainPlayTimes, pvp.buyPlayTimes));
    // The casts give both maps their common base type, which the braced list needs in order to
    // have a single element type.
    for (const TicketedMap* map : {static_cast<TicketedMap*>(model.getJiaoDouData()),
                                   static_cast<TicketedMap*>(model.getWorldBossData())}) {
        lines.push_back(HString::format("entries %d bought %d", map->enterTimes, map->buyTimes));
    }
    for (const BagTab tab : {BagTab::Equipment, BagTab::Consumables, BagTab::Gems}) {
        lines.push_back(
            HString::format("bag tab %d: %d", static_cast<int>(tab),
                            static_cast<int>(model.getBackpackData()->getTypeArray(tab).size())));
    }
    return lines;
}

TEST_F(PlayerModel, NothingOfOneAccountReachesTheNext) {
    logIn(game);
    logInAgain(game, "second-device");
    // The second account is described while still untouched, to serve as the measure for its later
    // login.
    const std::vector<std::string> second = describeAccount();

    logInAgain(game);
    player().addProtectTime(900);
    player().expDoubleRemain = player().recruitBoostRemain = 300;
    player().bindList[3] = "friend";
    player().setSeasonPurchaseRemain(5000);
    player().addReviveCount();
    player().enableGiftPetWhenPurchase(2, false);
    player().setFirstBuyCoinUsedZeus(1);
    player().getPvpInfoData()->retryTimes = 3;
    player().getJiaoDouData()->enterTimes = 2;
    player().getArmyData()->addRecruitedUnit(ClassType::pikeman_none, 4);
    // A leak could go unnoticed if the description did not show the changed values, so they are
    // first checked to be visible in it.
    const std::vector<std::string> spoilt = describeAccount();
    // Each change shows: the countdowns, bindings, army, two products, PvP and the arena.
    for (const size_t line : {2, 3, 4, 6, 7, 13, 14}) EXPECT_NE(spoilt[line], second[line]) << line;

    logInAgain(game, "second-device");
    EXPECT_EQ(describeAccount(), second);
}

TEST_F(PlayerModel, NoMemberOfTheReplyIsNeededOrTrusted) {
    const Json::Value whole = logIn(game);
    // Nothing is compared afterwards: the case passes if the release, the fill, one update and the
    // population figures all get through.
    const auto fill = [](const Json::Value& reply) {
        SceneManager::sharedManager()->releaseData();
        player().initiate(reply);
        player().update(1);
        player().getPopuSelfNowJo();
    };
    // One of each JSON kind that a reader may not expect: null, a negative number, text, a mixed
    // array and an object with an unknown key.
    const Json::Value strangers[] = {
        {}, -7, "text", JsonUtil::array(1, "a"), JsonUtil::object({{"9", 9}})};

    game.network().setHeld(true);
    for (const std::string& name : whole.getMemberNames()) {
        SCOPED_TRACE(name);
        // A fresh copy for each name keeps the damage to one member at a time. Assigning a
        // stranger below also puts the removed member back.
        Json::Value reply = whole;
        reply.removeMember(name);
        fill(reply);

        for (const Json::Value& stranger : strangers) {
            reply[name] = stranger;
            fill(reply);
        }
    }
}

/// Calls `check` with each value inside `node`, at any depth, in turn removed and of other types.
/// Of siblings that have the same shape, such as a bag's items, only the first is spoilt.
void spoilEach(Json::Value& node, const std::function<void()>& check) {
    static const Json::Value kStrangers[] = {
        {}, -7, "text", JsonUtil::array(1, "a"), JsonUtil::object({{"9", 9}})};

    // The set belongs to this call, so shapes are compared among the children of one node only,
    // not across the whole tree.
    std::set<std::vector<std::string>> shapes;
    const auto spoil = [&](const auto& key) {
        // A copy, not a reference, because the steps below overwrite the value in place and the
        // last one restores it from here.
        const Json::Value sound = node[key];
        // Of three items that all have the members id and num, the first is spoilt and the other
        // two are left out altogether. Objects with one member or none are not compared, so each
        // of those is spoilt.
        if (sound.isObject() && sound.size() > 1 && !shapes.insert(sound.getMemberNames()).second) {
            return;
        }
        SCOPED_TRACE(key);

        // Goes down while the value is still sound; once a stranger has replaced it, its own
        // members would be gone. A plain number or text has nothing inside, which ends the
        // recursion.
        spoilEach(node[key], check);
        for (const Json::Value& stranger : kStrangers) {
            node[key] = stranger;
            check();
        }
        // The lambda is built for both names and indexes, and removeMember takes only a name, so
        // for an index this branch must not be compiled. List elements are replaced but not
        // removed.
        if constexpr (!std::is_integral_v<std::decay_t<decltype(key)>>) {
            node.removeMember(key);
            check();
        }
        // Brings back a removed member too, so that the next key is spoilt in an otherwise whole
        // node.
        node[key] = sound;
    };

    for (const std::string& name : JsonUtil::memberNames(node)) spoil(name);

    // A row is read by position; a list's elements are all alike.
    const int elements = JsonUtil::count(node);
    // A row of eight numbers has positions 0 to 5 spoilt, a list of eight objects only its first.
    // The count is tested before node[0], since indexing a non-const JSON array past its end would
    // add an element.
    const bool isRow = elements > 0 && node[0].isNumeric();
    for (int index = 0; index < std::min(elements, isRow ? 6 : 1); ++index) spoil(index);
}

/// The reply is shared out among the cases, so that each stays short.
class SpoiltReply : public PlayerModel, public testing::WithParamInterface<int> {
public:
    // Used both as the stride through the member names and as the end of the parameter range, so
    // the shares cover each name exactly once. With ten names, share 1 takes 1, 5 and 9.
    static constexpr int kShares = 4;
};

TEST_P(SpoiltReply, NoMemberAtAnyDepthIsNeededOrTrusted) {
    const Json::Value whole = logIn(game);
    const ToleratedError itemsWithoutNames("Missing string");
    game.network().setHeld(true);

    const std::vector<std::string> names = whole.getMemberNames();
    for (size_t index = GetParam(); index < names.size(); index += kShares) {
        // The callback holds this by reference while spoilEach changes it in place, so every check
        // copies the part just as it is spoilt at that moment.
        Json::Value part = JsonUtil::object({{names[index], whole[names[index]]}});
        spoilEach(part, [&] {
            // Of the rest, only what the other members build on: the fill is the slow step.
            Json::Value reply = part;
            for (const char* base : {"hero", "player_info", "inventory"}) {
                // The member under test is passed over, or its sound copy would replace the spoilt
                // one. The comparison is by text, as one side is a std::string.
                if (base != names[index]) reply[base] = whole[base];
            }

            SceneManager::sharedManager()->releaseData();
            player().initiate(reply);
            player().update(1);
            player().getPopuSelfNowJo();
            // Drained in every round, as no game.wait runs between the many fills of this case.
            engine::ReleasePool::drain();
        });
    }
}
INSTANTIATE_TEST_SUITE_P(Login, SpoiltReply, testing::Range(0, SpoiltReply::kShares));

TEST_F(PlayerModel, TheArmyTakesOnlyWhatFits) {
    logIn(game);
    ArmyData& army = *player().getArmyData();
    const ClassType* pikeman = ClassType::pikeman_none;

    // Asks for far more than fits. The two checks on the room left show that the army was filled
    // to the last whole pikeman: there is no overrun, and less room than one more would need.
    army.addWarrior(pikeman, 1000);
    const int full = army.armyUnits[pikeman];
    EXPECT_GE(player().getPopulationLeft(), 0);
    EXPECT_LT(player().getPopulationLeft(), ArmyData::getUnitsStockPopulation({{pikeman, 1}}));

    // None of these three may change the army: recruits wait in a pool of their own, there is no
    // room for another warrior, and a transfer from 20 to itself must neither lose nor double the
    // units.
    army.addRecruitedUnit(pikeman, 5);
    army.addWarrior(pikeman, 1);
    army.transferUnit(20, 20);
    EXPECT_EQ(army.armyUnits[pikeman], full);

    army.unlockUnit(21);
    // The waiting recruits join although the army is full, and with 21 unlocked all pikemen end up
    // as that type. If 40 had fitted, 45 would now stand under pikeman_shield and no entry would
    // be left under the old type.
    army.herobackcamp();
    EXPECT_FALSE(army.armyUnits.contains(pikeman));
    EXPECT_EQ(army.armyUnits[ClassType::pikeman_shield], full + 5);
    EXPECT_TRUE(army.getUnitAttachByClassType(ClassType::pikeman_shield));
}

TEST_F(PlayerModel, ClientAndServerAgreeOnWhatEntriesCost) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 5000}, "pvp": {"state": 3}})"});

    // The order counts, since each purchase raises the price of the next on the same map. Together
    // they cost 1938, which the patched 5000 covers.
    const std::pair<TicketedMap*, int> purchases[] = {{player().getJiaoDouData(), 95},
                                                      {player().getJiaoDouData(), 143},
                                                      {player().getWorldBossData(), 100},
                                                      {player().getWorldBossData(), 400},
                                                      {player().getWorldBossData(), 1200}};
    for (const auto& [map, price] : purchases) {
        const int before = player().getZeus();
        EXPECT_EQ(map->getCurZeusForEnter(), price);
        map->c2s_buyEnterTime();
        // The answer has to be in before the balance is read and the next price is asked for.
        settleRequests(game);
        EXPECT_EQ(before - player().getZeus(), price);
    }

    player().getPvpInfoData()->c2s_buyTimes();
    player().getPvpInfoData()->c2s_PVPNotRetry();
    // This is the client's own balance after the PvP calls too. The login that follows brings the
    // server's, so a price on which the two disagree shows as a difference.
    const int zeus = player().getZeus();
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), 5000 - zeus);
    EXPECT_FALSE(player().getPvpInfoData()->canRetry);
}

TEST_F(PlayerModel, TheAdvertisingBoxesComeBackOnTime) {
    logIn(game);
    PlayInfoData& info = *player().getPlayInfoData();
    info.pushAdsBox();

    const int due = info.getNextRefreshTime();
    // With the clock two seconds short of the refresh, the first wait of one second ends before it
    // and the second wait, of two, passes it.
    player().setServerTime(due - 2);
    player().delayResetAdsBoxData(info.getAdsRedmainToRefreshTime());
    game.wait(1);
    EXPECT_THAT(info.getUsedAdsBoxIds(), ElementsAre(1));

    // Held before the refresh falls due, so the boxes are seen to empty without waiting for the
    // server's answer, while the request is still counted.
    game.network().setHeld(true);
    game.wait(2);
    EXPECT_THAT(info.getUsedAdsBoxIds(), IsEmpty());
    // The refresh is recorded at the time it was due, not at the later moment when the wait ended.
    EXPECT_EQ(info.getLastRefershTime(), due);
    EXPECT_EQ(game.network().count("RefreshAdsbox"), 1);
}

}  // namespace
}  // namespace vh::test
