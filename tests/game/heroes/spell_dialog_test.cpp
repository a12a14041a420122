/*
 * Works through the hero's spell book on the screen: its tabs and cells, the pictures that show a
 * spell, and raising, learning, wearing and selling spells. Most tests log in, open the book with
 * openBook, find a cell with cellOf and press one of the buttons that pop up, then compare the
 * screen, the SpellPackData behind book() and the operations sent to the server. The figures in
 * the pictures are measured from the quads last drawn, so a picture has to be drawn before it is
 * checked. The last test tries the rules of a sale on the model alone.
 */
#include <gmock/gmock.h>

#include <optional>

#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net_params.h"
#include "game/camp/camp_stage.h"
#include "game/camp/folk/camp_unit.h"
#include "game/camp/hud/camp_ui.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/model/hero_spell_quests.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/heroes/spells/spell_show.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "support/model_fixture.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh::test {
namespace {

using namespace engine;

// The spells of a race are numbered in a row from its first: the orc's from 1100, the elf's from
// 1200. The ogre mob is among the scrolls, which have a tab of their own.
constexpr int kBoulderToss = 1100;
constexpr int kEarthshock = 1101;
constexpr int kStoneSkin = 1103;
constexpr int kOgreMob = 1401;
constexpr int kHealingGrove = 1202;

SpellPackData& book() {
    return *player().getSpellData();
}

// Returns only when the dialog has reached its normal state, so that the taps that follow do not
// fall into its opening. The reference is good until the dialog is closed.
HeroSpellDialog& openBook(GameDriver& game) {
    game.showEmptyScene();
    auto* dialog = openDialog<HeroSpellDialog>();
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

/// The grid's cell of a spell; the grid shows all of the veteran's without scrolling.
BaseSpellItem& cellOf(GameDriver& game, const HeroSpellDialog& dialog, int spellId) {
    // The grid's data and its cells share one index. The grid may have no cell for an index, so
    // the pointer is checked before use.
    const std::vector<SpellInfo>& shown = dialog.getGrid()->getData();
    for (int index = 0; index < std::ssize(shown); ++index) {
        if (shown[index].id != spellId) continue;
        if (BaseSpellItem* cell = dialog.getGrid()->ItemAtIndex(index)) {
            game.waitUntil([cell] { return cell->isVisible(); });
            return *cell;
        }
    }
    // A spell without a cell ends the test with its number, instead of leaving the caller a null
    // to follow.
    throw std::runtime_error("no cell shows spell " + std::to_string(spellId));
}

void tapButton(GameDriver& game, const std::string& key) {
    game.tapText(tr(key), game.waitFor<PopItemBtns>());
}

// The short wait lets old buttons go and new ones come after a tap. No buttons at all is a valid
// answer and gives an empty list.
std::vector<std::string> popCaptions(GameDriver& game) {
    game.wait(0.3f);
    return PopItemBtns::current() ? game.texts(PopItemBtns::current()) : std::vector<std::string>{};
}

SCREEN_TEST(SpellDialog, ShowsTheBookUnderThreeTabsWithAPictureOfEachRaceSpell) {
    logIn(game);
    HeroSpellDialog& dialog = openBook(game);
    game.screenshot("heroes/spells");

    // The orc's spells have pictures, in place of the hero; the others show the hero.
    SpellShow& show = *dialog.getSpellShow();
    game.tap(&cellOf(game, dialog, kEarthshock));
    game.wait(0.3f);
    EXPECT_TRUE(show.previewOf(kEarthshock)->isVisible());
    EXPECT_FALSE(show.previewOf(kBoulderToss)->isVisible());
    EXPECT_FALSE(dialog.getCampUnit()->getSkeleton()->isVisible());
    // The text names level 17, and the hero is at 15, so the book explains the wait and offers no
    // buttons.
    EXPECT_TRUE(game.showsTextContaining(HString::format(tr("how_can_update"), 17)));
    EXPECT_THAT(popCaptions(game), testing::IsEmpty()) << "nothing to do yet at level 15";
    game.screenshot("heroes/spells_preview");
    // A spell of another race is refused, and the refusal also takes away the picture shown
    // before, so no wrong picture stays behind.
    EXPECT_FALSE(show.showSpell(1001)) << "an undead spell";
    EXPECT_FALSE(show.previewOf(kEarthshock)->isVisible());

    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[1]);
    game.wait(0.5f);
    game.screenshot("heroes/spells_bought");
    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[2]);
    game.wait(0.5f);
    game.screenshot("heroes/spells_scrolls");
    // The third tab must list the scrolls and nothing else; checking the number first also shows
    // that the tab has really changed.
    ASSERT_EQ(dialog.getGrid()->getData().size(), book().getOwnedScrolls().size());
    game.tap(&cellOf(game, dialog, kOgreMob));
    game.wait(0.3f);
    // A scroll has no picture, so the hero comes back to the panel.
    EXPECT_TRUE(dialog.getCampUnit()->getSkeleton()->isVisible());
    EXPECT_THAT(popCaptions(game), testing::ElementsAre(tr("sell")));
}

