/*
 * Fills the board before a mine site and counts its time down. A call of setData writes the whole
 * board from the page's record, while update touches only the time and watches for its end. When
 * the time is up, update posts one event that carries the page number in its name, and it is ready
 * to post again only after it has seen time left once more.
 */
#include "game/camp/mine/mine_stump_board.h"

#include <algorithm>
#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/items/item_base.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/marquee_label.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFontSize = 20;
constexpr int kProductIconHeight = 35;

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

std::string timeLeftText(float seconds) {
    // Fractions are dropped, so 59.9 reads as 59 seconds; zero and anything below give a bare 0.
    return seconds > 0 ? StringUtil::toHourMinSecString(static_cast<int>(seconds)) : "0";
}

}  // namespace

MineStumpBoard* MineStumpBoard::create(int page) {
    return engine::create<MineStumpBoard>(page);
}

bool MineStumpBoard::init(int page) {
    if (!initWithDocument("wg_stump_board")) return false;
    page_ = page;

    const float lineWidth = widget("label_panel")->getWidth() - 10;
    nameLine_ =
        place("label_panel", MarqueeLabel::create("none", ccFontName, kFontSize, lineWidth));
    timePair_ = place("time_panel",
                      ImageNumberPair::create(&image_ui_symble_time, "200", kFontSize,
                                              ImageNumberPair::Side::Right),
                      Anchor::kLeft);
    productPair_ = place(
        "main_produ_panel",
        ImageNumberPair::create(&image_ui_item_coin, "10", kFontSize, ImageNumberPair::Side::Right),
        Anchor::kLeft);
    // Overwrites the starting texts given above; if the page has no record yet, they stay.
    setData();
    return true;
}

std::shared_ptr<MineData> MineStumpBoard::getMine() const {
    return mines().getMineDataByPage(page_);
}

void MineStumpBoard::setData() {
    const auto mine = getMine();
    if (!mine) return;

    const MineOwnerType owner = mines().getMIneOwerType(page_);
    ownerType_ = static_cast<int>(owner);
    timePair_->setString(timeLeftText(mine->leftTime));
    // Hidden first, so that a board whose mine has changed hands does not keep the loot of the
    // former owner. Only the branch for another player's mine shows it again.
    productPair_->setVisible(false);

    // Returns before the owner's name and level are read: a mine in ruins shows neither.
    if (owner == MineOwnerType::Exhausted) {
        nameLine_->setString(tr("deserted_mine"));
        timePair_->setString("0");
        return;
    }

    const MineTypeConfig* type = mines().getMineConfig().queryMineConfigByType(mine->mineType);
    int level = mine->owner.level;
    if (owner == MineOwnerType::OtherPlayer && type) {
        // Cut to a whole number and never negative: at a rate of 0.5, a productCount of 25 gives
        // 12.5 and so shows 12.
        const int loot = std::max(
            0,
            static_cast<int>(std::trunc(mine->productCount * mines().getMineConfig().robbedRate)));
        productPair_->setData(ItemBase::getImageDataByT0T1T2(type->product, false),
                              std::to_string(loot));
        productPair_->setIconScaleByHeight(kProductIconHeight);
        productPair_->setVisible(true);
    } else if (owner == MineOwnerType::Creeps) {
        // The monsters grow stronger each time that they lose the mine.
        level = mines().getCreepLevel(*mine);
    }

    const std::string name = mine->owner.heroName.empty() ? tr("creeps") : mine->owner.heroName;
    // A type that the configuration lacks has no kind to name.
    const int kind = mines().getMineMainType(page_) - 1;
    // The string keys count from 0 and main types from 1, so type 3 reads mine_type_2. A type of 0
    // makes kind -1 and leaves the name out.
    const std::string kindName = kind >= 0 ? tr(HString::format("mine_type_%d", kind)) : "";
    nameLine_->setString(HString::format("LV%d", level) + HString::format(" %s ", name) + kindName);
}

void MineStumpBoard::update(float) {
    // The monsters' time does not run, and their mine never runs out.
    const auto mine = getMine();
    if (!mine || mine->isNeturlOwnMine()) return;

    // The first frame at zero still writes its text, because isOver_ is set further down; later
    // frames leave the label alone. When time is added again, that frame only clears the flag and
    // the next one resumes the text.
    if (!isOver_) timePair_->setString(timeLeftText(mine->leftTime));

    if (mine->leftTime > 0) {
        isOver_ = false;
        hasPosted_ = false;
        return;
    }
    isOver_ = true;
    // The exchange returns the old flag and sets it in one step, so of all the frames spent at
    // zero only the first posts. Page 2 posts mine_over_2.
    if (!std::exchange(hasPosted_, true)) {
        EventUtil::postEvent(HString::format("mine_over_%d", page_));
    }
}

}  // namespace vh
