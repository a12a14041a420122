/*
 * Works the equipment dialogs as a player would, by taps, drags and pop-up buttons, and compares
 * three things after a step: the player's packs, what the dialog shows and the operations sent to
 * the server. A tap on a worn place or a grid cell selects a piece and opens a pop-up, whose
 * captions depend on the state of that piece. The grid shows the list of the active tab, so the
 * tab has to be set before a cell is looked up by its index in getOwnedEquips. The later tests
 * cover borrowing a look in the migration dialog and the figure and empty places of each race.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "assets/skeleton/bone.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/net_params.h"
#include "engine/sprites/sprite.h"
#include "game/camp/folk/camp_unit.h"
#include "game/heroes/backpack/base_group_grid.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/equipment/equip_migration_dialog.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/hud/item_frames.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

/// The place among the pieces of the first that is not identified, or -1.
int firstUnidentified(const ItemList& pieces) {
    // The list must hold equipment alone, because the result of the cast is used at once.
    const auto unknown = std::ranges::find_if(pieces, [](const ItemPtr& item) {
        return !std::dynamic_pointer_cast<ItemEquip>(item)->isIdentified();
    });
    // The offset doubles as the index of the grid's cell, as the tab's cells follow the order of
    // the owned list. A caller has to rule out -1 before using it.
    return unknown == pieces.end() ? -1 : static_cast<int>(unknown - pieces.begin());
}

using namespace engine;

// Looks the pack up on each call, so a test that logs in twice reads the present player's pack.
EquipPackData& worn() {
    return *player().getEquippackData();
}

// The middle is taken in the node's own space, (50, 30) for a node of 100 by 60, and then
// converted, so the scale and place of its parents are included. Touches and drags need that world
// position.
Vec2 centreOf(const Node* node) {
    return node->convertToWorldSpace(node->getContentSize().center());
}

// Waits for the pop-up, so it can directly follow the tap that opens it. The texts keep the order
// of the buttons, on which front() and ElementsAre in the tests depend.
std::vector<std::string> captions(GameDriver& game) {
    std::vector<std::string> texts;
    PopItemBtns* pop = game.waitFor<PopItemBtns>();
    for (const RefPtr<RectTextButton>& button : pop->getButtons()) {
        texts.push_back(button->getMyText()->getString());
    }
    return texts;
}

/// Shows the ring tab and the cell of the bag's ring: the legend rings come first, so it is the
/// tab's last.
BaseItemGrid* showTheBagsRing(GameDriver& game, HeroEquipDialog& dialog) {
    dialog.getEquipTab()->setActivatedIndex(HeroEquipDialog::kRingTab);
    game.wait(0.5f);
    // With four rings owned the last cell is 3. An empty list would give -1, so the callers assert
    // the cell and its data before they touch it.
    const int bagRing = static_cast<int>(HeroEquipDialog::getOwnedEquips(2).size()) - 1;
    return dialog.getGroupGrids()->ItemAtIndex(bagRing);
}

SCREEN_TEST(HeroEquip, EachCellOffersWhatCanBeDoneWithItsPiece) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);
    HeroPutOnView& view = *dialog->getPutOnView();

    // The weapon has a gem; the helmet has none.
    game.tap(view.getSlot(EquipPackData::kWeaponSlot));
    // A superset check, since the weapon may offer further buttons that do not matter here.
    EXPECT_THAT(captions(game), testing::IsSupersetOf({tr("replace"), tr("dismantle")}));
    EXPECT_FALSE(game.find<PopItemBtns>()->isHighlighted(0));
    game.tap(view.getSlot(1));
    std::vector<std::string> helmet = captions(game);
    EXPECT_EQ(helmet.front(), tr("decorate"));
    EXPECT_TRUE(game.find<PopItemBtns>()->isHighlighted(0)) << "a gem is suggested";
    game.wait(0.5f);
    game.screenshot("heroes/equip_decorate");
    // A piece already worn must not be offered for putting on.
    EXPECT_THAT(helmet, testing::Not(testing::Contains(tr("puton"))));

    // The unidentified chest in the armour tab can only be identified.
    dialog->getEquipTab()->setActivatedIndex(HeroEquipDialog::kArmourTab);
    game.wait(0.5f);
    const ItemList armour = HeroEquipDialog::getOwnedEquips(HeroEquipDialog::kArmourTab);
    const int unknown = firstUnidentified(armour);
    // Stops here if the account has no unidentified armour; otherwise -1 would be used as a cell
    // index.
    ASSERT_GE(unknown, 0);
    game.tap(dialog->getGroupGrids()->ItemAtIndex(unknown));
    // ElementsAre is exact, so one button more than identify fails the test.
    EXPECT_THAT(captions(game), testing::ElementsAre(tr("identify")));
}

// The work is asked for at the work slot that the piece moves to, not at its place in the bag.
TEST(HeroEquip, IdentifyingFromTheDialogNamesTheWorkSlotThePieceTakes) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);
    dialog->getEquipTab()->setActivatedIndex(HeroEquipDialog::kArmourTab);
    game.wait(0.5f);
    const ItemList armour = HeroEquipDialog::getOwnedEquips(HeroEquipDialog::kArmourTab);
    const int unknown = firstUnidentified(armour);
    ASSERT_GE(unknown, 0);
    // Keeps hold of the piece itself, because its posIndex is read again after the move, when it
    // names a work slot.
    const ItemPtr piece = armour[unknown];
    const int bagIndex = piece->posIndex;
    // Work slots are numbered from 0 up to getEvaluationNum() less one. With three slots, a piece
    // at bag place 7 shows clearly that it moved, while one at place 1 would pass the later range
    // check without moving.
    ASSERT_GE(bagIndex, player().getEvaluationNum()) << "the bag's place must not be a work slot";
    game.tap(dialog->getGroupGrids()->ItemAtIndex(unknown));
    // An unidentified piece has a single button, so the first one is identify.
    game.tap(game.waitFor<PopItemBtns>()->getButtons().front().get());
    game.tap(game.waitFor<IdentifyMessageBox>()->getButtonOk());

    const SentRequest sent = game.waitForRequest(NetParams::kIdentifyOps);
    const Json::Value& op = sent.body["operations"][0];
    EXPECT_EQ(op["op"], 0);
    EXPECT_LT(piece->posIndex, player().getEvaluationNum());
    EXPECT_EQ(op["evaluation_grid"], piece->posIndex);
    EXPECT_GT(op["remain_time"].asInt(), 0);
    EXPECT_EQ(player().getIdentifypackData()->getItem(piece->posIndex), piece);
    const std::string guid = piece->guid;
    // The request being sent does not mean that the server has applied it, so the account is
    // polled until the piece's guid is listed under identify.
    game.waitUntil(
        [&] {
            return game.server().account(player().getPlayerId())["items"]["identify"].isMember(
                guid);
        },
        "the server taking the piece to its work slot");
}

// Each step of the upgrade dialog shows at once in the cell and the numbers under it.
TEST(HeroEquip, ARaisedPieceShowsItsNewLevelWhileTheUpgradeDialogStaysOpen) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);
    const ItemList weapons = HeroEquipDialog::getOwnedEquips(HeroEquipDialog::kWeaponTab);
    // Looks for an ordinary weapon at exactly level 10, as the numbers expected below are fixed at
    // 11. Legend pieces are passed over.
    const auto tenth = std::find_if(weapons.begin(), weapons.end(), [](const ItemPtr& item) {
        const auto equip = std::dynamic_pointer_cast<ItemEquip>(item);
        return equip && equip->level == 10 && !equip->isLengend();
    });
    ASSERT_NE(tenth, weapons.end());
    game.tap(dialog->getGroupGrids()->ItemAtIndex(static_cast<int>(tenth - weapons.begin())));
    game.waitFor<PopItemBtns>();
    // The dialog's handler is called directly and acts on the piece selected by the tap above, so
    // that tap has to come first.
    dialog->updateEquipCallBack();

    auto* upgrade = game.waitFor<ItemUpdateDlg>();
    game.wait(0.5f);
    game.tap(upgrade->getButtonOk());
    game.waitForRequest(NetParams::kIdentifyOps);
    // One press of OK raises one level, from 10 to 11, and leaves the upgrade dialog open.
    EXPECT_EQ((*tenth)->level, 11);
    ASSERT_TRUE(dialog->getActiveItem());
    // The search is limited to the selected cell, so an 11 elsewhere on the screen cannot satisfy
    // it. The line after it looks for the level text on the whole screen.
    EXPECT_TRUE(game.showsText("11", dialog->getActiveItem()));
    EXPECT_TRUE(game.showsTextContaining(HString::format(tr("item_level"), 11)));
    game.backKey();
    game.waitUntilGone<ItemUpdateDlg>();
}

TEST(HeroEquip, AFullBagKeepsTheDraggedPieceWornAndSendsNothing) {
    GameDriver game;
    logIn(game);
    const int used = player().getBackpackData()->getUsedBagCount();
    // The first login tells how many places are taken, and the second sets the bag's size to that
    // number. With 23 in use, a bag_num of 23 leaves none empty.
    logIn(game, {.patch = "{\"inventory\": {\"bag_num\": " + std::to_string(used) + "}}"});
    ASSERT_EQ(player().getBackpackData()->getEmptyCount(), 0);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);

    const auto helmet = worn().getEquip(1);
    HeroPutOnItem* slot = dialog->getPutOnView()->getSlot(1);
    game.drag(centreOf(slot), centreOf(dialog->getGridArea()));
    game.waitForKey("package_full_cant_putoff_equip");
    // The pack and the slot are checked apart: a piece could stay worn in the data while its
    // picture had already left the slot, or the other way round.
    EXPECT_EQ(worn().getEquip(1), helmet);
    EXPECT_EQ(slot->getData(), helmet);
    EXPECT_FALSE(slot->getIsEmpty());

    // So does the take-off button.
    game.tap(slot);
    game.wait(0.5f);
    // The tap before this selects the helmet; the handler then takes the put-off way for a worn
    // piece and has to meet the same full bag.
    dialog->putOnOrPutOffBtnCallback();
    EXPECT_EQ(worn().getEquip(1), helmet);
    // Settling comes before counting, so that a zero does not merely mean a request still waiting
    // to go out.
    settleRequests(game);
    EXPECT_EQ(game.network().count("CommitEquipOps"), 0);
}

// The upgrade mark of a worn place stands in the top right corner, where the art puts a gem: the
// weapon's gem covered its mark.
SCREEN_TEST(HeroEquip, AWornPiecesGemLeavesItsUpgradeMarkInSight) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);
    HeroPutOnItem* weapon = dialog->getPutOnView()->getSlot(EquipPackData::kWeaponSlot);
    const Sprite* mark = weapon->getNotifyMark();
    ASSERT_TRUE(mark) << "the sample's weapon can be upgraded";

    // The gold piece's glow and its gem take turns.
    Skeleton* charm = nullptr;
    // The bone named rune tells the gem's skeleton from the others in the slot. The search is
    // repeated because the gem may be absent when the first look is taken.
    game.waitUntil(
        [&] {
            for (Skeleton* each : game.findAll<Skeleton>(weapon)) {
                if (each->findBone("rune")) charm = each;
            }
            return charm != nullptr;
        },
        "the weapon's gem");
    // The bone's world position is relative to its skeleton, so it still has to be converted
    // through the node to be comparable with the mark.
    const Vec2 gem = charm->convertToWorldSpace(charm->findBone("rune")->getWorldPosition());
    // A bounding box is given in the space of the parent. Both corners are converted, not just the
    // origin, so that scaling counts: a mark 20 wide under a parent at half scale covers 10 on the
    // screen.
    const Rect box = mark->getBoundingBox();
    const Vec2 low = mark->getParent()->convertToWorldSpace(box.origin);
    const Vec2 high = mark->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
    const Rect markBox{low, {high.x - low.x, high.y - low.y}};
    EXPECT_FALSE(markBox.contains(gem))
        << "gem at " << gem.x << "," << gem.y << "; mark from " << markBox.minX() << ","
        << markBox.minY() << " to " << markBox.maxX() << "," << markBox.maxY();
    // With y growing upwards, a smaller x and a greater y than the centre mean the top left,
    // across from the mark.
    EXPECT_LT(gem.x, centreOf(weapon).x) << "the gem stands in the free corner";
    EXPECT_GT(gem.y, centreOf(weapon).y);
    game.screenshot("heroes/equip_worn_gem");
}

SCREEN_TEST(HeroEquip, TheHelmetDraggedToTheGridIsTakenOffAndARingGoesToTheFreeHand) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);
    game.screenshot("heroes/equip_dialog");
    dialog->onDetailCallback();
    game.wait(0.5f);
    game.screenshot("heroes/equip_detail");
    // The same callback opens and closes the details, so this second call brings the dialog back
    // to its first state before the drags.
    dialog->onDetailCallback();

    HeroPutOnView& view = *dialog->getPutOnView();
    const auto helmet = worn().getEquip(1);
    ASSERT_TRUE(helmet);
    game.drag(centreOf(view.getSlot(1)), centreOf(dialog->getGridArea()));
    game.wait(0.5f);
    EXPECT_FALSE(worn().getEquip(1));
    // The lookup returns a place in the bag, where 0 is a valid one and a negative number means
    // not found.
    EXPECT_GE(player().getBackpackData()->findItemByGuid(helmet->guid), 0);

    // The armour tab shows the helmet now; the ring tab's first ring goes to the free right hand.
    BaseItemGrid* ring = showTheBagsRing(game, *dialog);
    ASSERT_TRUE(ring && ring->getData());
    const ItemPtr ringPiece = ring->getData();
    game.tap(ring);
    EXPECT_THAT(captions(game), testing::Contains(tr("puton")));
    game.screenshot("heroes/equip_ring_buttons");
    // The search for the caption is confined to the pop-up, so the same word elsewhere in the
    // dialog is not tapped.
    game.tapText(tr("puton"), game.find<PopItemBtns>());
    game.wait(0.5f);
    EXPECT_EQ(worn().getEquip(EquipPackData::kSecondRingSlot), ringPiece);

    settleRequests(game);
    // Operations are gathered across the requests, because the two changes may travel in one
    // commit or in two. The order of sending is kept.
    std::vector<std::pair<int, int>> ops;
    for (const SentRequest& sent : game.network().requests("CommitEquipOps")) {
        for (const Json::Value& op : sent.body["operations"]) {
            ops.emplace_back(op["op"].asInt(), op.get("equip_index", -1).asInt());
        }
    }
    // Taking off is operation 1 and names no equip_index, hence the default of -1. Putting on is
    // operation 0 and names place 6, the free hand. ElementsAre also fails on a wrong order or an
    // extra operation.
    EXPECT_THAT(ops, testing::ElementsAre(testing::Pair(1, -1), testing::Pair(0, 6)));
}

TEST(HeroEquip, ARingHeldAndDraggedOntoTheHeroIsWorn) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<HeroEquipDialog>();
    game.wait(1);
    BaseItemGrid* ring = showTheBagsRing(game, *dialog);
    ASSERT_TRUE(ring && ring->getData());
    const ItemPtr ringPiece = ring->getData();

    // The drop takes the dragged copy off the dialog before the grid lets go of it.
    game.press(centreOf(ring));
    // The press is held for a second before it moves, which makes it a drag of the piece and not a
    // tap on the cell.
    game.wait(1);
    game.moveTo(centreOf(dialog->getPutonRegion()), 0.3f);
    game.release();
    game.wait(0.5f);
    // The dragged copy is a child of the dialog under this tag; finding it after the release would
    // mean that a stray picture was left behind.
    EXPECT_FALSE(dialog->getChildByTag(BaseGroupGrid::kDragTag));
    EXPECT_EQ(worn().getEquip(EquipPackData::kSecondRingSlot), ringPiece);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(EquipMigration, TheWeaponBorrowsALookForItsPriceAndTakesItsOwnBackForFree) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<EquipMigrationDiallog>();
    game.wait(1);
    game.screenshot("heroes/migration_dialog");
    EXPECT_FALSE(dialog->isChoosingTemplate());

    const auto weapon = worn().getEquip(EquipPackData::kWeaponSlot);
    // Kept as a number from before the change, to tell both that the look was borrowed and that
    // the restore brought back the same one.
    const int ownLook = weapon->lookId;
    HeroPutOnItem* slot = dialog->getPutOnView()->getSlot(EquipPackData::kWeaponSlot);
    game.tap(slot);
    // Its own look offers no restoring.
    EXPECT_THAT(captions(game), testing::ElementsAre(tr("Migration")));
    game.tapText(tr("Migration"), game.find<PopItemBtns>());
    game.wait(0.5f);
    ASSERT_TRUE(dialog->isChoosingTemplate());
    // After the choice of Migration the grid lists looks to borrow instead of the player's pieces,
    // so cell 0 is a template.
    BaseItemGrid* look = dialog->getGroupGrids()->ItemAtIndex(0);
    ASSERT_TRUE(look && look->getData());
    game.screenshot("heroes/migration_templates");

    // Closing the confirmation changes nothing.
    const int coins = player().getCoin();
    game.tap(look);
    game.tapText(tr("Migration"), game.waitFor<PopItemBtns>());
    auto* box = game.waitFor<MigrationPopupDlg>();
    EXPECT_EQ(box->getCost().coin, 1200);
    EXPECT_EQ(box->getCost().material, 48);
    game.wait(0.5f);
    game.screenshot("heroes/migration_confirm");
    game.backKey();
    game.waitUntilGone<MigrationPopupDlg>();
    EXPECT_EQ(weapon->lookId, ownLook);
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(game.network().count("CommitEquipOps"), 0);

    // The same cell is tapped again, which works because a cancelled confirmation leaves the
    // dialog choosing templates.
    game.tap(look);
    game.tapText(tr("Migration"), game.waitFor<PopItemBtns>());
    game.tap(game.waitFor<MigrationPopupDlg>()->getButtonOk());
    game.waitUntilGone<MigrationPopupDlg>();
    EXPECT_NE(weapon->lookId, ownLook);
    // The 1200 coins quoted by the box are taken on OK, and the dialog then returns from the
    // templates to the pieces.
    EXPECT_EQ(player().getCoin(), coins - 1200);
    EXPECT_FALSE(dialog->isChoosingTemplate());
    EXPECT_EQ(game.waitForRequest("CommitEquipOps").body["operations"][0]["op"].asInt(), 8);

    game.tap(slot);
    EXPECT_THAT(captions(game), testing::ElementsAre(tr("Migration"), tr("Migration_restore")));
    game.tapText(tr("Migration_restore"), game.find<PopItemBtns>());
    game.wait(0.5f);
    EXPECT_EQ(weapon->lookId, ownLook);
    settleRequests(game);
    // The borrowing, operation 8, is still on record, so the last request is read to find the
    // restore, operation 12.
    EXPECT_EQ(game.network().last("CommitEquipOps").body["operations"][0]["op"].asInt(), 12);
    // Still one price below the start: the restore neither costs anything nor pays the 1200 back.
    EXPECT_EQ(player().getCoin(), coins - 1200);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

/// Whether a visible picture in the node is the record's.
bool showsPicture(GameDriver& game, Node* node, const ImageData& record) {
    // A sprite is made from the record just to learn which texture and which part of it the record
    // stands for; it is never added to the scene.
    const RefPtr<Sprite> wanted = ResourceDataHelper::createSpirte(record);
    return std::ranges::any_of(game.findAll<Sprite>(node), [&](const Sprite* shown) {
        // Pictures packed into one sheet share a texture, so the rectangle is needed to tell them
        // apart, and the texture to tell equal rectangles on two sheets apart.
        return shown->getTexture() == wanted->getTexture() &&
               shown->getTextureRect() == wanted->getTextureRect();
    });
}

/// Each race shows its own figure, and the empty places the pictures of its own legs and feet:
/// those that the bag's and the forge's cells show for the place.
SCREEN_TEST(HeroEquip, EachRaceDressesItsOwnFigure) {
    const char* const races[] = {"undead", "orc", "elf"};
    for (int heroId = 0; heroId < 3; ++heroId) {
        SCOPED_TRACE(races[heroId]);
        // Logs in anew for each race, with a new account whose places 3 and 4 are expected to be
        // empty. The order of the names above must follow the hero ids, since they label the
        // traces and screenshots.
        logIn(game, {.account = "new", .heroId = heroId});
        game.showEmptyScene();
        auto* dialog = openDialog<HeroEquipDialog>();
        game.wait(1);
        ASSERT_TRUE(dialog->getCampUnit() && dialog->getCampUnit()->getSkeleton());
        EXPECT_EQ(dialog->getCampUnit()->getClassType(), player().getHeroType());
        for (const int slot : {3, 4}) {
            HeroPutOnItem* place = dialog->getPutOnView()->getSlot(slot);
            EXPECT_TRUE(place->getIsEmpty());
            // slotSilhouette is given the place and no race, so the expected picture has to be
            // asked for while that race's player is logged in.
            EXPECT_TRUE(showsPicture(game, place, slotSilhouette(slot))) << "place " << slot;
        }
        game.screenshot(std::string("heroes/equip_") + races[heroId]);
    }
}

}  // namespace
}  // namespace vh::test