/// Where a figure was drawn last: around the corners of every picture that shows.
std::optional<Rect> drawnBox(Skeleton& figure) {
    std::optional<Rect> box;
    for (const Bone& bone : figure.getBones()) {
        if (!bone.getEnable() || !bone.getVisible() || !bone.hasPicture()) continue;
        // The two opacities multiply, so a bone is left out if either it or the whole figure is
        // fully transparent: 1 * 0 = 0.
        if (bone.getColor().a * figure.getTint().a <= 0) continue;
        const Quad& quad = bone.getQuad();
        for (const Vertex& corner :
             {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight}) {
            // A corner counts as a box of no size. The first one starts the box; starting from a
            // default Rect instead would stretch the result to the origin.
            const Rect point(corner.position, Size());
            box = box ? box->united(point) : point;
        }
    }
    return box;
}

/// The figures that a spell's picture poses: the hero's, turned and dressed as the one that
/// stands in the panel, and the ogres', as the enemy's, or as the hero's own troops for a spell
/// that helps them. All of them, the spell's effects too, show and lie inside the picture's frame,
/// where nothing is cut.
struct Posed {
    int heroes = 0;
    int ogres = 0;
    /// How far each hero stands from the hero in the panel, across.
    std::vector<float> heroesAside;
};

// A position is given in the parent's space, so it is the parent that converts it.
float worldX(const Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition()).x;
}

// Sorts the figures of one picture by the skeleton data they share: the panel's data marks a hero,
// that of a plain ogre marks an ogre. Any other figure is an effect of the spell, which is not
// counted but must still show and lie in the frame.
Posed checkFigures(const Node& preview, const Rect& frame, const Skeleton& standing,
                   bool helpsOgres) {
    Skeleton* enemy =
        SkeletonFactory::sharedManager()->createSkeletonByType(ClassType::orge_none, false);
    // Holds the ogre that serves for comparison until the function ends, and then lets it go; it
    // is never put on the stage.
    const RefPtr<Skeleton> held = enemy;
    Posed posed;
    for (const RefPtr<Node>& child : preview.getChildren()) {
        auto* figure = dynamic_cast<Skeleton*>(child.get());
        // Children that are not skeletons are passed over.
        if (!figure) continue;
        const std::string& file = figure->getData().source;
        if (const std::optional<Rect> box = drawnBox(*figure)) {
            // If cutting the box to the frame leaves it unchanged, the whole box lies inside.
            EXPECT_TRUE(box->intersection(frame) == *box)
                << file << " from (" << box->minX() << ", " << box->minY() << ") to ("
                << box->maxX() << ", " << box->maxY() << "), in a frame from (" << frame.minX()
                << ", " << frame.minY() << ") to (" << frame.maxX() << ", " << frame.maxY() << ")";
        } else {
            ADD_FAILURE() << file << " shows nothing at its moment";
        }
        // The addresses of the data are compared, not the contents, so two figures count as the
        // same kind only when they use the same loaded skeleton.
        if (&figure->getData() == &standing.getData()) {
            ++posed.heroes;
            posed.heroesAside.push_back(worldX(*figure) - worldX(standing));
            EXPECT_EQ(figure->getFlipX(), standing.getFlipX()) << "the hero";
        } else if (&figure->getData() == &enemy->getData()) {
            ++posed.ogres;
            // An ogre that is helped faces as the hero does; otherwise it keeps the direction in
            // which an enemy is created.
            EXPECT_EQ(figure->getFlipX(), helpsOgres ? standing.getFlipX() : enemy->getFlipX())
                << (helpsOgres ? "an ogre of the own side" : "an enemy ogre");
        }
    }
    return posed;
}

