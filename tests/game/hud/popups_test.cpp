/*
 * Plays through the small overlays of the HUD: button and description popups, the speech bubble,
 * the spell chooser and the speed-up box. A test opens an overlay, lets the game run, then taps,
 * types the back key or feeds in a platform reply, and checks what closed and what was called.
 * Handlers are lambdas that write to locals of the test, so a counter or string shows how often
 * and in what order they ran.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "core/my_protocal.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;

Node* addThing(GameDriver& game, Vec2 position) {
    Node* thing = ResourceDataHelper::createSpirte(image_ui_item_soul_big);
    thing->setPosition(position);
    game.scene()->addChild(thing);
    return thing;
}

// Both corners are compared in world coordinates, so the place of the parents counts too. A box
// that just touches the edge is still on the screen.
bool isOnScreen(const Node* node) {
    const Rect box = node->getWorldBoundingBox();
    const Vec2 far = box.origin + Vec2(box.size.width, box.size.height);
    return box.origin.x >= 0 && box.origin.y >= 0 && far.x <= UIHelper::getVisibleWidth() &&
           far.y <= UIHelper::getVisibleHeight();
}

SCREEN_TEST(Popups, StayOnTheScreenAndCloseAtATouchElsewhere) {
    logIn(game);
    const float right = UIHelper::getVisibleWidth() - 90;
    int sold = 0;
    const auto sell = MyWidgetLayer::Handler::unbound([&] { ++sold; });

    // Without buttons there is nothing to show, so no popup may become the current one.
    PopItemBtns::showBtnsPop(addThing(game, {80, 100}), {});
    EXPECT_FALSE(PopItemBtns::current());

    PopItemBtns::showBtnsPop(addThing(game, {80, 100}),
                             {{"Sell", sell}, {"Use", {}}, {"Info", {}}});
    PopItemDesc::showDescPop(addThing(game, {right, 580}), "Soldier Soul",
                             "Raises a troop's level.");
    // Asked for while the first description is still up, so its text must not appear below.
    PopItemDesc::showDescPop(addThing(game, {480, 100}), "", "One is enough.");
    UnitInfoPopup::getInstance()->show(ClassType::orge_none->id(), {440, 60, 80, 130},
                                       game.scene());
    game.wait(0.5f);

    EXPECT_FALSE(game.showsText("One is enough."));
    EXPECT_TRUE(isOnScreen(game.find<PopItemDesc>()) && isOnScreen(game.find<PopItemBtns>()));
    game.screenshot("hud/popups");

    Node* button = game.findText("Sell");
    game.tap(button);
    EXPECT_EQ(sold, 1);
    game.waitUntilGone<PopItemDesc>();

    // The touch elsewhere starts the closing, and a tap where Sell stands must not sell again. The
    // button's box is still read here, so this has to precede the wait for its removal.
    game.tap(Vec2(600, 400));
    game.tap(button->getWorldBoundingBox().center());
    game.waitUntilGone<PopItemBtns>();
    EXPECT_EQ(sold, 1);
}

TEST(SpeechBubble, SpeaksOnceForATagAndThenGoes) {
    GameDriver game;
    Node* scene = game.showEmptyScene();
    UnitInfoPopup* bubble = UnitInfoPopup::getInstance();
    const Rect speaker{400, 100, 80, 130};

    bubble->show(7, speaker, scene, "First");
    // The same tag has just spoken, so the first text has to stay.
    bubble->show(7, speaker, scene, "Second");
    game.wait(1);
    EXPECT_TRUE(game.showsText("First"));

    // The last argument lets a tag speak again.
    bubble->show(7, speaker, scene, "Forced", false, true);
    game.waitForText("Forced");
    game.waitUntilGone<UnitInfoPopup>(4);

    // The tag is new, but the message is looked up by its low 16 bits: 0x10007 asks for 7.
    bubble->show(0x10000 + 7, speaker, scene);
    game.waitForText("Missing Message for 7");

    for (const ClassType* troops : ClassType::getUnitClassTypeArray()) {
        EXPECT_FALSE(UnitInfoPopup::getInfo(troops->id()).starts_with("Missing")) << troops->name();
    }
}

SCREEN_TEST(SpellChooser, AnswersATapOnASpellButNotOnAnEmptyCell) {
    logIn(game);
    const auto& book = player().getSpellData()->getRaceSpells();
    int chosen = 0;
    auto* chooser = MyPopView::create(
        MyPopView::ChoiceHandler::unbound([&](const SpellInfo& spell) { chosen = spell.id; }));
    chooser->setData({book[0], book[1], book[2]});
    chooser->setPosition(480, 400);
    openDialog(chooser);
    game.wait(0.5f);
    game.screenshot("hud/spell_chooser");

    // Three spells fill cells 0 to 2, so cell 4 is there to be tapped but holds nothing.
    game.tap(chooser->getSelectGrid()->viewAt(4));
    EXPECT_FALSE(chooser->isClosing());

    game.tap(chooser->getSelectGrid()->viewAt(1));
    game.waitUntilGone<MyPopView>();
    EXPECT_EQ(chosen, book[1]->id);
}

SCREEN_TEST(SpeedUpBox, AnswersTheWayThatWasTaken) {
    logIn(game);
    std::string taken;
    const auto open = [&] {
        IdentifyingSpeedupMsgBox::showMessage(37, BoxCallback::unbound([&] { taken += "share "; }),
                                              BoxCallback::unbound([&] { taken += "pay "; }));
        game.wait(0.5f);
    };

    open();
    game.screenshot("hud/speed_up_box");
    game.tapKey("speed_up_box_share");
    // A failed share leaves the box open and calls nothing, so the same button can be tapped
    // again.
    game.javaCallback(MyProtocal::kPlatFbShare, "error", "user cancelled");
    game.wait(0.5f);
    EXPECT_FALSE(game.showsText("user cancelled"));

    game.tapKey("speed_up_box_share");
    game.javaCallback(MyProtocal::kPlatFbShare, "success");
    game.waitUntilGone<IdentifyingSpeedupMsgBox>();

    open();
    // The back key closes the box without either callback.
    game.backKey();
    game.waitUntilGone<IdentifyingSpeedupMsgBox>();

    open();
    game.tapText("37");
    game.waitUntilGone<IdentifyingSpeedupMsgBox>();
    // One string records both callbacks, so it also proves that the failed share and the back key
    // added nothing.
    EXPECT_EQ(taken, "share pay ");
}

}  // namespace
}  // namespace vh::test
