/*
 * Checks bars, badges, buttons and description panels by their widths, positions and texts, and
 * takes two screenshots of them. A test that needs the screen makes a `GameDriver` and opens a
 * `Stage` on it, which empties the scene, loads the picture groups and offers slots of a known
 * size to put widgets in. The test then lets game time pass with the driver's waits and reads the
 * same nodes again. `addBars` and `addBadges` only fill the board for the gallery screenshot.
 */
#include <gmock/gmock.h>

#include <set>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "support/screen_test.h"
#include "ui/badges/avatars.h"
#include "ui/badges/circle_counter.h"
#include "ui/badges/player_name.h"
#include "ui/badges/pumpkin_score.h"
#include "ui/badges/xp_level.h"
#include "ui/bars/number_animation_helper.h"
#include "ui/bars/progress_bar.h"
#include "ui/bars/switch_progress.h"
#include "ui/lists/descr_panel.h"
#include "ui/notices/toast.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/rect_cost_button.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

using namespace engine;

/// A board that fills the screen, with the pictures of a game in progress.
class Stage : public MyWidgetLayer {
public:
    static Stage* open(GameDriver& game) {
        game.showEmptyScene();
        // The groups are loaded before the stage is made, so the widgets that a test puts on it
        // find their pictures.
        for (const char* group : {"common", "war"})
            ResourceLoader::sharedLoader()->loadGroup(group);

        auto* stage = game.show(create<Stage>());
        UIHelper::setUIBoardBackground50(stage);
        return stage;
    }

    // Gives the node back with its own type, so that a setter of that type can be chained to the
    // call.
    template <class T>
    T* put(T* node, float x, float y) {
        node->setPosition(x, y);
        addChild(node);
        return node;
    }

    // An empty node that lends a bar its size. The expected widths below follow from the default
    // of 180: a bar at half its maximum is 90 wide.
    Node* slot(float x = 0, float y = 0, Size size = {180, 20}) {
        Node* node = put(create<Node>(), x, y);
        node->setContentSize(size);
        return node;
    }
};

TEST(Bars, AreCutAtTheirValue) {
    GameDriver game;
    Stage* stage = Stage::open(game);

    // The second number is a loss within the first. 75 less 25 leaves 50 of 100, so the bar is 180
    // * 0.50 = 90 wide, and the margin behind it reaches to 75, which is 180 * 0.75 = 135.
    MultiProgress* bar =
        MultiProgress::addToParent(stage->slot(), image_ui_hp, &image_ui_hpbk, 100);
    bar->setValue(75, 25);
    EXPECT_EQ(bar->getBarSprite()->getWidth(), 90);
    EXPECT_EQ(bar->getMarginSprite()->getWidth(), 135);
    EXPECT_TRUE(game.showsText("-25"));

    // A value over the maximum is cut to the full width: 150 of 100 gives 180, not 270.
    bar->setValue(150, 0);
    EXPECT_EQ(bar->getBarSprite()->getWidth(), 180);

    // A reversed bar keeps to the right end. 25 of 100 is 45 wide, so it stands at 180 - 45 = 135.
    bar->setIsReverse(true);
    bar->setCur(25);
    EXPECT_EQ(bar->getBarSprite()->getPositionX(), 135);

    // With a maximum of 0 there is no ratio to take, and the bar must come out empty whatever its
    // value.
    bar->setMax(0);
    bar->setCur(5);
    EXPECT_EQ(bar->getBarSprite()->getWidth(), 0);
}

TEST(Bars, ALossFadesAndANumberRollsToExactlyItsTarget) {
    GameDriver game;
    Stage* stage = Stage::open(game);

    FadeProgress* health =
        FadeProgress::addToParent(stage->slot(), image_ui_hp, &image_ui_hpbk, 100);
    // The first value sets the level to fall from, and the second makes the loss. After 0.4
    // seconds the bar is at 180 * 0.6 = 108, while the margin still marks the old 100 at about
    // 180.
    health->setValue(100);
    health->setValue(60);
    game.wait(0.4f);
    EXPECT_NEAR(health->getBarSprite()->getWidth(), 108, 0.01);
    EXPECT_NEAR(health->getMarginSprite()->getWidth(), 180, 1);

    // The fraction is dropped, so 42.7 is kept as 42. A second is enough for the margin to fade to
    // nothing.
    health->setValue(42.7f);
    game.wait(1);
    EXPECT_EQ(health->getCur(), 42);
    EXPECT_NEAR(health->getMargin(), 0, 0.001);

    Node* icon = stage->slot();
    MyNumber* number = stage->put(MyNumber::create("", 20), 0, 0);
    number->setNumber(0);
    // After 1.5 seconds the roll from 0 to 1000 is about halfway. The tolerance of 30 allows for
    // the steps between frames.
    NumberAnimationHelper::setNumber(icon, 0.5f, number, 1000);
    game.wait(1.5f);
    EXPECT_NEAR(number->getValue(), 500, 30);

    // A new target given in the middle of a roll takes over from the old one. The text must end at
    // exactly 490, without overshoot, and the icon at the scale of 0.5 that was passed in.
    NumberAnimationHelper::setNumber(icon, 0.5f, number, 490);
    game.wait(2);
    EXPECT_EQ(number->getString(), "490");
    EXPECT_EQ(icon->getScaleX(), 0.5f);
}

