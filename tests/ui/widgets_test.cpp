/*
 * Drives the widgets through simulated touches and frames. A large case opens one dialog full of
 * them and taps it; the smaller cases build a widget or two over an empty scene and check sizes,
 * positions, drawn pixels or animation states. Both kinds load the "common" resources before
 * creating a widget. Time moves when a test moves it, through the game driver or by calling a
 * widget's own update with a number of seconds, so expectations are tied to exact steps.
 */
#include <gmock/gmock.h>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/sprites/color_layer.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/rich_font_registry.h"
#include "engine/widgets/scroll_view.h"
#include "support/gl_context.h"
#include "support/screen_test.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/widgets/button_drum.h"
#include "ui/widgets/button_with_skeleton.h"
#include "ui/widgets/clipable_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/marquee_label.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/rich_label.h"
#include "ui/widgets/super_label_ttf.h"
#include "ui/widgets/toggle_buttons.h"
#include "ui/widgets/two_text_panels.h"

namespace vh::test {
namespace {

using namespace engine;

/// A dialog whose first tab holds one of each widget.
class Gallery : public CloseButtonDialog {
public:
    // The order matters: the tabs take their size from the base dialog's "content" widget, the
    // page takes its size from the tabs, and fillPage() needs the page to exist. Each step reads
    // what the one before it made.
    bool init() {
        if (!CloseButtonDialog::init()) return false;

        addLabel("titile", "Widgets", 40);
        addTextButton("ok", "A long caption", {})->showNotify(true);

        tabs = place("content", MyToggleTab::create(widget("content")->getContentSize()));
        page = create<Layer>();
        page->setContentSize(tabs->getContentNodeSize());
        tabs->addTab("Troops", {}, page);
        tabs->addTab("Spells", {this, [this] { ++spellVisits; }})->showNotify(true);
        tabs->addTab(image_ui_item_coin);
        tabs->setActivatedIndex(0);
        addInput(tabs);

        fillPage();
        return true;
    }

    MyToggleTab* tabs = nullptr;
    Layer* page = nullptr;
    MySwitchButton* toggle = nullptr;
    int spellVisits = 0;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("confirmbox_big"); }

    void put(Node* node, float x, float y) {
        node->setPosition(x, y);
        page->addChild(node);
    }

    void fillPage() {
        put(ImageNumberPair::create(&image_ui_item_coin, "1,250", 28), 120, 185);
        put(MyNumber::create("+35", 32, MyNumber::FontColor::Green), 300, 185);
        put(SuperLabelTTF::textAddOutline("Outlined", ccFontName, 28, ccClorYellow), 480, 185);
        put(TextTTF1TTF2Panel::create("Attack", 22, "120", 22), 110, 110);
        put(MarqueeLabel::create("A name that is too long for its place", ccFontName, 22, 180), 330,
            110);

        auto* row = TextBF1TTF2Panel::create({260, 40});
        row->setData("Members", "18/30", TextBF1TTF2Panel::ALIGNMENT::RightEdge);
        put(row, 40, 20);

        toggle = MySwitchButton::create(image_ui_switch_mask, image_ui_switch_thumb);
        toggle->setSwitch(false);
        put(toggle, 540, 70);
        // Being a child of the page gives the toggle its place; the dialog's menu item group is a
        // separate registration, made in addition to it. The toggle starts switched off, so that a
        // single tap is seen as a change to on.
        getMyMenuItemGroup()->addMenuItem(toggle);
    }
};

SCREEN_TEST(Widgets, TabsAndTogglesAnswerTouches) {
    game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");
    auto* gallery = openDialog<Gallery>();

    game.tap(gallery->toggle);
    EXPECT_TRUE(gallery->toggle->getSwitch());
    // The switch is on by now. Were the second tap still taken, it would flip the switch back to
    // off, so finding it on shows that the tap was ignored.
    gallery->toggle->setEnabled(false);
    game.tap(gallery->toggle);
    EXPECT_TRUE(gallery->toggle->getSwitch());
    game.screenshot("ui/widgets");

    // The first tap leaves "Troops", which hides its page, and calls the callback. The second
    // lands on a tab that is already active and must not call it again, hence one visit for two
    // taps.
    game.tapText("Spells");
    game.tapText("Spells");
    EXPECT_EQ(gallery->spellVisits, 1);
    EXPECT_FALSE(gallery->page->isVisible());
}

class SmallWidgets : public testing::Test {
protected:
    SmallWidgets() {
        game.showEmptyScene();
        ResourceLoader::sharedLoader()->loadGroup("common");
    }

