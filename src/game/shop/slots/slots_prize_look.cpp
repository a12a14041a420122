/*
 * Draws one slot prize as a square picture and works out the count shown with it. makePrizeLook
 * starts from an empty square, picks images by the prize's kind and id, and hands each to
 * addFitted, which scales and centres it. Layers follow one order: a frame or board at 0, the
 * picture inside it at 1, a gem's badge at 2. No state is kept between calls, so each look is a
 * new set of nodes.
 */
#include "game/shop/slots/slots_prize_look.h"

#include <algorithm>
#include <string>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/items/item_base.h"
#include "game/items/item_icons.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/shop/model/slots/slots_machine.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kHighestQuality = 5;
constexpr int kRandomEquipment = -1;
// A box's number is its id less this base, so the first big box is 1501, not 1500.
constexpr int kFirstChest = 1500;
/// Of a framed picture, the part that its frame leaves to it.
constexpr float kInFrame = 0.8f;
/// The grade's badge, against the side of the look.
constexpr float kBadgeShare = 0.4f;
constexpr Rect kBoardInsets{30, 30, 1, 1};

/// An empty square that holds the pieces of a look.
Sprite* makeSquare(float side) {
    Sprite* square = engine::create<Sprite>();
    square->setContentSize({side, side});
    square->setAnchorPoint(Anchor::kCenter);
    return square;
}

/// Adds the picture at the middle of the square, as large as `side` allows.
void addFitted(Sprite* square, Node* picture, float side, int zOrder) {
    // The longer side decides the scale, so the proportions hold and nothing sticks out: a 200 by
    // 100 picture in a side of 80 is scaled by 0.4 to 80 by 40. The floor of 1 prevents a division
    // by zero when a picture has no size.
    const float largest = std::max({picture->getWidth(), picture->getHeight(), 1.0f});
    picture->setScale(side / largest);
    picture->setAnchorPoint(Anchor::kCenter);
    picture->setPosition(square->getContentSize().center());
    square->addChild(picture, zOrder);
}

Sprite* picture(const ImageData* image) {
    return ResourceDataHelper::createSpirte(image);
}

/// The picture of a gem for troops is that of its family, from 2101 to 2200 and so on.
const ImageData* troopGemPicture(int typeId) {
    constexpr int kFirstFamily = 2100;
    constexpr int kLastFamily = 2400;
    constexpr int kFamily = 100;
    // Subtracting 1 before the division keeps the last id of a hundred in its own family: 2200
    // becomes 2199 / 100 * 100 = 2100, while 2201 gives 2200. Ids beyond the last family are
    // clamped to it, so 2550 uses the picture of 2400.
    const int family = std::clamp((typeId - 1) / kFamily * kFamily, kFirstFamily, kLastFamily);
    return ItemIcons::frame(HString::format("gem_icon_%d_big", family), image_hero_equip);
}

/// The big chest of the box's number, where the package has one; the item's own icon otherwise.
const ImageData* chestPicture(int typeId) {
    static const ImageData* const kBigChests[] = {
        &image_ui_treasure_biger_01, &image_ui_treasure_biger_02, &image_ui_treasure_biger_03};
    const int number = typeId - kFirstChest;
    // Both bounds guard the array index: 1501 to 1503 read entries 0 to 2, while 1500 and 1504
    // fall through to the item's own icon. The order of the array therefore matters.
    if (number >= 1 && number <= std::ssize(kBigChests)) return kBigChests[number - 1];
    return ItemBase::getImageData(typeId);
}

const ImageData* equipmentPicture(const SlotsItem& prize, const ImageData* won) {
    // The won piece goes first because the prize itself may only say "random". The random marker
    // must be caught before the last line, which would turn -1 into an icon name.
    if (won) return won;
    if (prize.t1 == kRandomEquipment) return &image_ui_random_equip;
    return ItemIcons::equipment(std::to_string(prize.t1));
}

void addFramed(Sprite* square, Node* frame, Sprite* inside, float side) {
    // With a side of 100 the frame fills 100 points and the picture 80, so the frame's border
    // stays visible around it.
    addFitted(square, frame, side, 0);
    addFitted(square, inside, side * kInFrame, 1);
}

void addGrade(Sprite* square, int typeId, float side) {
    // The grade is the last two digits of the id, without a leading zero: 2103 shows "3".
    auto* grade = ImageNumberPair::create(&image_spell_spelllv, std::to_string(typeId % 100), 15,
                                          ImageNumberPair::Side::Right, -2);
    // The badge is sized by its height alone, 40 points for a side of 100, so a longer number
    // grows wider rather than smaller.
    grade->setScale(side * kBadgeShare / std::max(grade->getHeight(), 1.0f));
    grade->setAnchorPoint(Anchor::kBottomLeft);
    square->addChild(grade, 2);
}

}  // namespace

int shownPrizeCount(const SlotsItem& prize) {
    const RewardKind kind = prize.kind();
    return kind == RewardKind::Equipment || kind == RewardKind::LegendPiece ? 1
                                                                            : prize.getItemCnt();
}

Sprite* makePrizeLook(const SlotsItem& prize, float side, const ImageData* won) {
    Sprite* square = makeSquare(side);
    switch (prize.kind()) {
        case RewardKind::Equipment: {
            // Equipment's count is its quality.
            const int quality = prize.t2 >= 1 && prize.t2 <= kHighestQuality ? prize.t2 : 0;
            // A quality outside 1 to 5 was set to 0 above, so the name built here stays within
            // reward_color_0 to reward_color_5: a quality of 7 gets frame 0.
            addFramed(square,
                      Sprite::createWithFrameName(HString::format("reward_color_%d", quality)),
                      picture(equipmentPicture(prize, won)), side);
            break;
        }
        case RewardKind::Gem:
            addFitted(square,
                      picture(ItemBase::isGemUnitItem(prize.t1) ? troopGemPicture(prize.t1)
                                                                : ItemBase::getImageData(prize.t1)),
                      side, 0);
            addGrade(square, prize.t1, side);
            break;
        case RewardKind::Treasure:
            addFitted(square, picture(chestPicture(prize.t1)), side, 0);
            break;
        case RewardKind::Soldier:
            addFitted(square,
                      UIHelper::createBoard(image_reward_color_0.name, kBoardInsets, {side, side}),
                      side, 0);
            addFitted(square, picture(ItemBase::getImageDataByT0T1T2(prize, false)),
                      side * kInFrame, 1);
            break;
        case RewardKind::LegendPiece:
            addFramed(square, picture(&image_icon_equipbackrank5),
                      picture(ItemBase::getImageDataByT0T1T2(prize, false)), side);
            break;
        case RewardKind::Pet:
            // The pet item is made only to read its icon, so its count of 0 has no effect on the
            // look.
            addFitted(square, picture(ItemPet::create(prize.t1, 0)->iconImage), side, 0);
            break;
        // A kind without a case of its own lands here and fills the whole side, with no frame or
        // badge.
        default: addFitted(square, picture(ItemBase::getImageDataByT0T1T2(prize, false)), side, 0);
    }
    return square;
}

}  // namespace vh
