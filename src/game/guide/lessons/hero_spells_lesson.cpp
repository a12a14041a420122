/*
 * Walks the player through learning a spell in the camp and putting it into a worn slot. It is a
 * state machine: `updateLv3EnterCamp` waits until the widgets of the current step exist, puts a
 * mask and a pointer over them and parks in `kWaiting`. The mask's touch handler then checks that
 * the touch hit the right control, carries out that control's action itself and moves on with
 * `go`. Dialogs and cells are held by weak pointers and looked up again at each step, because they
 * can vanish in between. Every way out after activation runs through `close_guide_9`.
 */
#include "game/guide/lessons/hero_spells_lesson.h"

#include <optional>

#include "config/battle_configs.h"
#include "config/spell_config.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/hero_spell_put_on_view.h"
#include "game/heroes/spells/puton_spell_item.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/hud/my_pop_view.h"
#include "game/hud/pop_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_info.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace lesson;
using engine::Node;
using engine::Touch;
using engine::Vec2;
using Place = GuidePumkinSpine::Place;
using enum GuideSlot;

namespace {

// The level must be above this, so the lesson is first due at level 3.
constexpr int kLessonLevel = 2;
/// The race's spell that is learnt, and the worn slot that it goes to.
constexpr int kTaughtSpell = 1;
constexpr int kTaughtSlot = 1;
/// The army page's spell book button, third of the row.
constexpr int kSpellsToggle = 2;
/// Frames given to the camp, and then to the spell book as it pops in, before a step points.
constexpr int kSettleFrames = 3;
// The counter starts at 0 and must exceed this, so six passes wait and the seventh acts. The first
// of them is the one that the touch handler runs itself.
constexpr int kChooserFrames = 5;
constexpr float kLearntSeconds = 1.5f;
/// Under a spell cell lifted above the mask, in windows.
constexpr engine::Size kSpellVeil{2.5f, 1};
/// The spell to learn is lifted a little larger than its cell.
constexpr float kLiftedSpellScale = 1.15f;

SpellPackData& book() {
    return *player().getSpellData();
}

// Null for a race with fewer than two spells, as the index counts from 0.
const SpellInfo* taughtSpell() {
    const auto& spells = book().getRaceSpells();
    return spells.size() > static_cast<size_t>(kTaughtSpell) ? spells[kTaughtSpell] : nullptr;
}

/// What the first level of the taught spell costs; none without the spell.
std::optional<int> learningPrice() {
    const SpellInfo* spell = taughtSpell();
    const SpellConfig* config =
        spell ? BattleConfigs::sharedConfigs().getSpellConfig(spell->id) : nullptr;
    if (!config || config->getLevelCount() == 0) return std::nullopt;
    return config->getLevelConfig(1).lvUpSilver;
}

// Null both when no dialog is open and when the current one is of another kind, so callers can
// treat the two alike.
HeroSpellDialog* spellDialog() {
    return dynamic_cast<HeroSpellDialog*>(CloseButtonDialog::s_current_dialog.get());
}

PageToggleButton* spellsButton() {
    CampUI* hud = lessonCampHud();
    return hud ? hud->getToggleButtons()->getButton(kSpellsToggle) : nullptr;
}

}  // namespace

bool HeroSpellsLesson::isDue() {
    return player().getLevel() > kLessonLevel;
}

// The early refusals come before anything is recorded, so the lesson can still open on a later
// visit. Coins equal to the price are enough: with a price of 500, 500 coins open it and 499 do
// not.
bool HeroSpellsLesson::open(Node* scene) {
    if (guide().isActive(HeroSpells)) return false;
    // Without the spell, or without its price, there is nothing to learn.
    const std::optional<int> price = learningPrice();
    if (!price || player().getCoin() < *price) return false;

    // Recorded as done at the start rather than at the end, so any later exit, even an early one,
    // already counts.
    guide().setDone(HeroSpells);
    guide().save(13, 0);
    guide().activate(HeroSpells);
    guide().guideCampScene = scene;
    reset();
    go(kToArmy);

    // A player who has learnt two spells alone needs no lesson.
    if (book().getSpellNoLock(true, true).size() >= 2) {
        // No step will run to turn the page, so the blackboard carries the wish for the army page
        // instead. The slot is active by now and has to be closed like a finished lesson.
        blackboard().putValue(MyProtocal::kCampPage, static_cast<int>(CampPage::kArmy));
        close_guide_9();
        return false;
    }
    return true;
}

void HeroSpellsLesson::reset() {
    spellLessonStep_ = kToArmy;
    guideSpellDialog_.reset();
    guideSpellGridItem_.reset();
    guideSpellItem_.reset();
    guideFollowSpellItem_.reset();
    followedCell_.reset();
}