    GameDriver game;
};

TEST_F(SmallWidgets, TabsMakeRoomForTheActiveOneAndNoneForAHiddenOne) {
    MyToggleTab* bar = MyToggleTab::create({400, 300}, false);
    for (int i = 0; i < 3; ++i) bar->addTab(image_ui_item_coin);
    const auto& tabs = bar->getMyTabBtnsArray();

    // The active tab is given more room than the others. With the second one active, the third
    // stands at 235. Hiding the second moves the third left by 103 to 132, which is 9.5 less than
    // the 141.5 where the wider second one stood, since the third is not active.
    bar->setActivatedIndex(1);
    EXPECT_EQ(tabs[1]->getPositionX(), 141.5f);
    EXPECT_EQ(tabs[2]->getPositionX(), 235);

    bar->setTabVisible(1, false);
    EXPECT_EQ(tabs[2]->getPositionX(), 132);
}

TEST_F(SmallWidgets, TabsSampleTheirSharedSheetSharpOnlyWhileOneIsThere) {
    const engine::Texture& sheet = *ResourceDataHelper::getTexture2D(image_ui_board_tab9back2);
    ASSERT_EQ(sheet.getParams().filter, engine::TextureFilter::Linear);

    // The filter belongs to the texture that both bars share, so it may return to linear only when
    // the last bar has gone. Dropping the first while the second lives catches a bar that simply
    // restores the filter as it leaves. Neither bar is put in a scene; these pointers are what the
    // test holds them by.
    RefPtr<MyToggleTab> first = MyToggleTab::create({400, 300});
    RefPtr<MyToggleTab> second = MyToggleTab::create({400, 300}, false);
    game.runFrames(1);
    first.reset();
    game.runFrames(1);
    EXPECT_EQ(sheet.getParams().filter, engine::TextureFilter::Nearest);

    // Whatever else the sheet holds looks the same after a tab dialog as before it.
    second.reset();
    game.runFrames(1);
    EXPECT_EQ(sheet.getParams().filter, engine::TextureFilter::Linear);
}

TEST_F(SmallWidgets, LabelsReportTheirDrawnSizeInEveryLanguage) {
    MyLabel* label = MyLabel::create("Barracks", 20);
    // A label reports the size at which it is drawn, which is 0.4 of its inner label's own: an
    // inner width of 200 would be reported as 80. Widths given to a label, such as the wrapping
    // width or the maximum, are in the same drawn units.
    EXPECT_FLOAT_EQ(label->getWidth(), label->getLabel()->getWidth() * 0.4f);
    // Room for one and a half words: a single "Barracks" stays on one line, and two of them wrap
    // into two.
    const float room = label->getWidth() * 1.5f;
    EXPECT_EQ(MyLabel::create("Barracks Barracks", 20, true, room)->getLabel()->getLineCount(), 2);
    EXPECT_EQ(MyLabel::create("Barracks", 20, true, room)->getLabel()->getLineCount(), 1);
    EXPECT_EQ(UIHelper::limitString("Barracks hall", label->getWidth(), 20, true), "Barracks");

    label->setMaxWidth(30);
    EXPECT_FLOAT_EQ(label->getWidth(), 30);

    for (const auto& [code, bitmap] : {std::pair("cnt_tw", true), {"fr", false}}) {
        // The kind of inner label is chosen when a label is created, by the language set at that
        // moment, so a new label is made for each code.
        LocalizedString::Instance()->setLanguageCode(code);
        EXPECT_EQ(!!dynamic_cast<BitmapLabel*>(MyLabel::create("a", 20)->getLabel()), bitmap);
    }

    MyNumber* number = MyNumber::create("", 20);
    number->setNumber(10);
    // The fraction has to survive between changes: 10 + 2.5 + 2.5 is 15, whereas rounding at each
    // step would end at 14 or 16.
    number->chageValue(2.5f);
    number->chageValue(2.5f);
    EXPECT_EQ(number->getString(), "15");
}

TEST_F(SmallWidgets, RichTextIsWrappedInItsColourAndAlignment) {
    RichFontRegistry::instance().registerFont(ccFontNormal, {ccFontName});

    const RichLabel* label = RichLabel::createWithString("abc", {200, 0}, ccFontNormal, ccClorRed,
                                                         RichLabel::Alignment::Center);
    EXPECT_EQ(label->getRichString(),
              "<p style='text-align:center; margin:0px; padding:0px'>"
              "<font color='#ff0000'>abc</font></p>");
}

TEST_F(SmallWidgets, AMarqueeSlidesOnlyWhileItsTextIsTooWide) {
    auto* marquee = game.show(MarqueeLabel::create("A rather long name", ccFontName, 24, 100));
    const TtfLabel* text = marquee->getLabel();

    // The window is 100 wide. After five seconds the text has moved left until its right end meets
    // the window's right edge, at x = 100 minus its width; after five more it is back at 0. The
    // tolerance of 3 allows for not stopping exactly at a turning point.
    game.wait(5);
    EXPECT_NEAR(text->getPositionX(), 100 - text->getWidth(), 3);
    game.wait(5);
    EXPECT_NEAR(text->getPositionX(), 0, 3);

    marquee->setString("Ann");
    game.wait(2);
    EXPECT_EQ(text->getPositionX(), 0);
}

TEST_F(SmallWidgets, AClippedLayerInAListLeavesTheListClipped) {
    useOffscreenGl();

    // A window of 100 by 100 over a column of 1,000, scrolled to its top.
    auto* list = create<ScrollView>(Size(100, 100));
    list->setPosition(100, 100);
    list->setDirection(ScrollDirection::Vertical);
    list->setContentSize({100, 1000});
    list->scrollToTop();
    game.show(list);

    // The window covers 100 to 200 on both axes and shows the column's top, so column height 950
    // is drawn at screen height 150. This layer therefore fills 150 to 190, and its red child,
    // twice as wide, is cut to it. The green layer is added afterwards: if the inner clip ended by
    // switching clipping off instead of restoring the list's, green would spill below the window,
    // at height 95.
    ClipableLayer* inner = ClipableLayer::create(Size(100, 40));
    inner->setClipAble(true);
    inner->setPosition(0, 950);
    inner->addChild(create<ColorLayer>(Color4{255, 0, 0, 255}, Size(200, 40)));
    list->addChild(inner);
    list->addChild(create<ColorLayer>(Color4{0, 255, 0, 255}, Size(100, 940)));

    Renderer& renderer = Director::get().getRenderer();
    renderer.setRasterising(true);
    Director::get().drawScene();
    const Picture picture = Picture::capture(960, 640);
    renderer.setRasterising(false);

    EXPECT_EQ(picture.at(150, 170).rgb(), (Color3{255, 0, 0}));
    EXPECT_EQ(picture.at(150, 120).rgb(), (Color3{0, 255, 0}));
    // Below the window the column still may not show.
    EXPECT_EQ(picture.at(150, 95).rgb(), (Color3{0, 0, 0}));
}

TEST_F(SmallWidgets, ASkeletonButtonIsHitOnlyBetweenItsComingAndGoing) {
    auto* button = game.show(ButtonWithSkeleton::create(spine_ui_button));
    const Vec2 point(0, 20);
    button->setImageData(image_ui_item_coin);

    // The button cannot be hit while it fades in, nor from the moment it starts to fade out, even
    // before it is hidden. finishAnim() jumps to the end of the coming, and the one-second update
    // carries the going through to its end.
    button->toAnima_FadeIn();
    EXPECT_FALSE(button->hitTest(point));
    button->finishAnim();
    EXPECT_TRUE(button->hitTest(point));
    EXPECT_EQ(button->getBone(2)->getAttachName(), image_ui_item_coin.name);

    button->toAnima_FadeOut();
    EXPECT_FALSE(button->hitTest(point));
    button->update(1);
    EXPECT_FALSE(button->isVisible());
}

TEST_F(SmallWidgets, ADisabledOrVanishedInputLayerPassesTheTouchOn) {
    auto* panel = game.show(create<MyWidgetLayer>());
    std::vector<MyToggleTab*> bars;
    std::vector<InputLayer*> inputs;
    for (int i = 0; i < 3; ++i) {
        bars.push_back(MyToggleTab::create({400, 300}));
        bars[i]->addTab("Tab");
        panel->addChild(bars[i]);
        inputs.push_back(panel->addInput(bars[i]));
    }

    // The three bars lie on top of one another, so one tap could reach any of them. The first has
    // left the panel and the second has its input switched off; neither may swallow the touch
    // meant for the third. Adding a tab does not activate it, which is why the second bar still
    // has none.
    bars[0]->removeFromParent();
    inputs[1]->settouchEnable(false);
    game.tapText("Tab");

    EXPECT_EQ(bars[1]->getActivatedIndex(), MyToggleTab::kNoTab);
    EXPECT_EQ(bars[2]->getActivatedIndex(), 0);
}

TEST_F(SmallWidgets, TheDrumReportsOnceWhenItsRollEnds) {
    ButtonDrum drum;
    int rolls = 0;
    drum.setLayout(create<Node>());
    drum.setListener(Callback<void()>::unbound([&] { ++rolls; }));

    // Time that passes before startHit() must not count as a roll. Afterwards, half the hit time
    // is too short to report, and the updates that follow the end must not report again.
    drum.update(60);
    drum.startHit();
    drum.update(drum.getHitTime() / 2);
    EXPECT_EQ(rolls, 0);

    for (int i = 0; i < 3; ++i) drum.update(drum.getHitTime());
    EXPECT_EQ(rolls, 1);
}

}  // namespace
}  // namespace vh::test