TEST(Badges, OnlyAPlainCountryCodeReachesThePath) {
    // A code is taken when a number other than 0 and an underscore stand before it, as in "1_de".
    // A missing number, an empty code or one with path characters falls back to "alian", so the
    // text can't lead to another folder.
    const std::pair<const char*, const char*> cases[] = {
        {"1_de", "de"},  {"7_zh-TW", "zh-TW"}, {"0_de", "alian"},      {"", "alian"},
        {"de", "alian"}, {"1_", "alian"},      {"1_../../x", "alian"},
    };
    for (const auto& [text, code] : cases) EXPECT_EQ(PlayerName::parseCountry(text), code) << text;
}

TEST(Badges, AHeadIdlesThroughAllOfItsAnimations) {
    GameDriver game;
    Stage::open(game);
    // Until a hero type is set there is nothing to hit.
    HeroAvatarUI avatar;
    EXPECT_FALSE(avatar.hitTest({}));

    avatar.setHeroType(GlobalType::hero_orc, true);
    std::set<int> seen;
    // The avatar is stepped by hand, one second at a time, for long enough that each animation
    // comes up. A set is sorted, so the order in which they played doesn't matter, but a missing
    // or a fourth index fails the test.
    for (int second = 0; second < 2000; ++second) {
        avatar.update(1);
        seen.insert(avatar.getAnimationIndex());
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2));
}

TEST(Buttons, ExplainThemselvesWhileHeldOrOnceVisible) {
    GameDriver game;
    Stage* stage = Stage::open(game);
    auto* button = RectNotifyButton::createWithImage(image_ui_bag, RectButton::ButtonType::Small);
    button->setPosition(60, 60);
    button->setButtonInfo("Your bag");
    stage->addButtonToSelf(button);

    // The press is held, not tapped: the bubble must be absent at first, there after half a
    // second, and gone on release.
    game.press({60, 60});
    EXPECT_FALSE(game.showsText("Your bag"));
    game.wait(0.5f);
    EXPECT_TRUE(game.showsText("Your bag"));
    // The button is near the left edge, so a bubble centred on it could run off the screen.
    EXPECT_GE(ButtonInfoPopup::getInstance()->getWorldBoundingBox().minX(), 0);
    game.release();
    EXPECT_FALSE(game.showsText("Your bag"));

    // The delay of 1 second runs out while the button is hidden. The bubble must wait rather than
    // be lost, then show once the button is visible and go away by itself.
    button->setVisible(false);
    button->showInfo("Something new", 1);
    game.wait(2);
    EXPECT_FALSE(game.showsText("Something new"));
    button->setVisible(true);
    game.waitForText("Something new", 5);
    game.waitUntilGone<ButtonInfoPopup>(6);

    // Nor while a toast shows, which stands where a bubble from the top row would hang.
    Toast::showWarning("Not now");
    // Even a delay of 0 gives way to the toast. The request is kept, and the bubble comes without
    // another call when the toast has gone.
    button->showInfo("Later", 0);
    game.wait(1);
    EXPECT_TRUE(game.showsText("Not now"));
    EXPECT_FALSE(game.showsText("Later"));
    game.waitForText("Later", 10);
    EXPECT_FALSE(game.showsText("Not now"));
}

void addBars(Stage& stage) {
    MultiProgress* mana = MultiProgress::addToParent(stage.slot(60, 560), image_ui_mana, 100);
    mana->labelPosition = 0.3f;
    mana->setCur(70);

    auto* health =
        FadeProgress::addToParent(stage.slot(280, 560), image_ui_hp, &image_ui_hpbk, 100);
    // Two values in a row give the bar a loss of 45 to draw.
    health->setValue(100);
    health->setValue(55);

    MyProgress* task = MyProgress::addToParent(stage.slot(500, 560), image_ui_process_yellow, 5);
    task->labelPosition = 0.4f;
    task->setProgressInfo("4/5");
    task->setCur(4);

    auto* loading = stage.put(create<SwitchProgress>(400.f), 60, 500);
    loading->setAnchorPoint(Anchor::kLeft);
    loading->setValue(0.7f);
    loading->setTip("Loading");
    // The width follows the value: 400 * 0.7 = 280. 0.7 has no exact float, hence the comparison
    // with a tolerance.
    EXPECT_FLOAT_EQ(loading->getWidth(), 280);
}