// Restarts the frame count only. `stepTime` runs on across steps, so a step that measures seconds
// needs it zeroed by whoever leads there.
void HeroSpellsLesson::go(int step) {
    spellLessonStep_ = step;
    guide().stepFrames = 0;
}

// Handlers call this with a `dt` of 0 after `go`, so the next step can appear within the same
// touch without time passing. In the switch, `break` counts the pass in `stepFrames` and
// `stepTime`, while `return` skips the count. That is why a `go` inside the switch is followed by
// `return`: the new step must begin at frame 0.
void HeroSpellsLesson::updateLv3EnterCamp(float dt) {
    CampScene* camp = lessonCamp();
    if (!guide().isActive(HeroSpells) || !camp) return;
    // Repeated on each pass while the lesson is active; `close_guide_9` turns the touches on
    // again.
    camp->getCampLayer()->setTouchEnabled(false);
    Node* scene = camp;

    // The chooser's strip may still slide: the copy, the glow and the finger go with its cell.
    if (Node* cell = followedCell_.get()) {
        // The copy is placed by the cell's origin, but the glow and the finger by its centre.
        const Vec2 corner = cell->convertToWorldSpace({});
        if (Node* copy = guideFollowSpellItem_.get()) copy->setPosition(corner);
        const Vec2 centre = centreOf(*cell);
        if (Node* glow = guide().props().backlightSprite.get()) glow->setPosition(centre);
        if (Node* hand = finger()) hand->setPosition(centre);
    }

    switch (spellLessonStep_) {
        case kToArmy:
            if (guide().stepFrames <= kSettleFrames) break;
            camp->goToPage(CampPage::kArmy);
            go(kSpellsButton);
            return;
        case kSpellsButton: {
            // The page is judged only once the ground stands still. If it came to rest on another
            // page, the move is asked for again and the check repeats.
            if (camp->getCampGround()->getIsMoving()) return;
            if (camp->getCampLayer()->getCurPage() != CampPage::kArmy) {
                camp->goToPage(CampPage::kArmy);
                return;
            }
            PageToggleButton* button = spellsButton();
            if (!button) return close_guide_9();
            // Set directly rather than through `go`. It must change before the next frame, or the
            // same step would put up another mask each time.
            spellLessonStep_ = kWaiting;
            pointOut(scene, button, hudButtonLight(100, {2.5f, 1}),
                     {this, &HeroSpellsLesson::finish_guide9_step3}, {Place::TopLeft, "guide_9_3"});
            break;
        }
        case kSpell: {
            HeroSpellDialog* dialog = spellDialog();
            BaseSpellItem* cell = dialog && dialog->getGrid()
                                      ? dialog->getGrid()->ItemAtIndex(kTaughtSpell)
                                      : nullptr;
            // A missing dialog is waited for, since it may still be opening. Once it has settled,
            // a cell without a spell ends the lesson, as there would be nothing to touch.
            if (!dialog || guide().stepFrames <= kSettleFrames) break;
            if (!cell || !cell->getData()) return close_guide_9();

            spellLessonStep_ = kWaiting;
            guideSpellDialog_ = dialog;
            guideSpellGridItem_ = cell;
            dialog->getGrid()->setActiveUI(cell);
            // The real cell stays under the mask. The copy above it is what the player sees, and
            // the handler tests the touch against this copy.
            auto* copy = BaseSpellItem::create();
            // It wobbles with its cell while the spell can be paid for.
            copy->setCanWobble(cell->getCanWobble());
            copy->setData(cell->getData());
            liftCopy(*putMask(scene, {this, &HeroSpellsLesson::finish_guide9_step4}), *copy, *cell,
                     {.veil = kSpellVeil, .glowWidth = 140, .scale = kLiftedSpellScale});
            copy->wobbleInStepWith(*cell);
            guideSpellItem_ = copy;
            // Below, where the board hides none of the spells.
            sayAt(scene, Place::BottomLeft, "guide_9_4");
            break;
        }
        case kLearnButton: {
            // The panel comes from `showPopBtns` in the previous handler; until it is there, the
            // passes just count on.
            PopItemBtns* pop = PopItemBtns::current();
            if (!pop) break;
            guide().props().release();
            // The one way to learn it is what the lesson shows.
            if (pop->getButtons().size() != 1) return close_guide_9();

            spellLessonStep_ = kWaiting;
            RectTextButton& button = *pop->getButtons().front();
            // Finger and glow on the button and fitted to it, wherever the panel stands.
            pointOut(scene, &button,
                     {.holderZ = 0, .parentZ = 0, .controlZ = 1, .veil = {1.5f, 1.5f}},
                     {this, &HeroSpellsLesson::finish_guide9_step4005},
                     {Place::BottomLeft, "guide_9_5", Voice::Moved});
            break;
        }
        case kLearnConfirm: {
            // The box is the answer to `updateOrUnlocker`, so the step waits until one with an OK
            // button is open.
            MessageBoxBase* box = openBox();
            if (!box || !box->getButtonOk()) break;
            spellLessonStep_ = kWaiting;
            guide().props().release();
            pointOut(scene, box->getButtonOk(),
                     {.holderZ = 10, .parentZ = 10, .controlZ = 3, .veil = {2.5f, 1.5f}},
                     {this, &HeroSpellsLesson::finish_guide9_step6},
                     {Place::TopLeft, "guide_9_6", Voice::Moved});
            break;
        }
        case kLearnt:
            // On the first pass only, or a new mask would be added each frame while the learnt
            // spell is awaited.
            if (guide().stepFrames == 0) {
                putMask(scene, {this, &HeroSpellsLesson::finish_guide9_step7001}, true);
            }
            if (spellDialog() && !book().getSpellNoLock(true, true).empty()) {
                go(kSlot);
                // Starts the pause that `kSlot` measures; without it, the time of the earlier
                // steps would count and the pause would be skipped.
                guide().stepTime = 0;
                return;
            }
            break;
        case kSlot: {
            // The time must exceed 1.5 seconds. With frames of 0.5 seconds, the fourth pass sees
            // exactly 1.5 and still waits, and the fifth goes on with 2.0.
            if (guide().stepTime <= kLearntSeconds) break;
            guide().props().release();
            HeroSpellDialog* dialog = spellDialog();
            if (!dialog || book().getSpellNoLock(true, false).empty()) break;

            spellLessonStep_ = kWaiting;
            guideSpellDialog_ = dialog;
            PutonSpellItem& slot = dialog->getPutOnView().slot(kTaughtSlot);
            auto* copy = BaseSpellItem::create();
            copy->setCanWobble(slot.getCanWobble());
            copy->setData(slot.getData());
            liftCopy(*putMask(scene, {this, &HeroSpellsLesson::finish_guide9_step7}), *copy, slot,
                     {.veil = kSpellVeil, .glowWidth = 120});
            copy->wobbleInStepWith(slot);
            guideSpellItem_ = copy;
            sayAt(scene, Place::TopLeft, "guide_9_7");
            break;
        }
        case kChoice: {
            auto* dialog = dynamic_cast<HeroSpellDialog*>(guideSpellDialog_.get());
            MyPopView* chooser = dialog ? dialog->getPopView() : nullptr;
            // The cell is null while the dialog, the chooser or its grid is missing, and the step
            // then simply waits.
            SelectSpellItem* cell =
                chooser && chooser->getSelectGrid() ? chooser->getSelectGrid()->viewAt(1) : nullptr;
            if (guide().stepFrames <= kChooserFrames || !cell) break;

            spellLessonStep_ = kWaiting;
            auto* copy = engine::create<SelectSpellItem>();
            copy->setData(cell->getData());
            copy->setSelectFromState();
            // Finger and glow on the cell's middle from the first frame, as in the frames after.
            liftCopy(*putMask(scene, {this, &HeroSpellsLesson::finish_guide9_step8}), *copy, *cell,
                     {.veil = kSpellVeil, .glowWidth = 100});
            // Setting these two switches on the following at the top of this function, which keeps
            // the copy on its cell from the next pass on.
            guideFollowSpellItem_ = copy;
            followedCell_ = cell;
            sayAt(scene, Place::TopLeft, "guide_9_8");
            break;
        }
        // Needs no wait: it is set up within the touch that chose the spell. There is no lifted
        // copy here, only the arrow at the leave button.
        case kToMap: {
            spellLessonStep_ = kWaiting;
            putMask(scene, {this, &HeroSpellsLesson::finish_guide9_step9});
            sayAt(scene, Place::BottomLeft, "guide_camp_12");
            arrowBesideToMap(scene, lessonCampHud()->getLeaveButton());
            break;
        }
        default: break;
    }
    ++guide().stepFrames;
    guide().stepTime += dt;
}

