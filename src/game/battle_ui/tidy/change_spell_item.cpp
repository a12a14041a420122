/*
 * Lets the player change the hero's worn spells from slots on this page. A tap stores the slot in
 * selected_ and opens either the unlock offer or a chooser; the later callbacks act on that stored
 * slot. The mode is read once in init: in the formation editor a choice is written to the
 * defence's layout and sent as operations, elsewhere it goes out as a spell quest. Apart from
 * this, update moves a guiding finger for low-level players while a spell can still be added.
 */
#include "game/battle_ui/tidy/change_spell_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "config/price.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/heroes/model/hero_spell_quests.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/effects/anim_effect_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLastTippedLevel = 5;
constexpr int kTipZ = 20000;
constexpr int kUnlockEffectZ = 10;
/// Conjured scrolls are offered only on the maps of the story.
constexpr int kLastStoryMap = 999;

// Without a battle army on screen the page behaves as in the base.
ControllerType controllerType() {
    const RenderArmy* army = WarHelper::getRenderArmy();
    return army ? army->getControllerType() : ControllerType::Base;
}

}  // namespace

// Constructor and destructor are defined here because the header merely declares
// HeroSpellPutOnView, and destroying the unique_ptr needs the full type.
ChangeSpellItem::ChangeSpellItem() = default;
ChangeSpellItem::~ChangeSpellItem() = default;

bool ChangeSpellItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("pre_war_spell");
    // Settled before the slots' view is made, since the view takes the mode as an argument.
    isEditing_ = controllerType() == ControllerType::SetLayout;
    putOn_ = std::make_unique<HeroSpellPutOnView>(
        *this, isEditing_, Callback<void(PutonSpellItem&)>{this, &ChangeSpellItem::showPopView});
    addLabel("activeLabel", tr("active_spell"), 20);
    addLabel("passiveLabel", tr("passive_spell"), 20);

    // Level 5 still gets the finger. Above it the clip has no figure, and update then skips the
    // tip altogether.
    if (player().getLevel() <= kLastTippedLevel) {
        finger_ = SkeletonClip(spine_ui_guide_finger, SkeletonFactory::kDefaultAni, true);
        finger_.addTo(this, {}, kTipZ);
        if (Skeleton* figure = finger_.figure()) {
            if (Bone* bone = figure->findBone("bone3")) bone->setForceNodraw(true);
        }
        finger_.restart();
        finger_.setVisible(false);
        tipWanted_ = wantsTip();
    }
    scheduleUpdate();
    return true;
}

// The chooser

void ChangeSpellItem::showPopView(PutonSpellItem& slot) {
    // Stored before either branch, as both the chooser's choice and the unlock purchase read it
    // later.
    selected_ = &slot;
    const int position = slot.getPos();
    if (position >= PutonSpellItem::kFirstLockedSlot &&
        !player().getSpellData()->isUnlockedSpellGridByIndex(position)) {
        return showPopBtns(slot);
    }

    // A chooser left open from another slot goes first, so two don't stand over each other.
    if (MyPopView* open = popView_.get()) open->removeFromParent();
    MyPopView* pop = MyPopView::create({this, &ChangeSpellItem::swapItem});
    if (!pop) return;

    // As on the spell screen, the chooser is a dialog over all, hanging from the slot's foot.
    pop->setHintsAtFreeSlots(true);
    pop->setData(listSpellsFor(slot));
    const Vec2 centre = slot.convertToWorldSpace({slot.getWidth() / 2, 0});
    pop->setPosition(centre.x, centre.y - 4);
    openDialog(pop);
    popView_ = pop;
}

bool ChangeSpellItem::isPopViewVisible() const {
    // The pointer is weak, so a chooser that has already been destroyed counts as not visible.
    return popView_ && popView_->isVisible();
}

