/*
 * Puts a head, a crown and a level into the slots of a layout and later changes them in place.
 * `init` must come first, since `setData` writes to the parts it made. The longer `setData` only
 * works out the rank and hands over to the shorter one.
 */
#include "game/hud/rank_icon.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "game/social/model/salary_manager.h"
#include "ui/widgets/image_number_pair.h"
#include "util/hstring.h"

namespace vh {

namespace {

constexpr int kLastCrownedRank = 10;

// Compares pointers, so it knows just these three class types. Null or another type gives null,
// and `setData` then leaves the head as it was.
const ImageData* headOf(const ClassType* heroClass) {
    if (heroClass == ClassType::hero_orc_none) return &image_ui_enemyhead_orc_big;
    if (heroClass == ClassType::hero_undead_none) return &image_ui_enemyhead_undead_big;
    if (heroClass == ClassType::hero_elf_none) return &image_ui_enemyhead_elf_big;
    return nullptr;
}

}  // namespace

bool RankIcon::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("rank_icon");
    setIgnoreAnchorPointForPosition(false);
    UIHelper::moveNode(widget("crown"), {0, -6});
    UIHelper::moveNode(widget("level"), {-7, 0});

    avatar_ = addImage("avater", image_ui_enemyhead_orc_big);
    crown_ = addImage("crown", image_ui_rank1);
    // Fitted with the starting pictures; `setData` does not call this again.
    UIHelper::shrinkToFit(avatar_, widget("avater")->getContentSize());
    UIHelper::shrinkToFit(crown_, widget("crown")->getContentSize());

    level_ = place("level", ImageNumberPair::create(&image_ui_mainboard_expstar, "14", 20,
                                                    ImageNumberPair::Side::Center));
    return true;
}

void RankIcon::setData(int rank, const ClassType* heroClass, int level) {
    // Rank 0 and ranks from 11 up have no crown. The frame is looked up only within 1 to 10, as
    // its name is made from the rank: 3 takes `player_rank_3`.
    crown_->setVisible(rank >= 1 && rank <= kLastCrownedRank);
    if (crown_->isVisible()) crown_->setSpriteFrame(HString::format("player_rank_%d", rank));

    level_->setNumber(level);
    if (const ImageData* head = headOf(heroClass)) ResourceDataHelper::createSpirte(head, avatar_);
}

void RankIcon::setData(int position, int /*salaryType*/, const ClassType* heroClass, int level,
                       bool fromPosition) {
    setData(fromPosition ? SalaryManager::getSalaryRank(position) : position, heroClass, level);
}

}  // namespace vh
