/*
 * Presents a prize with its icon, number and texts, and surrounds it with effects.
 * AnimEffectManager owns the running effects, while the box keeps weak pointers to those it must
 * find again: the glows, to end them with the box, and the level-up pair, to tell whether it still
 * plays.
 */
#include "ui/dialogs/slot_reward_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

SlotRewardMessageBox* SlotRewardMessageBox::showMessage(const std::string& title,
                                                        const Prize& prize, BoxCallback callback) {
    return open<SlotRewardMessageBox>(title, prize, std::move(callback));
}

// The manager holds its own references, so a glow could outlive the box if it were not finished
// here. One that has ended already leaves an empty pointer and is skipped.
SlotRewardMessageBox::~SlotRewardMessageBox() {
    for (const WeakPtr<AnimItem>& glow : glows_) {
        if (glow) glow->finish();
    }
}

WidgetLayout* SlotRewardMessageBox::createRootWidget() {
    return loadLayout("slot_reward");
}

bool SlotRewardMessageBox::init(const std::string& title, const Prize& prize,
                                BoxCallback callback) {
    // The base gets an empty content because the texts of the prize have rectangles of their own.
    if (!MessageBoxBase::init(title, "", std::move(callback))) return false;

    setCloseOnOutsideTap(false);
    addLabel("title", title, 28);
    addText("title_tip", prize.titleTip, 20);
    addText("item_tips", prize.itemTips, 20);

    auto* pair = ImageNumberPair::create(prize.icon, prize.numberText, prize.numberSize);
    place("item_panel", pair, Anchor::kCenter, 2000);

    startEffects(prize.legendary);
    return true;
}

void SlotRewardMessageBox::startEffects(bool legendary) {
    AnimEffectManager* effects = AnimEffectManager::Instance();
    const Vec2 point = getContentSize().center() - Vec2(25, 0);

    if (legendary) {
        glows_.push_back(effects->addAnimItem(spine_equip_legend, getRootWidget(), point, 1));
    }
    glows_.push_back(effects->addAnimItem(spine_sp_buttonlight, getRootWidget(), point, 1));
    effects->addAnimItem(spine_sp_item_ready, this, point, 101);
}

void SlotRewardMessageBox::playLevelUpAnim(Node* node) {
    // Effects that the manager has let go leave null pointers. They must be cleared first, or the
    // list would never be empty again and the animation would play only once.
    std::erase(levelUpEffects_, nullptr);
    if (!levelUpEffects_.empty()) return;

    const auto play = [&](const ResourceData& record, int z) {
        AnimItem* effect =
            AnimEffectManager::Instance()->addAnimItem(record, node, {node->getWidth() / 2, 0}, z);
        if (Skeleton* skeleton = effect->getSkeleton()) skeleton->setScale(0.5f);
        levelUpEffects_.push_back(effect);
    };
    // The two parts get z orders on either side of 0, so that children of the node at 0 lie
    // between them.
    play(spine_map_levelH, 2);
    play(spine_map_levelB, -2);
}

}  // namespace vh
