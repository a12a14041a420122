/*
 * Draws the signs for bosses in three forms. The first recomputes the health of its stored boss at
 * each update, the second shows a health that its caller passes in, and the third finds a trial by
 * its formation level and shows the boss's level or a lock. `init` creates the nodes that
 * `setData` fills, so it has to come first.
 */
#include "game/map_ui/boards/boss_board.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "ui/widgets/image_number_pair.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBarMargin = 8;
constexpr int kAlwaysOpen = 0;

struct Trial {
    int formationLevel;
    const ClassType* boss;
    /// Winning it opens the trial.
    int mapId;
};

// A row serves two formation levels, its own and the one 2000 higher: 10002 and 12002 both give
// `boss_orge_lv1`, opened by map 7.
Trial findTrial(int formationLevel) {
    constexpr int kRushOffset = 2000;
    const Trial trials[] = {
        {10001, ClassType::boss_blacksmith_lv1, kAlwaysOpen},
        {10002, ClassType::boss_orge_lv1, 7},
        {10003, ClassType::boss_oneeye_lv1, 27},
        {10004, ClassType::boss_medusa_lv1, 12},
        {10005, ClassType::boss_deathknight_lv1, 40},
        {10011, ClassType::boss_blacksmith_lv2, 20},
        {10012, ClassType::boss_orge_lv2, 23},
        {10014, ClassType::boss_medusa_lv2, 34},
    };

    for (const Trial& trial : trials) {
        const int offset = formationLevel - trial.formationLevel;
        if (offset == 0 || offset == kRushOffset) return trial;
    }
    // Levels without a row, such as 10013, end here and keep the number they came with.
    return {formationLevel, ClassType::boss_oneeye_lv2, 27};
}

void addSignboard(Node* root) {
    UIHelper::addNodeAt(root, Sprite::createWithFrameName("ui_mapbossboard"), Anchor::kCenter, -1);
}

}  // namespace

bool BossBoard::init() {
    if (!PortraitCell::init()) return false;

    addSignboard(getRootWidget());

    Sprite* well = place("description", Sprite::createWithFrameName("ui_mapbosshp_bg"));
    // Leaves a margin at both ends: a widget 116 wide and a picture 200 wide give (116 - 16) / 200
    // = 0.5. The bar is added to the well and so scales with it.
    well->setScale((widget("description")->getWidth() - 2 * kBarMargin) / well->getWidth());

    bar_ = create<ProgressTimer>(Sprite::createWithFrameName("ui_mapbosshp"));
    bar_->setType(ProgressType::Bar);
    // With the midpoint at the left edge and a change rate along x alone, the bar shrinks towards
    // the left at full height.
    bar_->setMidpoint({0, 0});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(100);
    UIHelper::addNodeAt(well, bar_, Anchor::kCenter);
    return true;
}

void BossBoard::setData(const EnemyItemData& boss) {
    boss_ = boss.getClassType();
    showPortrait(boss_);
    // Shows the right health at once, without waiting for the camp's next update.
    update(0);
}

void BossBoard::update(float) {
    // Also holds for `BossBoardGvE`, whose `setData` leaves `boss_` null: an update there cannot
    // overwrite the health it was given.
    if (!boss_) return;

    const auto [current, maximum] = EnemyItemData::computeBossHp(boss_);
    showHp(current, maximum);
}

void BossBoard::showHp(int current, int maximum) {
    // The cast keeps the fraction that integer division would lose: 30 of 120 gives 25.
    bar_->setPercentage(100 * static_cast<float>(current) / static_cast<float>(maximum));
}

float BossBoard::getPercentage() const {
    return bar_->getPercentage();
}

void BossBoardGvE::setData(const EnemyItemData& boss, int hp) {
    showPortrait(boss.getClassType());
    // `kUnhurt` leaves the bar as it is, which is full after `init`.
    if (hp != kUnhurt) showHp(hp, EnemyItemData::getFullBossHp(boss.getClassType()));
}

bool BossTrialBoard::init() {
    if (!PortraitCell::init()) return false;

    addSignboard(getRootWidget());
    lock_ = place("avatar", ResourceDataHelper::createSpirte(image_ui_locker));

    levelBoard_ = widget("description");
    UIHelper::setBackground(levelBoard_, image_ui_tinyboard, {27, 27, 1, 1});
    level_ = place("description", ImageNumberPair::create(&image_spell_spelllv, "1"));
    return true;
}

void BossTrialBoard::setData(int formationLevel) {
    const Trial trial = findTrial(formationLevel);
    // An always open trial is settled by the first test, so no map is looked up for it.
    isUnlocked_ = trial.mapId == kAlwaysOpen || MapHelper::isWinforID(trial.mapId);

    showPortrait(trial.boss);
    level_->setString(std::to_string(player().getWorldBossData()->getBossLevelByType(trial.boss)));
    lock_->setVisible(!isUnlocked_);
    levelBoard_->setVisible(isUnlocked_);
}

}  // namespace vh
