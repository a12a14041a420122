/*
 * Builds the boards that preview a fight. The base class supplies the frame, the captions and the
 * cost; one subclass adds a list of enemies with reward pictures, the other a single boss with his
 * level, his drops and a rule. The subclasses run the base `init` first, since it loads the layout
 * whose widgets they fill.
 */
#include "game/map_ui/boards/enemy_board.h"

#include <cstdlib>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/boards/boss_drop_list.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kRewardGap = 20;
constexpr int kNoBoss = -1;

// The fight under `kMilitaryCompeTag` has four pictures of its own; other fights share the three
// below.
std::vector<const ImageData*> listRewardPictures() {
    if (MapHelper::fightingID == MapHelper::kMilitaryCompeTag) {
        return {&image_ui_item_coin, &image_ui_item_skill_soul, &image_ui_item_soul,
                &image_ui_random_equip};
    }
    return {&image_ui_item_coin, &image_ui_expstar, &image_ui_random_equip};
}

}  // namespace

bool FightPreviewBoard::init(std::string_view layout, float fontSize) {
    if (!MyWidgetLayer::init()) return false;

    // Stored before the first `addCaption`, which reads it, as do the captions that subclasses add
    // later.
    fontSize_ = fontSize;
    setRootLayout(layout);
    // Our board is a plain frame of 261 x 81: it stretches from its middle, not along a header.
    UIHelper::setBackground(getRootWidget(), image_ui_mapenemyboard, {130, 40, 1, 1});

    addCaption("rewardsLabel", tr("fight_reward"));
    addCaption("costActionLabel", tr("cost_action_point"));
    addText("cost", HString::format(tr("x_point"), MapHelper::getFightActionPoint()), fontSize,
            TextAlignment::Right);
    return true;
}

TtfLabel* FightPreviewBoard::addCaption(std::string_view where, const std::string& text) {
    return addText(where, text, fontSize_, TextAlignment::Left);
}

bool FightPreviewBoard::onTouchBegan(const Touch& touch) {
    // Claims a touch anywhere on the board, even where no child wants it.
    return MyWidgetLayer::onTouchBegan(touch) || hitTest(touch.getLocation());
}

bool EnemyBoard::init() {
    if (!FightPreviewBoard::init("enemyBoard", 20)) return false;

    addCaption("enemyTroopLabel", tr("enemy_troop"));
    list_ = EnemyList::addTo(*this, "enemyList");
    addRewardPictures();
    return true;
}

void EnemyBoard::addRewardPictures() {
    Node* row = widget("rewards");
    float x = 0;

    for (const ImageData* picture : listRewardPictures()) {
        Sprite* sprite = place("rewards", ResourceDataHelper::createSpirte(picture), Anchor::kLeft);
        // Scaled before it is measured, because the bounding box below includes the scale.
        UIHelper::setScaleAsHeight(row->getHeight(), sprite);
        sprite->setPositionX(x);
        // Pictures 50 and 40 wide put the next ones at 70 and 130.
        x += sprite->getBoundingBox().size.width + kRewardGap;
    }
}

void EnemyBoard::setData(std::vector<EnemyItemData> entries) {
    list_->setData(std::move(entries));
}

bool EnemyBossRushBoard::init() {
    if (!FightPreviewBoard::init("enemyBossmapBoard", 18)) return false;

    rule_ = addText("Panel", "", 20);
    rule_->setColor(ccClorRed);
    name_ = addCaption("enemyTroopLabel", "");
    portrait_ = place("enemyList", create<Sprite>());
    drops_ = BossDropList::addTo(*this, "rewards");
    return true;
}

void EnemyBossRushBoard::setData(const Json::Value& army) {
    // The member names are class ids. The first one that belongs to a boss is shown and the rest
    // are ignored; without a boss the board stays as it was.
    for (const std::string& id : JsonUtil::memberNames(army)) {
        const ClassType* type = ClassType::Get(std::atoi(id.c_str()));
        if (type && type->isBoss()) return showBoss(*type);
    }
}

void EnemyBossRushBoard::showBoss(const ClassType& boss) {
    const WorldBossData& rush = *player().getWorldBossData();
    const int chosen = rush.getFightBossTypeID();
    // There are three cases: with no boss chosen the general rule shows, with another boss chosen
    // the refusal shows, and with this boss chosen the line below hides the label, whatever its
    // text.
    rule_->setString(tr(chosen == kNoBoss ? "bossrush_fight_rule" : "bossrush_cannot_fight"));
    rule_->setVisible(chosen != boss.id());

    // Red would be hard to read on the wood.
    if (rule_->isVisible())
        UIHelper::setBackground(widget("Panel"), "ui_maprulenote", {12, 12, 1, 1});

    const std::string level = HString::format(tr("level_num"), rush.getBossLevelByType(&boss));
    // The boss's id selects his name: id 7 would look up "Boss_name_7".
    name_->setString(
        HString::format("Boss: %s %s", tr(HString::format("Boss_name_%d", boss.id())), level));

    ResourceDataHelper::createSpirte(ResourceDataHelper::getUnitClassImageData(&boss), portrait_);
    // Has to follow the new picture, whose size determines the scale.
    UIHelper::setScaleAsWidagetWidth(widget("enemyList"), portrait_);
    drops_->setData(&boss);
}

}  // namespace vh