std::vector<SpellInfo*> ChangeSpellItem::listSpellsFor(const PutonSpellItem& slot) const {
    SpellPackData& pack = *player().getSpellData();
    // Passive slots skip the scroll rules below.
    if (!slot.isActive()) return pack.getSpellNoLock(false, false);

    // The scrolls that the player holds do not go into a defence, nor against another player.
    const bool noScrolls = isEditing_ || controllerType() == ControllerType::Pvp;
    std::vector<SpellInfo*> spells = pack.getSpellNoLock(true, noScrolls);

    // On a story fight, up to and including map 999, conjured scrolls stay in the list; on map
    // 1000 or in another kind of battle they are dropped. A spell must be both conjured and a
    // scroll to be removed.
    const bool onStoryMap =
        controllerType() == ControllerType::Map && MapHelper::fightingID <= kLastStoryMap;
    if (!onStoryMap) {
        std::erase_if(spells, [](const SpellInfo* spell) {
            return spell->isConjureSpell() && spell->getIsScrollSpell();
        });
    }
    return spells;
}

void ChangeSpellItem::swapItem(const SpellInfo& chosen) {
    if (!selected_) return;

    postQuest(chosen, selected_->getPos());
    // The slots are read again whether or not the change was accepted, so they show what the
    // player's data holds.
    putOn_->syncData();
}

bool ChangeSpellItem::postQuest(const SpellInfo& spell, int slot) {
    if (!isEditing_) return postSpellQuest(SpellQuest::Wear, &spell, slot);

    OpList operations;
    // The pack changes the layout and fills in the operations; if it refuses the spell, nothing is
    // sent.
    if (!player().getSpellData()->activeSetLyoutSpell(spell, slot, operations)) return false;
    Request(NetParams::kCommitSpellOps).addOperations(operations).commit();
    return true;
}

// The bought slots

void ChangeSpellItem::showPopBtns(PutonSpellItem& slot) {
    PopItemBtns::showBtnsPop(&slot,
                             {{tr("unlock"), {this, &ChangeSpellItem::unlockSpellGridCallBack}}});
}

void ChangeSpellItem::unlockSpellGridCallBack() {
    PopItemBtns::fadeOut();
    if (!selected_) return;

    purchases().purchase(Price(0, spellSlotUnlockPrice(selected_->getPos())), tr("network_title"),
                         tr("unlock_need_coin"),
                         {this, &ChangeSpellItem::confirmToUnlockSpellGridCallback});
}

void ChangeSpellItem::confirmToUnlockSpellGridCallback(BoxResult result) {
    // The answer comes after the tap, so the slot is checked again; any answer but Ok leaves it
    // locked.
    if (result != BoxResult::Ok || !selected_) return;

    postSpellQuest(SpellQuest::UnlockSlot, nullptr, selected_->getPos());
    // Tells listeners such as the tidy dialog to refresh what they show of the player's data.
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    AnimEffectManager::Instance()->addAnimItem(
        spine_ui_speedup, selected_, {selected_->getWidth() / 2, selected_->getHeight() / 2},
        kUnlockEffectZ);
    selected_->setGridUnlockedState();
}

// The beginner's finger

bool ChangeSpellItem::wantsTip() const {
    SpellPackData& pack = *player().getSpellData();
    const bool canAdd = pack.canAddActiveSpell() || pack.canAddPassiveSpell();
    return canAdd && SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Camp;
}

void ChangeSpellItem::update(float dt) {
    MyWidgetLayer::update(dt);
    if (finger_.figure()) updateTip(dt);
}

void ChangeSpellItem::updateTip(float dt) {
    // Asked each frame until a tip is wanted. From then on the scene isn't checked again, and the
    // wish ends when neither an active nor a passive spell can be added.
    if (!tipWanted_) tipWanted_ = wantsTip();
    if (!tipWanted_) return finger_.setVisible(false);

    SpellPackData& pack = *player().getSpellData();
    if (!pack.canAddActiveSpell() && !pack.canAddPassiveSpell()) {
        tipWanted_ = false;
        return finger_.setVisible(false);
    }

    // Hidden while the chooser is open, and back once it closes.
    finger_.setVisible(!isPopViewVisible());
    const int index = pack.getGuidIndex();
    // An index of -1 or one beyond the slots leaves the finger where it is. It is placed anew when
    // the index differs from the last one, going from the slot's centre through world space into
    // this page's own coordinates.
    if (index != -1 && index != tipIndex_ && index < HeroSpellPutOnView::kSlotCount) {
        tipIndex_ = index;
        const PutonSpellItem& slot = putOn_->slot(index);
        finger_.figure()->setPosition(convertToNodeSpace(
            slot.convertToWorldSpace({slot.getWidth() / 2, slot.getHeight() / 2})));
    }
    finger_.advance(dt);
}

}  // namespace vh
