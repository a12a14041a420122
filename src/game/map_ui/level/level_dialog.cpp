/*
 * Compares the records of the new level and the one before it, and fills named places of the
 * layout with the gains and the unlocks. `init` builds all of this once; `update` then counts the
 * time shown and drives the head, whose birth ends the fade in. A unit found while listing the
 * unlocks is kept in `unlockedUnit_`, and `toFinish` reads it to decide whether a `LevelReward`
 * comes before the real finish.
 */
#include "game/map_ui/level/level_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/camp_records.h"
#include "config/unit_records.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/map_ui/level/level_dialog_head.h"
#include "game/map_ui/level/level_reward.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/open_spell.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kFontSize = 24;
constexpr float kGrowTime = 0.5f;
/// A tap that was meant for the map must not close the dialog.
constexpr float kLeastShownTime = 1;
/// Brings the left cells to the middle, when there are no right ones.
constexpr float kLoneListOffset = 174;

// One kind of gain. `value` is a pointer to a getter, so that one loop can read it from both
// levels' records.
struct Growth {
    const char* caption;
    int (CampLeveConfig::*value)() const;
    bool needsLeague = false;
};

constexpr Growth kGrowths[] = {
    {"populationUp", &CampLeveConfig::getPopupper},
    {"coinUp", &CampLeveConfig::getMoneyUpper},
    {"allianceUp", &CampLeveConfig::getLeaguePopupper, true},
    {"salaryUp", &CampLeveConfig::getMoneyPerDay},
};

Node* createSpellBoard(int spellId) {
    Sprite* board = ResourceDataHelper::createSpirte(image_ui_button_middleboard);
    UIHelper::addNodeAt(board, ResourceDataHelper::getItemUISprite(spellId), Anchor::kCenter);
    return board;
}

}  // namespace

bool LvlItem::init() {
    setRootLayout("icon_text_pair");
    return true;
}

void LvlItem::setData(const LvlData& data) {
    place("icon", data.picture.get());
    addLabel("text", data.text, 15);
}

// Both stand here, and not in the header, because `head_` is a `unique_ptr` to a type that the
// header only declares.
LevelDialog::LevelDialog() = default;
LevelDialog::~LevelDialog() = default;

WidgetLayout* LevelDialog::createRootWidget() {
    return loadLayout(json_ui_levelup);
}

bool LevelDialog::init() {
    if (!CloseButtonDialog::init()) return false;

    const int level = player().getLevel();
    addLabel("centerup", HString::format(tr("level_up"), level), kFontSize);
    addGrowthRows(level);
    addUnlocks(level);

    // With hits but a count of 0, the chimneys burn and no pumpkins are knocked in.
    head_ = std::make_unique<LevelDialogRenderHeadAnimItem>(spine_ui_leveluptom, true, 0, *this);
    getCloseBtn()->setVisible(false);
    scheduleUpdate();
    return true;
}

// Shows the difference between two neighbouring records: 1000 coins before and 1200 now give a row
// with 200. If either record is null, the rows stay empty.
void LevelDialog::addGrowthRows(int level) {
    const CampLeveConfig* now = player().getCampConfigByLevel(level);
    const CampLeveConfig* before = player().getCampConfigByLevel(level - 1);
    if (!now || !before) return;

    const bool knowsLeague = LocalServer::Instance()->getLeagueShowState() == 1;
    int row = 0;
    for (const Growth& growth : kGrowths) {
        const int increase = (now->*growth.value)() - (before->*growth.value)();
        if (increase <= 0 || (growth.needsLeague && !knowsLeague)) continue;

        // Counted after the skip, so that the rows shown leave no gap. If only coins and salary
        // grow, coins take the places "11", "12" and "13", and salary "21", "22" and "23".
        ++row;
        addLabel(HString::format("%d1", row), tr(growth.caption), kFontSize);
        addImage(HString::format("%d2", row), image_walk_add);
        addLabel(HString::format("%d3", row), std::to_string(increase), kFontSize, Anchor::kLeft);
    }
}

// Unlocks