// The numbers of heroes and ogres in the table are sums over the four spells of a race, not
// numbers for each picture.
SCREEN_TEST(SpellDialog, EachRaceHasAPictureOfEachSpellWithItsHeroAndTheEnemy) {
    struct Race {
        int heroId;
        int firstSpell;
        const char* name;
        int heroes;
        int ogres;
    };
    for (const auto& [heroId, firstSpell, name, heroes, ogres] :
         {Race{0, 1000, "undead", 2, 6}, Race{1, 1100, "orc", 4, 0}, Race{2, 1200, "elf", 0, 6}}) {
        // A new account is made for each race, since the hero decides which pictures the book has.
        logIn(game, {.account = "new", .heroId = heroId});
        // From the camp's own button, so that the camp's pictures of spells are loaded.
        enterCamp(game);
        CampUI::current()->startSkill();
        auto& dialog = *game.waitFor<HeroSpellDialog>();
        game.waitUntil([&dialog] { return dialog.getState() == MyWidgetLayer::State::Normal; });
        game.tap(&cellOf(game, dialog, firstSpell));
        game.wait(0.3f);
        game.screenshot(std::string("heroes/spells_preview_") + name);
        SpellShow& show = *dialog.getSpellShow();
        ASSERT_TRUE(show.previewOf(firstSpell)) << name;
        EXPECT_TRUE(show.previewOf(firstSpell)->isVisible()) << name;
        EXPECT_FALSE(dialog.getCampUnit()->getSkeleton()->isVisible()) << name;
        // The hero in the panel is hidden while a picture shows, but still gives the place and the
        // direction to compare with.
        const Skeleton& standing = *dialog.getCampUnit()->getSkeleton();
        const Rect frame = show.getWorldBoundingBox();
        Posed posed;
        for (int spell = firstSpell; spell < firstSpell + 4; ++spell) {
            ASSERT_TRUE(show.showSpell(spell)) << name << " " << spell;
            // The screenshot also draws the picture, and checkFigures needs that: it reads the
            // corners left by the last drawing.
            game.screenshot(HString::format("heroes/spells_preview_%d", spell));
            SCOPED_TRACE(spell);
            // Healing Grove is the one spell among the twelve whose ogres stand on the hero's
            // side.
            const Posed figures =
                checkFigures(*show.previewOf(spell), frame, standing, spell == kHealingGrove);
            posed.heroes += figures.heroes;
            posed.ogres += figures.ogres;
            std::ranges::copy(figures.heroesAside, std::back_inserter(posed.heroesAside));
        }
        EXPECT_EQ(posed.heroes, heroes) << name;
        EXPECT_EQ(posed.ogres, ogres) << name;
        // The orc casts his spells where he stands; the undead steps back for the blows he strikes
        // ahead.
        if (heroId == 1) {
            // Each would also pass on an empty list; the check for four heroes above rules that
            // out.
            EXPECT_THAT(posed.heroesAside, testing::Each(testing::FloatEq(0)));
        }
        // The book must be gone before the next race logs in, or waitFor could find the old one.
        dialog.toFadeOut();
        game.waitUntilGone<HeroSpellDialog>();
    }
}

SCREEN_TEST(SpellDialog, RaisesASpellToTheTopAndBuysTheSixthSlot) {
    logIn(game);
    HeroSpellDialog& dialog = openBook(game);
    // Coins and souls are noted before the upgrade, so that the checks measure exactly what it
    // takes.
    const int coins = player().getCoin();
    const int souls = player().getBackpackData()->getSpecialUsedCount(item_id::kSkillSoul);

    game.tap(&cellOf(game, dialog, kBoulderToss));
    EXPECT_THAT(popCaptions(game), testing::ElementsAre(tr("update"), tr("update_top_lvl")));
    tapButton(game, "update_top_lvl");
    auto* upgrade = game.waitFor<ItemUpdateDlg>();
    game.wait(0.5f);
    game.tap(upgrade->getButtonOk());
    // The whole climb goes out as one operation, with the level reached and the full cost, not as
    // one operation for each level.
    const Json::Value op = game.waitForRequest(NetParams::kCommitSpellOps).body["operations"][0];
    EXPECT_EQ(op["op"], 2);
    EXPECT_EQ(op["spell_id"], kBoulderToss);
    EXPECT_EQ(op["spell_level"], 4);
    EXPECT_EQ(op["cost_money"], 3600);
    EXPECT_EQ(op["cost_soul"], 5);
    EXPECT_EQ(player().getCoin(), coins - 3600);
    EXPECT_EQ(player().getBackpackData()->getSpecialUsedCount(item_id::kSkillSoul), souls - 5);
    // The book shows the raised spell while the upgrade dialog is still open.
    EXPECT_EQ(cellOf(game, dialog, kBoulderToss).getData()->level, 4);
    // The upgrade dialog lies over the book, so it has to be gone before a slot can be tapped.
    game.backKey();
    game.waitUntilGone<ItemUpdateDlg>();

    // A slot to buy offers only that.
    const int zeus = player().getZeus();
    PutonSpellItem& sixth = dialog.getPutOnView().slot(6);
    game.tap(&sixth);
    tapButton(game, "unlock");
    auto* price = game.waitFor<MessageBoxBase>();
    game.wait(0.5f);
    game.screenshot("heroes/spells_unlock_slot");
    game.tap(price->getButtonOk());
    // Waits for the book's data to say that the slot is open, and only then compares the zeus and
    // the lock.
    game.waitUntil([] { return book().isUnlockedSpellGridByIndex(6); });
    EXPECT_EQ(player().getZeus(), zeus - 300);
    EXPECT_FALSE(sixth.getIsLocked());
    // The request for the slot is looked for once the book is being closed, unlike the upgrade's,
    // which was awaited with the book still open.
    dialog.toFadeOut();
    const Json::Value unlock =
        game.waitForRequest(NetParams::kCommitSpellOps).body["operations"][0];
    EXPECT_EQ(unlock["op"], 4);
    EXPECT_EQ(unlock["spell_index"], 6);

    // Both changes must come back from the server with a new login, which shows that they were
    // stored there and not only in the client.
    logInAgain(game);
    EXPECT_EQ(book().findSpellByID(kBoulderToss)->level, 4);
    EXPECT_TRUE(book().isUnlockedSpellGridByIndex(6));
}

