#include <gmock/gmock.h>

#include "config/class_type.h"
#include "core/scene/scene_manager.h"
#include "engine/services/user_defaults.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/player/create_hero/create_hero_layer.h"
#include "game/player/create_hero/create_name_board.h"
#include "game/player/create_hero/race_hero.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"

namespace vh::test {
namespace {

/// Logs in, and leaves the tutorial fight as its last round does.
CreateHeroLayer* arriveAtTheCampFire(GameDriver& game) {
    waitForScene(game, SceneType::Fight);
    SceneManager::sharedManager()->runScene(SceneType::CreateHero, TransitionType::Common);
    waitForScene(game, SceneType::CreateHero);
    game.waitForKey("enter_select");
    return game.find<CreateHeroLayer>();
}

void start(GameDriver& game) {
    game.startServer("new");
    launchWithStandIns(game, {SceneType::Fight, SceneType::Map});
}

void tapHero(GameDriver& game, Race race) {
    game.tap(RaceHero::pointOf(race) + engine::Vec2(0, 50));
}

void openNameBoard(GameDriver& game) {
    game.tapKey("ensure_hero");
    game.waitUntil([&game] { return game.waitFor<engine::EditBox>()->isEditing(); },
                   "the keyboard");
}

SCREEN_TEST(Journey, CreateHero) {
    start(game);
    waitForScene(game, SceneType::Fight);

    // An earlier account of the device holds the name that the player wants.
    game.server().patchAccount(player().getPlayerId(),
                               JsonUtil::parse(R"({"hero": {"name": "Mira"}})").value());
    game.java().define(kJavaHelperClass, "getMacAddress", [] { return std::string("other"); });
    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);

    const CreateHeroLayer* layer = arriveAtTheCampFire(game);
    game.wait(1);
    game.screenshot("login/create_hero_guide");

    // The guide's mask takes the first touch.
    const Race first = layer->getSelectedRace();
    tapHero(game, first == Race::Orc ? Race::Undead : Race::Orc);
    EXPECT_EQ(layer->getSelectedRace(), first);
    game.waitUntilGone<GuidePumkinSpine>();

    tapHero(game, Race::Elf);
    game.waitForKey("elf_login_des");
    game.wait(1);
    game.screenshot("login/create_hero");

    // Spaces of any script make no name, nor does one with a control character inside, which
    // would show as nothing or as a box: the board says so, and asks the server nothing.
    openNameBoard(game);
    // Each is three characters, which the box keeps, the last one's before the name.
    const std::pair<const char*, const char*> unfit[] = {
        {"   ", "nickname_cannot_be_null"},
        {"\u3000\u3000\u3000", "nickname_cannot_be_null"},
        {"M\u0081i", "name_with_control_character"},
        {"\u00a0 \u3000", "nickname_cannot_be_null"}};
    for (const auto& [typed, said] : unfit) {
        SCOPED_TRACE(testing::PrintToString(std::string(typed)));
        game.type(std::string(typed) + "\n");
        game.waitForKey(said);
        if (said == std::string("name_with_control_character")) {
            game.screenshot("login/create_hero_unfit_name");
        }
        EXPECT_EQ(game.network().count("CreateHero"), 0);
        game.waitUntil([&game, said] { return !game.showsKey(said); }, "the toast's end");
        game.tap(game.find<engine::EditBox>());
        if (typed != std::end(unfit)[-1].first) game.type("\b\b\b");
    }

    game.type("mira");
    game.wait(4);
    game.screenshot("login/create_hero_name");
    game.type("\n");
    game.waitForKey("user_name_exist");
    game.wait(1);
    game.tap(game.find<MyMessageBox>()->getCloseBtn());

    game.tap(game.waitFor<engine::EditBox>());
    // Twelve characters fit, the three spaces among them, which the game trims as the server does.
    game.type("belle the Bold\n");
    waitForScene(game, SceneType::Map);
    EXPECT_EQ(game.network().last("CreateHero").body["name"], "mirabelle");

    EXPECT_EQ(player().getHeroType(), ClassType::hero_elf_none);
    EXPECT_EQ(player().getUserName(), "mirabelle");
    EXPECT_EQ(game.server().account(player().getPlayerId())["hero"]["name"], "mirabelle");
    EXPECT_TRUE(engine::UserDefaults::instance().getBool("existingUser"));
}

TEST(HeroCreation, EveryRaceShowsAllItsSpellsAndOutfits) {
    GameDriver game;
    start(game);
    const CreateHeroLayer* layer = arriveAtTheCampFire(game);
    game.tap(engine::Vec2(5, 5));

    for (const Race race : kRaces) {
        tapHero(game, race);
        std::set<int> looks;
        for (int press = 0; press < 12; ++press) {
            game.tapKey("fastion_show");
            looks.insert(layer->getHero(race)->getLookId());
            game.wait(1);
            if (press == 5) game.screenshot(std::string("login/demo_") + wordOf(race));
        }
        EXPECT_EQ(looks.size(), 12u);
        EXPECT_EQ(layer->getHero(race)->getLookId(), 61);
    }

    // The elf's victim does not stay a pig when she is interrupted.
    const Skeleton* victim = layer->getHero(Race::Undead)->getSkeleton();
    game.waitUntil([victim] { return !victim->isVisible(); }, "the pig");
    tapHero(game, Race::Orc);
    EXPECT_TRUE(victim->isVisible());
}

TEST(HeroCreation, AReplyWithoutAHeroEndsTheLogin) {
    GameDriver game;
    game.network().reply("CreateHero", JsonUtil::object({{"ack_code", 3}}));
    start(game);
    arriveAtTheCampFire(game);
    game.tap(engine::Vec2(5, 5));

    // Closing the board brings the choice back.
    openNameBoard(game);
    game.tap(engine::Vec2(5, 5));
    game.waitUntilGone<CreateNameBoard>();

    openNameBoard(game);
    game.type("Mira\n");
    game.waitFor<NetworkErrBox>();
    EXPECT_FALSE(engine::UserDefaults::instance().getBool("existingUser"));
}

}  // namespace
}  // namespace vh::test