void LevelDialog::addUnlocks(int level) {
    UIHelper::setBackground(widget("unlock"), image_ui_setting_bg, {13, 10, 1, 1});

    // This call must come first, as it takes the count of gained levels off the blackboard. The
    // call for the next level then gets the default of 1. At level 7 with 3 gained, this one looks
    // at 7, 6 and 5, and the other at 8 alone.
    const std::vector<LvlData> now = getLvlupsAndNextLvlups(level, false);
    std::vector<LvlData> next;
    if (level < DataManager::getMaxLevel()) next = getLvlupsAndNextLvlups(level + 1, true);

    const bool hasBoth = !now.empty() && !next.empty();
    if (hasBoth) {
        place("arrow", create<Sprite>("image/spIcon/ui_spelltoe.png"))->setRotation(-90);
    } else if (now.empty() && next.empty()) {
        addLabel("unlock", tr("no_army_skill_show"), kFontSize);
    }

    addUnlockCells("unlock_left", now, hasBoth ? 0 : kLoneListOffset);
    addUnlockCells("unlock_right", next, 0);
}

// Lists at most one spell and one unit, in that order. Each search walks back from `level` and
// stops at its first find, so the highest level wins.
std::vector<LvlData> LevelDialog::getLvlupsAndNextLvlups(int level, bool next) {
    const int gained = blackboard().getAndRemoveValue<int>(MyProtocal::kFightUpLevelCount, 1);
    std::vector<LvlData> unlocks;

    for (int back = 0; back < gained; ++back) {
        const int spellId = getOpenSpellIDByLevel(level - back, true).spellId;
        if (spellId == OpenSpell::kNone) continue;

        unlocks.push_back(
            {createSpellBoard(spellId), tr(next ? "next_lvl_unlock" : "unlockSkill")});
        break;
    }

    for (int back = 0; back < gained; ++back) {
        const UnitOpenConfig* unit = player().getOpenUnitByLevel(level - back);
        if (!unit) continue;

        unlocks.push_back({LevelReward::createUnitBoard(unit->getClassType()),
                           tr(next ? "next_lvl_unlock" : "unlockAmy")});
        // A unit of the next level is not the player's yet, and must not bring up the reward.
        if (!next) unlockedUnit_ = unit;
        break;
    }
    return unlocks;
}

void LevelDialog::addUnlockCells(std::string_view where, const std::vector<LvlData>& unlocks,
                                 float offset) {
    for (size_t i = 0; i < unlocks.size(); ++i) {
        LvlItem* cell = place(where, create<LvlItem>());
        cell->setData(unlocks[i]);

        // Each cell stands in the middle of an equal share.
        const float width = widget(where)->getWidth();
        // In a width of 400, two cells have shares of 200 and stand at -100 and 100 from the
        // middle; a single one stands at 0. `offset` is added to that.
        const float share = width / static_cast<float>(unlocks.size());
        UIHelper::moveNode(cell, {offset + share * (static_cast<float>(i) + 0.5f) - width / 2, 0});
    }
}

// Coming and going

void LevelDialog::toFadeIn() {
    MyWidgetLayer::toFadeIn();
    // The growth starts from nothing, so the scale has to be 0 before the action runs.
    setScale(0);
    runAction(easeIn(scaleTo(kGrowTime, 1), 0.1f));

    head_->toBorn();
    EscHelper::shareHelper()->pushDialog(this);
}

void LevelDialog::update(float dt) {
    // While the dialog waits unseen behind the reward, its clock and its head stand still.
    if (!isVisible()) return;

    shownTime_ += dt;
    head_->update(dt);
}

bool LevelDialog::onTouchBegan(const Touch& /*touch*/) {
    if (shownTime_ > kLeastShownTime) toFadeOut();
    // The touch is claimed even when it comes too early to close the dialog.
    return true;
}

void LevelDialog::toFinish() {
    EventUtil::postEvent(MyProtocal::Msg_SyncData);

    // Null if no unit was unlocked or the reward could not be made; the dialog then finishes at
    // once.
    auto* reward = unlockedUnit_ ? create<LevelReward>(unlockedUnit_) : nullptr;
    if (!reward) return CloseButtonDialog::toFinish();

    // It waits unseen, and runs its finish callbacks when the reward has closed.
    setVisible(false);
    setTouchEnabled(false);
    // The reward hangs on the parent, since a child of this hidden dialog would not be drawn.
    openDialog(reward, {.parent = getParent(),
                        .zOrder = kZOrder,
                        .onFinish = {this, [this] { CloseButtonDialog::toFinish(); }}});
}

}  // namespace vh