SCREEN_TEST(SpellDialog, LearnsASpellThatTheLevelAllows) {
    // The hero is raised from the veteran's 15 to 30, since the spell cannot be learnt yet at the
    // lower level.
    logIn(game, {.patch = R"({"hero": {"level": 30}})"});
    HeroSpellDialog& dialog = openBook(game);
    BaseSpellItem& stone = cellOf(game, dialog, kStoneSkin);
    // Without this state the tap would bring up no unlock button, and the test would fail later
    // with a less useful message.
    ASSERT_EQ(stone.getActionState(), BaseSpellItem::ActionState::CanLearn);

    game.tap(&stone);
    tapButton(game, "unlock");
    auto* price = game.waitFor<MessageBoxBase>();
    game.wait(0.5f);
    game.screenshot("heroes/spells_learn");
    game.tap(price->getButtonOk());
    const Json::Value op = game.waitForRequest(NetParams::kCommitSpellOps).body["operations"][0];
    EXPECT_EQ(op["spell_id"], kStoneSkin);
    // Learning is reported as reaching level 1.
    EXPECT_EQ(op["spell_level"], 1);
    EXPECT_EQ(book().findSpellByID(kStoneSkin)->level, 1);
    // The cell is looked up again, because the reference taken before need not show the same spell
    // once the grid has been refreshed.
    EXPECT_NE(cellOf(game, dialog, kStoneSkin).getActionState(),
              BaseSpellItem::ActionState::CanLearn);
}

SCREEN_TEST(SpellDialog, TheChooserWearsATappedSpellButNotADraggedOne) {
    logIn(game);
    HeroSpellDialog& dialog = openBook(game);
    constexpr int kFreePassiveSlot = 4;
    // The slot must be empty at first, or the check after the drag could not tell whether the drag
    // had put a spell in.
    ASSERT_FALSE(book().getSpellSlots()[kFreePassiveSlot]);

    game.tap(&dialog.getPutOnView().slot(kFreePassiveSlot));
    auto* chooser = game.waitFor<MyPopView>();
    game.wait(0.5f);
    game.screenshot("heroes/spells_chooser");
    EXPECT_TRUE(dialog.isChoosing());
    SelectSpellItem* offered = nullptr;
    // Takes the first spell that is not worn yet. The strip may have no view for an index, and a
    // view may have no data, so both are checked first; the loop ends as soon as one is found.
    for (int index = 0; index < chooser->getSelectGrid()->getCount() && !offered; ++index) {
        SelectSpellItem* cell = chooser->getSelectGrid()->viewAt(index);
        if (cell && cell->getData() && !book().isActivedSpell(*cell->getData())) offered = cell;
    }
    ASSERT_TRUE(offered);
    const int chosen = offered->getData()->id;

    // Six points are a drag, however little the strip moves.
    game.network().forgetRequests();
    const Vec2 at = offered->convertToWorldSpace(offered->getContentSize().center());
    game.press(at);
    game.moveTo(at + Vec2(6, 0), 0.2f);
    game.release();
    game.wait(0.5f);
    EXPECT_TRUE(game.find<MyPopView>());
    // The drag must neither close the chooser nor wear the spell under the finger.
    EXPECT_EQ(book().getSpellSlots()[kFreePassiveSlot], nullptr);

    game.tap(offered);
    game.waitUntilGone<MyPopView>();
    EXPECT_FALSE(dialog.isChoosing());
    // Stops here if the slot is still empty, since the next line reads through the pointer.
    ASSERT_TRUE(book().getSpellSlots()[kFreePassiveSlot]);
    EXPECT_EQ(book().getSpellSlots()[kFreePassiveSlot]->id, chosen);
    EXPECT_EQ(dialog.getPutOnView().slot(kFreePassiveSlot).getData()->id, chosen);

    dialog.toFadeOut();
    const Json::Value op = game.waitForRequest(NetParams::kCommitSpellOps).body["operations"][0];
    EXPECT_EQ(op["op"], 0);
    EXPECT_EQ(op["spell_index"], kFreePassiveSlot);
    // One request in all: the tap is reported once, and the drag added nothing.
    EXPECT_EQ(game.network().count(NetParams::kCommitSpellOps), 1);
}

