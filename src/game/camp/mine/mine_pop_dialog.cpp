/*
 * Fills the bubble that opens over a mine, choosing between two views of one layout. init reads
 * the page's owner type and hands over to showText for a plain message or to showDefenders for the
 * army, so just one of "text_view" and "enemy_view" is visible afterwards. While the bubble lives,
 * a mark lies on the shared blackboard under kMineColor; init puts it there and the destructor
 * takes it away.
 */
#include "game/camp/mine/mine_pop_dialog.h"

#include <cmath>

#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/items/item_base.h"
#include "game/map_ui/boards/enemy_list.h"
#include "game/player/model/battle_layout.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kLootFontSize = 20;
constexpr int kLootGap = 15;
constexpr float kLootIconWidth = 35;

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

// The fraction of a second is cut off before formatting. When the formatter returns an empty text,
// "00:01" stands in, so the message never has a blank first line.
std::string countdownText(float seconds) {
    const std::string text = StringUtil::toHourMinOrMinSecString(static_cast<int>(seconds));
    return text.empty() ? "00:01" : text;
}

}  // namespace

MinePopDialog* MinePopDialog::create(int page) {
    return engine::create<MinePopDialog>(page);
}

MinePopDialog::~MinePopDialog() {
    blackboard().getAndRemoveValue(MyProtocal::kMineColor);
}

bool MinePopDialog::init(int page) {
    if (!AutoBaseDialog::init()) return false;
    blackboard().putValue(MyProtocal::kMineColor, 1);

    const auto mine = mines().getMineDataByPage(page);
    // A page without a mine still counts as a successful init: the bubble keeps its layout as
    // loaded, and ownerType_ stays at -1.
    if (!mine) return true;

    ownerType_ = static_cast<int>(mines().getMIneOwerType(page));
    switch (mines().getMIneOwerType(page)) {
        case MineOwnerType::Self:
            showText(HString::format("%s\n%s", countdownText(mine->getProductCheckLeft()),
                                     tr("can_collect_resource")));
            break;
        case MineOwnerType::Exhausted: showText(tr("mine_is_overed")); break;
        // Both kinds of foreign mine list their defenders, but the loot panel belongs to a mine
        // held by another player.
        case MineOwnerType::OtherPlayer: showDefenders(page, true); break;
        case MineOwnerType::Creeps: showDefenders(page, false); break;
    }
    return true;
}

void MinePopDialog::showText(const std::string& text) {
    widget("text_view")->setVisible(true);
    widget("enemy_view")->setVisible(false);
    setText("text", text);
}

void MinePopDialog::showDefenders(int page, bool showLoot) {
    widget("text_view")->setVisible(false);
    widget("enemy_view")->setVisible(true);
    widget("reward_panel")->setVisible(showLoot);

    const auto mine = mines().getMineDataByPage(page);
    // The list is created even when the mine has no layout; it then gets no data. It must also be
    // registered as an input, apart from being added to the panel.
    enemies_ = EnemyList::addTo(*this, "army_panel");
    addInput(enemies_);
    if (mine->layout) {
        enemies_->setData(EnemyItemData::GetEnemyItemDatasFromJson(mine->layout->unitCounts));
    }
    if (!showLoot) return;

    const MineTypeConfig* type = mines().getMineConfig().queryMineConfigByType(mine->mineType);
    if (!type) return;

    // What a robber carries off is a share of what the mine has produced.
    const int loot = std::max(
        0, static_cast<int>(std::trunc(mine->productCount * mines().getMineConfig().robbedRate)));
    // The amount is cut toward zero and held at 0 or above: 57 produced at a rate of 0.5 gives
    // 28.5 and shows 28.
    auto* pair = ImageNumberPair::create(ItemBase::getImageDataByT0T1T2(type->product, false),
                                         std::to_string(loot), kLootFontSize,
                                         ImageNumberPair::Side::Right, kLootGap);
    // Scales the icon to a width of 35 whatever its picture measures, so one 70 wide gets a scale
    // of 0.5. The pair was laid out with the unscaled icon, so it has to be arranged again
    // afterwards.
    if (Sprite* icon = pair->getIcon()) {
        icon->setScale(kLootIconWidth / icon->getContentSize().width);
        pair->setImageLabelPosAndContenSize();
    }
    // Yellow, not the brown of the hero names: brown cannot be read on the bubble's dark board.
    pair->getNumber()->setColor(ccClorYellow);
    place("reward_panel2", pair, Anchor::kLeft);
}

}  // namespace vh