// A touch beside the button is ignored and the mask stays, so the player can try again. The other
// handlers treat a miss in the same way.
void HeroSpellsLesson::finish_guide9_step3(const Touch& touch) {
    PageToggleButton* button = spellsButton();
    if (!button || !hits(*button, touch.getLocation())) return;

    button->scheduleActivate();
    guide().props().release();
    go(kSpell);
    updateLv3EnterCamp(0);
}

void HeroSpellsLesson::finish_guide9_step4(const Touch& touch) {
    auto* dialog = dynamic_cast<HeroSpellDialog*>(guideSpellDialog_.get());
    auto* cell = dynamic_cast<BaseSpellItem*>(guideSpellGridItem_.get());
    Node* copy = guideSpellItem_.get();
    // A lost dialog or cell cannot be recovered from, so the lesson closes; a mere miss, tested
    // next, leaves it waiting.
    if (!dialog || !cell) return close_guide_9();
    if (!copy || !hits(*copy, touch.getLocation())) return;

    guide().props().release();
    guideSpellItem_.reset();
    // Gets the real cell, not the copy, which belonged to the step just released.
    dialog->showPopBtns(*cell);
    go(kLearnButton);
    updateLv3EnterCamp(0);
}

void HeroSpellsLesson::finish_guide9_step4005(const Touch& touch) {
    PopItemBtns* pop = PopItemBtns::current();
    auto* dialog = dynamic_cast<HeroSpellDialog*>(guideSpellDialog_.get());
    if (!pop) return;
    if (pop->getButtons().empty() || !dialog) return close_guide_9();
    if (!hits(*pop->getButtons().front(), touch.getLocation())) return;

    guide().props().release();
    // The step changes before the dialog acts. Unlike the other handlers, this one does not run
    // the next step itself; the coming frames look for the box.
    go(kLearnConfirm);
    dialog->updateOrUnlocker();
}