void addBadges(Stage& stage) {
    stage.put(CircleCounter::create(), 60, 400)->setData(12);
    stage.put(XpLevel::create(), 120, 400)->setLevel(27);
    stage.put(NewPumkinScore::create(2), 190, 400);
    stage.put(PumpikScore::create(), 420, 420)->setScore(1);
    stage.put(create<UnitAvatar>(UnitAvatar::AvatarType::Middle, Size(96, 96)), 520, 380)
        ->setData(ClassType::knight_none);

    // The name is chosen to be too long for 150, and its first letters are outside ASCII, which a
    // cut by bytes could split.
    const PlayerName::Options options{
        .level = 31, .showLevel = true, .country = "1_se", .maxWidth = 150};
    stage.put(PlayerName::create("Åsa Österström the Unyielding", options), 60, 330);
    // Has the same form as "1_se" but names no real country.
    stage.put(PlayerName::create("Bo", {.country = "1_atlantis"}), 400, 330);
}

SCREEN_TEST(Gallery, BarsBadgesAndButtons) {
    Stage* stage = Stage::open(game);
    addBars(*stage);
    addBadges(*stage);

    // The avatar is a local object that is given a slot as its layout, not a node put on the
    // stage, so the test calls its `update` itself.
    HeroAvatarUI avatar;
    avatar.setHeroType(GlobalType::hero_elf, true);
    avatar.setLayout(stage->slot(700, 380, {120, 120}));
    avatar.update(0);

    stage->put(create<RectCostButton>(image_ui_item_coin, false), 120, 90)->setCostCount(250);
    auto* bag = RectNotifyButton::createWithImage(image_ui_bag, RectButton::ButtonType::Small);
    stage->put(bag, 300, 90)->showNotify(true);
    bag->showSkeletonNotify(true);
    bag->showInfo("There is something new in your bag.", 0);

    stage->put(create<DescrPanel>(), 500, 60)
        ->showDescr("Oak Staff", "Level 4", "Attack +12",
                    "Cut from the oldest tree of the hollow. It hums before a storm, and has never "
                    "been wrong. Its last owner left it leaning on a tavern wall, and was not seen "
                    "again.",
                    ccClorYellow);

    game.wait(0.5f);
    // At least one text on the board is too long for its room and must have been cut with dots.
    EXPECT_TRUE(game.showsTextContaining("..."));
    game.screenshot("ui/bars_and_badges");
}

/// The item's title and subtitle share a line while they fit in it; a name too long for a narrow
/// panel puts the subtitle under it, both whole.
TEST(Descriptions, ASubtitleWithoutRoomBesideTheTitleGoesUnderIt) {
    GameDriver game;
    Stage* stage = Stage::open(game);
    // In the item's own space.
    const auto bounds = [&](const std::string& text) {
        // A bounding box is in the space of the node's parent, so these boxes can be compared only
        // between labels of one item.
        return game.waitForText(text)->getBoundingBox();
    };

    stage->put(create<DescrPanel>(Size(600, 120)), 40, 400)
        ->showDescr("Oak Staff", "Level 4", "Blade", "Cut from the oldest tree.", ccClorYellow);
    // The two parts of the subtitle are one label, joined by three spaces. Equal centres, within
    // 1, mean that it shares the title's line.
    EXPECT_NEAR(bounds("Level 4   Blade").center().y, bounds("Oak Staff").center().y, 1);

    stage->put(create<DescrPanel>(Size(290, 200)), 40, 100)
        ->showDescr("Very Hearty Cobalt Crown", "Level 12", "Element", "Defence +10", ccClorYellow);
    const Node* item = game.waitForText("Very Hearty Cobalt Crown")->getParent();
    const Rect title = bounds("Very Hearty Cobalt Crown");
    const Rect subtitle = bounds("Level 12   Element");
    EXPECT_LE(subtitle.maxX(), item->getWidth());
    // The y axis points up, so a label lies under another when its top is no higher than the
    // other's bottom. The order checked is title, subtitle, description.
    EXPECT_LE(subtitle.maxY(), title.minY());
    EXPECT_LE(bounds("Defence +10").maxY(), subtitle.minY());
    EXPECT_LE(title.maxY(), item->getHeight());

    // A name too long for the whole line wraps.
    stage->put(create<DescrPanel>(Size(290, 200)), 400, 100)
        ->showDescr("Supremely Commanding Crimson Sabatons", "Level 30", "Metal", "Defence +40",
                    ccClorYellow);
    // The cast is there for the line count, which belongs to the label type.
    const auto* longName =
        static_cast<const TtfLabel*>(game.waitForText("Supremely Commanding Crimson Sabatons"));
    EXPECT_LE(longName->getBoundingBox().maxX(), longName->getParent()->getWidth());
    EXPECT_GT(longName->getLineCount(), 1);
    EXPECT_LE(bounds("Level 30   Metal").maxY(), longName->getBoundingBox().minY());
    game.screenshot("ui/description_narrow");
}

}  // namespace
}  // namespace vh::test