SCREEN_TEST(SpellDialog, SellsScrollsByTheCountAndReportsTheWholeTakingsPastTheCap) {
    logIn(game);
    game.network().reply(NetParams::kSellSpellScroll);
    HeroSpellDialog& dialog = openBook(game);
    // Leaves room for just 10 more coins, so that the takings of 90 go past the cap.
    player().getPlayInfoData()->setMoney(player().getMaxCoin() - 10);
    const int held = book().getScrollCountById(kOgreMob);

    game.tap(dialog.getMyTab()->getMyTabBtnsArray()[2]);
    game.tap(&cellOf(game, dialog, kOgreMob));
    tapButton(game, "sell");
    auto* quantity = game.waitFor<BuyNumsMessageBox>();
    // The number starts at 1, and the loop runs for 1 and 2, so two taps bring it to 3.
    for (int step = 1; step < 3; ++step) game.tap(quantity->widget("plus"));
    game.wait(0.3f);
    game.screenshot("heroes/spells_sell");
    game.tap(quantity->getButtonOk());

    // 20 for each of the hero's 15 levels, and a tenth of that, for each of three.
    const Json::Value body = game.waitForRequest(NetParams::kSellSpellScroll).body;
    EXPECT_EQ(body["spell_id"], kOgreMob);
    EXPECT_EQ(body["num"], 3);
    // The two sums differ on purpose: the sale reports all 3 * 30 = 90 coins, while the balance
    // can take only 10 of them and stops at the cap.
    EXPECT_EQ(body["add_money"], 90);
    EXPECT_EQ(body["player_money"], player().getMaxCoin());
    EXPECT_EQ(player().getCoin(), player().getMaxCoin());
    EXPECT_EQ(book().getScrollCountById(kOgreMob), held - 3);
    // The grid behind the closed box must follow the sale too; the ogres are its first entry.
    EXPECT_EQ(dialog.getGrid()->getData()[0].count, held - 3);
}

// The sale itself

class ScrollSale : public ModelTest {};

TEST_F(ScrollSale, WornOrMissingScrollsAreNotSold) {
    OpList ops;
    SpellInfo ogres = *book().findScrollSpellByID(kOgreMob);
    // Wearing the scroll in slot 2 is what makes it unfit for sale; were this to fail, the refusal
    // below would have another cause.
    ASSERT_TRUE(book().activeSpell(ogres, 2, ops));
    EXPECT_EQ(whyNotSellScrolls(kOgreMob), ScrollSaleRefusal::Worn);
    EXPECT_EQ(whyNotSellScrolls(kStoneSkin), ScrollSaleRefusal::NotHeld);

    const int coins = player().getCoin();
    // The price can be asked for even while the scroll is worn: 20 * 15 = 300, and a tenth of that
    // is 30.
    EXPECT_EQ(scrollSalePrice(kOgreMob), 30);
    // A refused sale returns false and must leave no trace, neither in the coins nor in a request
    // to the server.
    EXPECT_FALSE(sellSpellScrolls(kOgreMob, 1));
    EXPECT_FALSE(sellSpellScrolls(kStoneSkin, 1));
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(network.count(NetParams::kSellSpellScroll), 0);
}

}  // namespace
}  // namespace vh::test