void HeroSpellsLesson::finish_guide9_step6(const Touch& touch) {
    MessageBoxBase* box = openBox();
    if (!box || !box->getButtonOk() || !hits(*box->getButtonOk(), touch.getLocation())) return;

    // The mask took the touch, so the box's own callback is called by hand to confirm the
    // purchase.
    box->bnOkCallBack();
    guide().props().release();
    go(kLearnt);
    updateLv3EnterCamp(0);
}

void HeroSpellsLesson::finish_guide9_step7(const Touch& touch) {
    auto* dialog = dynamic_cast<HeroSpellDialog*>(guideSpellDialog_.get());
    Node* copy = guideSpellItem_.get();
    if (!dialog) return close_guide_9();
    if (!copy || !hits(*copy, touch.getLocation())) return;

    // Opens the chooser for the real slot. `kChoice` then gives it a few frames before pointing at
    // a cell.
    dialog->showPopView(dialog->getPutOnView().slot(kTaughtSlot));
    guide().props().release();
    guideSpellItem_.reset();
    go(kChoice);
    updateLv3EnterCamp(0);
}

void HeroSpellsLesson::finish_guide9_step8(const Touch& touch) {
    auto* dialog = dynamic_cast<HeroSpellDialog*>(guideSpellDialog_.get());
    auto* cell = dynamic_cast<SelectSpellItem*>(followedCell_.get());
    Node* copy = guideFollowSpellItem_.get();
    if (!dialog || !cell) return close_guide_9();
    if (!copy || !hits(*copy, touch.getLocation()) || !cell->getData()) return;

    // Copied by value first, so the choice no longer depends on the cell while the widgets go and
    // the swap runs.
    const SpellInfo chosen = *cell->getData();
    // Stops the following, or later passes would go on moving the glow and the finger to this
    // cell.
    followedCell_.reset();
    guide().props().release();
    guideFollowSpellItem_.reset();
    dialog->swapItem(chosen);
    // The touch was the mask's, so the chooser closes here as it does at a choice of its own; it
    // stands on the scene beside the dialog and would stay over the camp.
    if (MyPopView* chooser = dialog->getPopView()) chooser->toFadeOut();
    go(kToMap);
    updateLv3EnterCamp(0);
    // The last step is already set up by now, so the camp is masked while the dialog fades.
    dialog->toFadeOut();
}

// The helper gets the touch along with the closing method, so the lesson ends through the same
// path as its early exits.
void HeroSpellsLesson::finish_guide9_step9(const Touch& touch) {
    closeAtMapButton(touch, {this, &HeroSpellsLesson::close_guide_9});
}

// Shared by the finished lesson and by each early exit, so the milestone is logged in both cases.
// The step is parked first so that no pass can set up another one, and the camp gets back the
// touches that the update kept switched off.
void HeroSpellsLesson::close_guide_9() {
    spellLessonStep_ = kWaiting;
    followedCell_.reset();
    finish(HeroSpells);
    guide().save(13, 0);
    guide().c2s_recordlog(GuideMilestone::HeroSpells);
    setCampTouch(true);
}

}  // namespace vh
