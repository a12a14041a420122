/*
 * Builds the common parts of the blacksmith's boxes and runs the light effects of those that show
 * a result. A derived box calls initBox first, then presentResult, and names the cells to light
 * with celebrate. The effects wait until toNormal, and toFinish takes the glows away again.
 */
#include "game/heroes/blacksmith/blacksmith_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "engine/widgets/menu_item.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/hud/reward_panel.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/my_label.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

bool BlacksmithBox::initBox(const std::string& title, BoxCallback callback) {
    if (!MessageBoxBase::init(title, "", std::move(callback))) return false;

    addLabel("titile", title, 40);
    addOkButton();
    return true;
}

UnidentifyedItem* BlacksmithBox::addCell(std::string_view where, const ItemPtr& item,
                                         bool keepGem) {
    UnidentifyedItem* cell = place(where, UnidentifyedItem::create(), Anchor::kCenter, 10);
    cell->setData(item);
    cell->onlyShowIcon(keepGem);
    UIHelper::setScaleAsWidaget(widget(where), cell);
    return cell;
}

void BlacksmithBox::addPriceAndTime(int coin, int seconds) {
    for (auto [where, image, text] :
         {std::tuple{"coinpanel", &image_ui_item_coin, std::to_string(coin)},
          std::tuple{"timepanel", &image_ui_symble_time, convertTime2String(seconds)}}) {
        place(where, RewardPair::create(image, text));
    }
}

void BlacksmithBox::addName(std::string_view where, const ItemBase& item, float size) {
    addLabel(where, item.name, size)->setColor(item.getColor3B());
}

// A result

void BlacksmithBox::presentResult(bool keepOkButton) {
    // Needs the OK button that initBox adds. Where that button is hidden, the close button takes
    // over its callback; where it is kept, the close button is left as it was.
    setCloseOnOutsideTap(false);
    if (!keepOkButton) {
        getButtonOk()->setVisible(false);
        getCloseBtn()->setCallback({this, &BlacksmithBox::bnOkCallBack});
    }
    celebrating_ = true;
}

void BlacksmithBox::celebrate(UnidentifyedItem* cell) {
    celebrated_.push_back(cell);
}

void BlacksmithBox::toNormal() {
    MessageBoxBase::toNormal();
    // The flag is cleared as it is read, so a second call does not play the effects and the sound
    // again.
    if (std::exchange(celebrating_, false)) playCompleteEffect();
}

void BlacksmithBox::playCompleteEffect() {
    AnimEffectManager& effects = *AnimEffectManager::Instance();
    for (const WeakPtr<UnidentifyedItem>& held : celebrated_) {
        UnidentifyedItem* cell = held.get();
        // Cells are held weakly and may have gone, been hidden or been taken off their holder
        // since they were named; these get no effect.
        if (!cell || !cell->isVisible() || !cell->getParent()) continue;

        Node* holder = cell->getParent();
        const int level = cell->getZOrder();
        // The cell is raised by one so that the glow can take its old level behind it, while the
        // second effect goes in front: for a cell at 10, the glow is at 10, the cell at 11 and the
        // effect at 13.
        cell->setZOrder(level + 1);
        const Vec2 centre = holder->getContentSize().center();
        glows_.push_back(effects.addAnimItem(spine_sp_buttonlight, holder, centre, level, nullptr,
                                             AnimItem::kDefaultAni, false, true));
        effects.addAnimItem(spine_sp_item_ready, holder, centre, level + 3);
    }
    SoundManager::sharedManager()->playCampSfx(CampSfx::BuyCoin);
}

void BlacksmithBox::toFinish() {
    // Only the glows were kept for removal. The pointers are weak, so one that has already ended
    // is passed over.
    for (const WeakPtr<AnimItem>& glow : glows_) {
        if (AnimItem* item = glow.get()) AnimEffectManager::Instance()->removeAnimItem(item);
    }
    glows_.clear();
    MessageBoxBase::toFinish();
}

}  // namespace vh
